/*
 * Turns the composition panel's command-line options into a SymbolStyle and a picture resolution.
 * Each value is checked against the panel's own rules, and the first bad one is refused with a
 * message. The check digit and the digit font are always computed; every other field keeps
 * SymbolStyle's default unless its option is set. Magnification is matched by value against the
 * step labels, colour as six hex digits, and fonts against the same list the panel fills from
 * QFontDatabase.
 */
#include "composer/cli/symbol_options.h"

#include <QFontDatabase>
#include <QRegularExpression>
#include <cmath>

#include "composer/cli/cli_failure.h"
#include "composer/composition/composition_rules.h"
#include "composer/rendering/magnification.h"
#include "composer/rendering/preview_canvas.h"
#include "composer/symbology/barcode_kind.h"

namespace cm {

namespace {

constexpr double kLowestDpi = kLowestPrintDpi;
constexpr double kHighestDpi = kHighestPrintDpi;

const QString kMagnificationName = QStringLiteral("magnification");
const QString kBarHeightName = QStringLiteral("bar-height");
const QString kColourName = QStringLiteral("color");
const QString kNoDigitsName = QStringLiteral("no-digits");
const QString kMarkersName = QStringLiteral("markers");
const QString kDigitFontName = QStringLiteral("digit-font");
const QString kTextFontName = QStringLiteral("text-font");
const QString kTopName = QStringLiteral("top");
const QString kBottomName = QStringLiteral("bottom");
const QString kDpiName = QStringLiteral("dpi");

// Joins the step labels in table order. The result goes into the help text and into the refusal
// message.
QString magnificationLabels() {
    QStringList labels;
    for (const Magnification& m : kMagnifications) {
        labels.append(QString::fromUtf8(m.label.data(), static_cast<qsizetype>(m.label.size())));
    }
    return labels.join(QStringLiteral(", "));
}

bool isNumber(const QString& text) {
    bool ok = false;
    text.toDouble(&ok);
    return ok;
}

// Matching is by numeric value, not by text, so any spelling that parses to a label's value
// selects that step. Text that is not a number never matches, because isNumber guards each
// comparison. The 1e-9 tolerance absorbs binary rounding between the two parses. refuse leaves by
// throwing, so reaching the end of the loop is the failure case.
int magnificationIndex(const QString& text) {
    const double value = text.toDouble();
    for (int i = 0; i < kMagnificationCount; ++i) {
        const std::string label(kMagnifications[i].label);
        if (isNumber(text) && std::abs(value - std::stod(label)) < 1e-9) {
            return i;
        }
    }
    refuse(QStringLiteral("magnification %1 is not one of the 14 steps %2")
               .arg(text, magnificationLabels()));
}

// The text is taken by value so the leading '#' can be stripped in place. "#FF0000" and "FF0000"
// both give 0xFF0000, which is 16711680.
Rgb colourArgument(QString text) {
    if (text.startsWith(QLatin1Char('#'))) {
        text.remove(0, 1);
    }
    static const QRegularExpression kHex(QStringLiteral("^[0-9A-Fa-f]{6}$"));
    if (!kHex.match(text).hasMatch()) {
        refuse(QStringLiteral("colour %1 is not six hexadecimal digits RRGGBB").arg(text));
    }
    return text.toUInt(nullptr, 16);
}

// The panel's font lists hold the installed families and the two default faces.
QString fontArgument(const QString& name, const QString& option) {
    // The match is exact and case-sensitive, so a family has to be named as QFontDatabase lists it
    // or as one of the two default faces.
    if (!fontListItems(QFontDatabase::families()).contains(name)) {
        refuse(QStringLiteral("--%1: the font \"%2\" is not installed").arg(option, name));
    }
    return name;
}

}  // namespace

// Entries with only a name and a description are flags that take no value.
void addSymbolOptions(CommandLine& line) {
    line.addOptions({
        {kMagnificationName,
         QStringLiteral("One of the 14 steps %1 (default 1.00).").arg(magnificationLabels()),
         QStringLiteral("M")},
        {kBarHeightName,
         QStringLiteral("Bar height in mm, 8 to 50 (default: the magnification's own)."),
         QStringLiteral("MM")},
        {kColourName, QStringLiteral("Colour of bars, digits and texts (default 000000)."),
         QStringLiteral("RRGGBB")},
        {kNoDigitsName, QStringLiteral("Leave out the human-readable digits.")},
        {kMarkersName, QStringLiteral("Quiet-zone markers \"< >\" (EAN-13 and EAN-8 only).")},
        {kDigitFontName, QStringLiteral("Font of the digits (default \"OCR-B 10 BT\")."),
         QStringLiteral("NAME")},
        {kTextFontName, QStringLiteral("Font of the top and bottom texts (default \"宋体\")."),
         QStringLiteral("NAME")},
        {kTopName, QStringLiteral("Text above the symbol."), QStringLiteral("TEXT")},
        {kBottomName, QStringLiteral("Text below the symbol."), QStringLiteral("TEXT")},
        {kDpiName,
         QStringLiteral("Picture resolution, %1 to %2 (default: the composer's setting, 600).")
             .arg(kLowestDpi)
             .arg(kHighestDpi),
         QStringLiteral("N")},
    });
}

SymbolStyle symbolStyleFromOptions(const CommandLine& line, BarcodeKind kind,
                                   const QString& digits) {
    SymbolStyle style;
    style.kind = kind;
    style.digits = digits;
    // This is empty when the digits have the wrong count; SymbolComposer::compose refuses such a
    // style later.
    style.checkDigit = checkDigitCaption(kind, digits);
    // As the panel's font lists select them once filled.
    style.digitFont = digitFontChoice(fontListItems(QFontDatabase::families()));
    if (line.isSet(kMagnificationName)) {
        style.magnificationIndex = magnificationIndex(line.value(kMagnificationName));
    }
    if (line.isSet(kBarHeightName)) {
        style.customBarHeight = customBarHeightFromText(line.value(kBarHeightName));
        if (!style.customBarHeight || !isNumber(line.value(kBarHeightName))) {
            refuse(QStringLiteral("bar height %1 mm is outside 8 to 50 mm")
                       .arg(line.value(kBarHeightName)));
        }
    }
    if (line.isSet(kColourName)) {
        style.colour = colourArgument(line.value(kColourName));
    }
    // --no-digits is a flag: its presence alone turns the digits off.
    style.showDigits = !line.isSet(kNoDigitsName);
    if (line.isSet(kMarkersName)) {
        // kindInfo's markerOption flag decides this, not a test on the kind here.
        if (!kindInfo(kind).markerOption) {
            refuse(QStringLiteral("quiet-zone markers exist only for EAN-13 and EAN-8"));
        }
        style.quietZoneMarkers = true;
    }
    if (line.isSet(kDigitFontName)) {
        style.digitFont = fontArgument(line.value(kDigitFontName), kDigitFontName);
    }
    if (line.isSet(kTextFontName)) {
        style.textFont = fontArgument(line.value(kTextFontName), kTextFontName);
    }
    // Both texts are copied whether or not their options are set.
    style.topText = line.value(kTopName);
    style.bottomText = line.value(kBottomName);
    return style;
}

// nullopt leaves the choice to the caller, which falls back to printDpiSetting.
std::optional<double> dpiFromOptions(const CommandLine& line) {
    if (!line.isSet(kDpiName)) {
        return std::nullopt;
    }
    const QString text = line.value(kDpiName);
    const double dpi = text.toDouble();
    // Written so that NaN, which compares false with everything, is refused too.
    if (!isNumber(text) || !(dpi >= kLowestDpi && dpi <= kHighestDpi)) {
        refuse(QStringLiteral("resolution %1 dpi is outside %2 to %3")
                   .arg(text)
                   .arg(kLowestDpi)
                   .arg(kHighestDpi));
    }
    return dpi;
}

}  // namespace cm
