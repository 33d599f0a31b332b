/*
 * Turns the sheet options of the command line into a SheetLayout and Decorations, following the
 * ranges and rounding of the label print window. Paper comes either from a named entry of
 * kPaperKinds or from --paper-size, never both. Either way the size is stored in tenths of a
 * millimetre through tenths. Gaps, margins and the start slot overwrite the layout's defaults only
 * when given. All parse errors go through refuse, with the option named in the message.
 */
#include "composer/cli/sheet_options.h"

#include <cmath>

#include "composer/cli/cli_failure.h"
#include "composer/platform/text/text_numbers.h"

namespace cm {

namespace {

const QString kPaperName = QStringLiteral("paper");
const QString kPaperSizeName = QStringLiteral("paper-size");
const QString kLandscapeName = QStringLiteral("landscape");
const QString kGapsName = QStringLiteral("gaps");
const QString kMarginsName = QStringLiteral("margins");
const QString kStartName = QStringLiteral("start");
const QString kVerticalName = QStringLiteral("vertical");
const QString kMirrorName = QStringLiteral("mirror");
const QString kCountName = QStringLiteral("count");
const QString kBorderName = QStringLiteral("border");
const QString kCropLinesName = QStringLiteral("crop-lines");
const QString kCropPointsName = QStringLiteral("crop-points");

// Builds the QString from the view's data and size, so the view needs no terminating null.
QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Only the entries before kCustomPaper have names a user can choose.
QString paperNames() {
    QStringList names;
    for (int i = 0; i < kCustomPaper; ++i) {
        names.append(QLatin1Char('"') + fromView(kPaperKinds[i].name) + QLatin1Char('"'));
    }
    return names.join(QStringLiteral(", "));
}

// Names match in any letter case and return their index in kPaperKinds. There is no return after
// refuse, so this function relies on refuse not returning.
int paperArgument(const QString& text) {
    for (int i = 0; i < kCustomPaper; ++i) {
        if (text.compare(fromView(kPaperKinds[i].name), Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    refuse(QStringLiteral("unknown paper \"%1\"; expected one of %2 or --paper-size WxH")
               .arg(text, paperNames()));
}

// The label print window's fields take the same ranges.
constexpr double kLongestLengthMm = 99999;
// Both the length and count limits are inclusive.
constexpr int kLargestCount = 9999999;

double lengthArgument(const QString& text, const QString& option) {
    bool ok = false;
    // 99999 is accepted and 100000 is refused. A negative number, text that is not a number, and a
    // non-finite value such as "inf" are all refused.
    const double mm = text.toDouble(&ok);
    if (!ok || !std::isfinite(mm) || mm < 0 || mm > kLongestLengthMm) {
        refuse(QStringLiteral("--%1: %2 is no length from 0 to %3 mm")
                   .arg(option, text)
                   .arg(kLongestLengthMm));
    }
    return mm;
}

// "A,B" or "AxB": two lengths in mm.
std::pair<double, double> lengthPair(const QString& text, const QString& option, QChar separator) {
    // The split is exact and case-sensitive: "100X150" gives one part and "100x150x2" gives three,
    // so both are refused.
    const QStringList parts = text.split(separator);
    if (parts.size() != 2) {
        refuse(QStringLiteral("--%1 takes two lengths in mm separated by \"%2\", not %3")
                   .arg(option, separator, text));
    }
    return {lengthArgument(parts.at(0), option), lengthArgument(parts.at(1), option)};
}

int positiveWholeArgument(const QString& text, const QString& option) {
    bool ok = false;
    // 0 and negative counts are refused; the range is 1 to 9999999.
    const int value = text.toInt(&ok);
    if (!ok || value < 1 || value > kLargestCount) {
        refuse(QStringLiteral("--%1 takes a whole number from 1 to %2, not %3")
                   .arg(option)
                   .arg(kLargestCount)
                   .arg(text));
    }
    return value;
}

// As the window reads its size fields: a single-precision number of millimetres, times ten in
// single precision (Letter's 215.90 mm becomes 2158.9999 tenths, sent as 2158).
float tenths(double mm) { return static_cast<float>(mm) * 10.0f; }

}  // namespace

// Registers the sheet options. sheetLayoutFromOptions, decorationsFromOptions and
// labelCountFromOptions read them back by the same names.
void addSheetOptions(CommandLine& line) {
    line.addOptions({
        {kPaperName, QStringLiteral("Paper: %1 (default A4).").arg(paperNames()),
         QStringLiteral("NAME")},
        {kPaperSizeName, QStringLiteral("Paper of your own size in mm, e.g. 100x150."),
         QStringLiteral("WxH")},
        {kLandscapeName, QStringLiteral("Landscape sheet.")},
        {kGapsName, QStringLiteral("Horizontal and vertical gap in mm (default 2,2)."),
         QStringLiteral("H,V")},
        {kMarginsName, QStringLiteral("Top and left margin in mm (default 4,5)."),
         QStringLiteral("TOP,LEFT")},
        {kStartName, QStringLiteral("Slot of the first label (default 1)."), QStringLiteral("N")},
        {kVerticalName, QStringLiteral("Fill slots column by column.")},
        {kMirrorName, QStringLiteral("Mirror the label positions.")},
        {kCountName, QStringLiteral("How many labels of a single code (default 1)."),
         QStringLiteral("N")},
        {kBorderName, QStringLiteral("Outline every label.")},
        {kCropLinesName, QStringLiteral("Crop lines at the corners of every label.")},
        {kCropPointsName, QStringLiteral("Crop points at the corners of every label.")},
    });
}

SheetLayout sheetLayoutFromOptions(const CommandLine& line) {
    // --paper and --paper-size are refused together.
    line.refuseTogether({kPaperName, kPaperSizeName});
    SheetLayout layout;
    if (line.isSet(kPaperSizeName)) {
        const auto [width, height] =
            lengthPair(line.value(kPaperSizeName), kPaperSizeName, QLatin1Char('x'));
        // A size of your own is stored as the kCustomPaper kind, with the width and height given.
        layout.paperKind = kCustomPaper;
        layout.paperWidthTenths = tenths(width);
        layout.paperHeightTenths = tenths(height);
    } else {
        // Without either option the kind is kDefaultPaper. The table's size text goes through
        // numberFromText and tenths, the same path the window takes.
        layout.paperKind =
            line.isSet(kPaperName) ? paperArgument(line.value(kPaperName)) : kDefaultPaper;
        const PaperKind& paper = kPaperKinds[layout.paperKind];
        layout.paperWidthTenths = tenths(numberFromText(fromView(paper.width)));
        layout.paperHeightTenths = tenths(numberFromText(fromView(paper.height)));
    }
    layout.landscape = line.isSet(kLandscapeName);
    // Gaps and margins are read in the order their option names give: horizontal then vertical,
    // and top then left.
    if (line.isSet(kGapsName)) {
        const auto [horizontal, vertical] =
            lengthPair(line.value(kGapsName), kGapsName, QLatin1Char(','));
        layout.horizontalGap = static_cast<float>(horizontal);
        layout.verticalGap = static_cast<float>(vertical);
    }
    if (line.isSet(kMarginsName)) {
        const auto [top, left] =
            lengthPair(line.value(kMarginsName), kMarginsName, QLatin1Char(','));
        layout.topMargin = static_cast<float>(top);
        layout.leftMargin = static_cast<float>(left);
    }
    if (line.isSet(kStartName)) {
        layout.startPosition = positiveWholeArgument(line.value(kStartName), kStartName);
    }
    layout.verticalOrder = line.isSet(kVerticalName);
    layout.mirror = line.isSet(kMirrorName);
    // The decorations are read here for the layout, and runSheetCommand reads them again for the
    // print request. Both reads go through the same exclusivity check.
    const Decorations decorations = decorationsFromOptions(line);
    layout.border = decorations.border;
    layout.cropLines = decorations.cropLines;
    layout.cropPoints = decorations.cropPoints;
    return layout;
}

Decorations decorationsFromOptions(const CommandLine& line) {
    // The window lets only one of them be checked at a time.
    line.refuseTogether({kBorderName, kCropLinesName, kCropPointsName});
    return {line.isSet(kBorderName), line.isSet(kCropLinesName), line.isSet(kCropPointsName)};
}

std::optional<int> labelCountFromOptions(const CommandLine& line) {
    // Returns nullopt when --count is absent, so labelCount can tell an explicit 1 from no count
    // at all.
    if (!line.isSet(kCountName)) {
        return std::nullopt;
    }
    return positiveWholeArgument(line.value(kCountName), kCountName);
}

}  // namespace cm
