/*
 * Checks how label elements are drawn in device units: symbol bars, digit rows, quiet-zone
 * markers, text elements, decorations, and whole labels for printer and preview targets. Most
 * tests draw onto a RecordingSurface, which keeps each call with its op, integer args and
 * attributes, and then read the result back. Bars are sampled module by module against the string
 * from encodeModules, and text calls are compared by position, font and colour. The last tests
 * render onto a real ImageSurface and count dark pixels.
 */
#include "composer/printing/label_drawing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "composer/platform/drawing/image_surface.h"
#include "composer/symbology/barcode_kind.h"
#include "tests/printing/recording_target.h"
#include "tests/support/recording_surface.h"

namespace cm {
namespace {

// A distinct colour that tells the element's bars and text apart from other drawing.
constexpr Rgb kBlue = 0x1020C0;

// Builds a barcode element in kBlue with a fixed digit font. magnificationIndex selects the size
// row: 4 gives the 33-unit module used in most tests, 3 gives 29.7 and 1 gives 26.4.
LabelElement symbolElement(BarcodeKind kind, const QString& code, int magnification) {
    LabelElement symbol;
    symbol.kind = LabelElementKind::Barcode;
    symbol.codeKind = kind;
    symbol.code = code;
    symbol.colour = kBlue;
    symbol.digitFontName = QStringLiteral("OCR-B 10 BT");
    symbol.magnificationIndex = magnification;
    return symbol;
}

std::vector<SurfaceCall> textCalls(const RecordingSurface& surface) {
    return surface.callsOf(SurfaceOp::WriteText);
}

// Counts nth down on each matching WriteText call and returns the one where it reaches zero. The
// pointer goes into calls() and stays usable only while the surface records nothing more.
const SurfaceCall* textCall(const RecordingSurface& surface, const QString& text, int nth = 0) {
    for (const SurfaceCall& call : surface.calls()) {
        if (call.op == SurfaceOp::WriteText && call.text == text && nth-- == 0) {
            return &surface.calls()[&call - surface.calls().data()];
        }
    }
    return nullptr;
}

// Bars in the symbol colour, read back as modules: a module is dark when a bar covers its middle.
std::string modulesOf(const RecordingSurface& surface, double firstModuleX, double moduleWidth,
                      int count) {
    std::string modules;
    for (int m = 0; m < count; ++m) {
        // Sampling at each module's middle tolerates bar edges that fall between whole units. For
        // example, with x0 = 463 and width 33, module 0 is tested at 479.5.
        const double middle = firstModuleX + (m + 0.5) * moduleWidth;
        bool dark = false;
        for (const SurfaceCall& bar : surface.callsOf(SurfaceOp::FillRect)) {
            // FillRect args are left, top, right, bottom; a bar covers the middle when left <=
            // middle < right.
            dark = dark || (bar.attributes.fillColour == kBlue && bar.args[0] <= middle &&
                            middle < bar.args[2]);
        }
        modules += dark ? '1' : '0';
    }
    return modules;
}

// The bottom of the bar that covers module m.
int barBottomAt(const RecordingSurface& surface, double firstModuleX, double moduleWidth, int m) {
    const double middle = firstModuleX + (m + 0.5) * moduleWidth;
    for (const SurfaceCall& bar : surface.callsOf(SurfaceOp::FillRect)) {
        // Any fill counts here, not only blue ones; -1 means no bar covers module m.
        if (bar.args[0] <= middle && middle < bar.args[2]) {
            return bar.args[3];
        }
    }
    return -1;
}

// Inclusive module range whose bars are drawn at guard length, longer than normal bars.
struct GuardRange {
    int first, last;
};

struct SymbolCase {
    const char* name;
    BarcodeKind kind;
    const char* code;
    int quietZone;  // units at 1.00
    // Total module count of the symbol, checked against encodeModules before anything else.
    int modules;
    std::vector<GuardRange> guards;
};

class SymbolBars : public ::testing::TestWithParam<SymbolCase> {};

TEST_P(SymbolBars, ModuleStringGuardHeightsAndQuietZone) {
    const SymbolCase c = GetParam();
    // The box is 3729 x 2593 units at (100, 200). At magnification 4 a module is 33 units, so for
    // EAN-13 the first bar starts at 100 + 363.
    const SymbolBox box{100, 200, 100 + 3729, 200 + 2593};
    RecordingSurface surface(5000, 5000);
    drawSymbol(surface, symbolElement(c.kind, QString::fromLatin1(c.code), 4),
               QString::fromLatin1(c.code), box, LabelTarget::PreviewPage);

    const double x0 = box.x1 + c.quietZone;
    const std::string expected = encodeModules(c.kind, c.code);
    ASSERT_EQ(int(expected.size()), c.modules);
    EXPECT_EQ(modulesOf(surface, x0, 33.0, c.modules), expected);
    const std::vector<SurfaceCall> bars = surface.callsOf(SurfaceOp::FillRect);
    ASSERT_FALSE(bars.empty());
    EXPECT_EQ(bars.front().args[0], 100 + c.quietZone) << "first bar starts after Q";
    for (int m = 0; m < c.modules; ++m) {
        if (expected[m] != '1') {
            continue;
        }
        bool guard = false;
        for (const GuardRange& g : c.guards) {
            guard = guard || (m >= g.first && m <= g.last);
        }
        // Hn = 2593 - (2593 - 2285) = 2285; He = 2285 + 5 * 33 = 2450.
        EXPECT_EQ(barBottomAt(surface, x0, 33.0, m), 200 + (guard ? 2450 : 2285)) << "module " << m;
        EXPECT_EQ(bars.front().args[1], 200);
    }
}

// The quiet zones are 11, 7 and 9 modules: 363 = 11 x 33, 231 = 7 x 33, 297 = 9 x 33. The UPC-A
// guard ranges take in the first and last digits' modules (0 to 9 and 85 to 94), so those digits'
// bars are drawn at guard length too.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SymbolBars,
    ::testing::Values(
        SymbolCase{
            "Ean13", BarcodeKind::Ean13, "6901234567892", 363, 95, {{0, 2}, {45, 49}, {92, 94}}},
        SymbolCase{"Ean8", BarcodeKind::Ean8, "96385074", 231, 67, {{0, 2}, {31, 35}, {64, 66}}},
        SymbolCase{
            "UpcA", BarcodeKind::UpcA, "036000291452", 297, 95, {{0, 9}, {45, 49}, {85, 94}}},
        SymbolCase{"UpcE", BarcodeKind::UpcE, "4252614", 297, 51, {{0, 2}, {45, 50}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrawSymbol, DigitRowDiffersBetweenPreviewAndPrinter) {
    const QString code = QStringLiteral("6901234567892");
    const SymbolBox box{100, 200, 100 + 3729, 200 + 2593};
    const struct {
        LabelTarget target;
        int row;
    } cases[] = {{LabelTarget::PreviewPage, 200 + 2285}, {LabelTarget::Printer, 200 + 2252}};
    for (const auto& c : cases) {
        RecordingSurface surface(5000, 5000);
        drawSymbol(surface, symbolElement(BarcodeKind::Ean13, code, 4), code, box, c.target);
        const std::vector<SurfaceCall> digits = textCalls(surface);
        ASSERT_EQ(digits.size(), 13u);
        // Character 1 at the box's left edge, 2 to 7 from Q + 3X, 8 to 13 from Q + 49X, 7X apart.
        EXPECT_EQ(digits[0].args, (std::vector<int>{100, c.row}));
        // With X = 33, character 2 starts at 100 + 363 + 99 = 562, and character 7 is five steps
        // of 7X further on, at 38X.
        EXPECT_EQ(digits[1].args[0], int(100 + 363 + 3 * 33.0));
        EXPECT_EQ(digits[6].args[0], int(100 + 363 + 38 * 33.0));
        EXPECT_EQ(digits[7].args[0], int(100 + 363 + 49 * 33.0));
        EXPECT_EQ(digits[12].args[0], int(100 + 363 + 84 * 33.0));
        for (int i = 0; i < 13; ++i) {
            EXPECT_EQ(digits[i].text, code.mid(i, 1));
            EXPECT_EQ(digits[i].args[1], c.row);
            // 11 pt is the size row's digit size at magnification 4.
            EXPECT_EQ(digits[i].attributes.font.sizePt, 11);
            EXPECT_EQ(digits[i].attributes.font.name, QStringLiteral("OCR-B 10 BT"));
            EXPECT_EQ(digits[i].attributes.textColour, kBlue);
        }
    }
}

TEST(DrawSymbol, BarHeightFollowsTheBoxHeight) {
    const QString code = QStringLiteral("6901234567892");
    const struct {
        SymbolBox box;
        int normal;
    } cases[] = {
        {{0, 0, 3729, 3000}, 3000 - 308},
        {{0, 0, 3729, 2593}, 2285},
        {{0, 0, 0, 0}, 2285},  // no box: the table's bar height
    };
    for (const auto& c : cases) {
        RecordingSurface surface(5000, 5000);
        drawSymbol(surface, symbolElement(BarcodeKind::Ean13, code, 4), code, c.box,
                   LabelTarget::Printer);
        // Module 3 is light, module 4 the first dark module of character 2 or later; take the
        // shortest bar: a normal one.
        int shortest = 1 << 30;
        for (const SurfaceCall& bar : surface.callsOf(SurfaceOp::FillRect)) {
            shortest = std::min(shortest, bar.args[3] - bar.args[1]);
        }
        EXPECT_EQ(shortest, c.normal);
    }
}

TEST(DrawSymbol, UpcOuterDigitsThreePointsSmaller) {
    const struct {
        BarcodeKind kind;
        QString code;
        int magnification;
        QString left;
        QString right;
        double moduleWidth;
        int tableSize;
    } cases[] = {
        {BarcodeKind::UpcA, QStringLiteral("036000291452"), 1, QStringLiteral("0"),
         QStringLiteral("2"), 26.4, 9},
        {BarcodeKind::UpcE, QStringLiteral("4252614"), 4, QStringLiteral("0"), QStringLiteral("4"),
         33.0, 11},
    };
    const SymbolBox box{1000, 500, 3800, 3000};
    for (const auto& c : cases) {
        RecordingSurface surface(5000, 5000);
        drawSymbol(surface, symbolElement(c.kind, c.code, c.magnification), c.code, box,
                   LabelTarget::PreviewPage);
        const std::vector<SurfaceCall> texts = textCalls(surface);
        ASSERT_GE(texts.size(), 2u);
        const SurfaceCall& left = texts[texts.size() - 2];
        const SurfaceCall& right = texts.back();
        EXPECT_EQ(left.text, c.left);
        EXPECT_EQ(right.text, c.right);
        EXPECT_EQ(left.attributes.font.sizePt, c.tableSize - 3);
        EXPECT_EQ(right.attributes.font.sizePt, c.tableSize - 3);
        EXPECT_EQ(left.args[0], int(1000 - float(c.moduleWidth)));
        EXPECT_EQ(right.args[0], int(3800 - 6 * float(c.moduleWidth)));
        EXPECT_EQ(texts.front().attributes.font.sizePt, c.tableSize);
    }
}

// Magnification 3 has module 29.7 and digit size 10, so the markers are 9 pt. With digits hidden,
// only the two markers are written: '<' sits one module left of the box and one module above the
// normal bar bottom.
TEST(DrawSymbol, Ean8MarkersOneSizeSmallerStartingOneModuleLeft) {
    const QString code = QStringLiteral("96385074");
    LabelElement symbol = symbolElement(BarcodeKind::Ean8, code, 3);
    symbol.quietZoneMarkers = true;
    symbol.showDigits = false;
    const SymbolBox box{1000, 500, 3406, 2834};
    RecordingSurface surface(5000, 5000);
    drawSymbol(surface, symbol, code, box, LabelTarget::PreviewPage);
    const std::vector<SurfaceCall> texts = textCalls(surface);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, QStringLiteral("<"));
    EXPECT_EQ(texts[1].text, QStringLiteral(">"));
    EXPECT_EQ(texts[0].attributes.font.sizePt, 9);
    EXPECT_EQ(texts[1].attributes.font.sizePt, 9);
    EXPECT_EQ(texts[0].args[0], int(1000 - 29.7f));
    // The box is 2334 units high; taking off the row's 277-unit gap between box and bar leaves a
    // normal bar of 2057.
    const int normal = (2834 - 500) - (2334 - 2057);
    EXPECT_EQ(texts[0].args[1], int(500 + normal - 29.7f));
    // ">" follows the last module: x1 + Q + 67 modules.
    EXPECT_NEAR(texts[1].args[0], 1000 + int(7 * 29.7f) + 67 * 29.7, 1);
}

// EAN-13 gets only the right marker, at full size 11. It is written just after module 95 and one
// module above the normal bar bottom: (363 + 3135, 2285 - 33) = (3498, 2252).
TEST(DrawSymbol, Ean13MarkerAfterTheBarsAtTableSize) {
    const QString code = QStringLiteral("6901234567892");
    LabelElement symbol = symbolElement(BarcodeKind::Ean13, code, 4);
    symbol.quietZoneMarkers = true;
    RecordingSurface surface(5000, 5000);
    drawSymbol(surface, symbol, code, {0, 0, 3729, 2593}, LabelTarget::PreviewPage);
    const SurfaceCall* marker = textCall(surface, QStringLiteral(">"));
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->args, (std::vector<int>{363 + 95 * 33, 2285 - 33}));
    EXPECT_EQ(marker->attributes.font.sizePt, 11);
    EXPECT_EQ(textCall(surface, QStringLiteral("<")), nullptr);
}

// An index outside the size table makes drawSymbol return before making any call, not even a fill.
TEST(DrawSymbol, UnknownMagnificationDrawsNothing) {
    for (const int magnification : {0, 15, -1}) {
        RecordingSurface surface(5000, 5000);
        drawSymbol(
            surface,
            symbolElement(BarcodeKind::Ean13, QStringLiteral("6901234567892"), magnification),
            QStringLiteral("6901234567892"), {0, 0, 3729, 2593}, LabelTarget::Printer);
        EXPECT_TRUE(surface.calls().empty());
    }
}

// The symbol box (132, 200) to (3861, 2793) is 3729 x 2593, the same as in the bar tests. The text
// sits at a fractional point so that truncation shows in the result.
PrintJob twoCodeJob() {
    PrintJob job;
    job.labelWidthMm = 39.93f;
    job.labelHeightMm = 29.12f;
    LabelElement symbol = symbolElement(BarcodeKind::Ean13, QStringLiteral("6901234567892"), 4);
    symbol.first = {132, 200};
    symbol.second = {3861, 2793};
    job.elements.push_back(symbol);
    LabelElement text;
    text.kind = LabelElementKind::Text;
    text.text = QStringLiteral("饼干");
    text.textFontName = QStringLiteral("宋体");
    text.textFontSize = 12;
    text.colour = kBlue;
    text.first = {1500.7f, 10.2f};
    job.elements.push_back(text);
    job.codes = {QStringLiteral("6901234567892"), QStringLiteral("6901234567908")};
    return job;
}

// Each label takes its code by ordinal, so label 2 carries the second code. Text points add to the
// label corner and are truncated: 1000 + 1500.7 gives 2500, and 2000 + 10.2 gives 2010.
TEST(DrawLabelElements, EachLabelBearsItsCodeAndTextsAtTheirPoints) {
    const PrintJob job = twoCodeJob();
    const struct {
        int ordinal;
        QString firstDigits;
    } cases[] = {{1, QStringLiteral("6901234567892")}, {2, QStringLiteral("6901234567908")}};
    for (const auto& c : cases) {
        RecordingSurface surface(30000, 30000);
        drawLabelElements(surface, job, c.ordinal, 1000, 2000, LabelTarget::Printer);
        QString digits;
        for (const SurfaceCall& call : textCalls(surface)) {
            // Only one-character writes are symbol digits; the text element is two characters
            // long.
            if (call.text.size() == 1) {
                digits += call.text;
            }
        }
        EXPECT_EQ(digits, c.firstDigits);
        const SurfaceCall* text = textCall(surface, QStringLiteral("饼干"));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->args, (std::vector<int>{2500, 2010}));
        EXPECT_EQ(text->attributes.font.name, QStringLiteral("宋体"));
        EXPECT_EQ(text->attributes.font.sizePt, 12);
        EXPECT_EQ(text->attributes.textColour, kBlue);
        EXPECT_EQ(text->attributes.textBackground, kNoColour);
        // The symbol sits at its points plus the label's corner.
        EXPECT_EQ(surface.callsOf(SurfaceOp::FillRect).front().args[0], 1000 + 132 + 363);
    }
}

// With a single code, ordinal 1 takes it, and ordinal 2 falls back to the element's own code.
TEST(LabelCode, OrdinalsBeyondTheCodesBearTheElementsOwnCode) {
    PrintJob job = twoCodeJob();
    job.codes = {QStringLiteral("6901234567908")};
    EXPECT_EQ(labelCode(job, 1), QStringLiteral("6901234567908"));
    EXPECT_EQ(labelCode(job, 2), QStringLiteral("6901234567892"));
}

struct DecorationCase {
    const char* name;
    Decorations decorations;
    bool forceOutline;
    DecorationPen pen;
    std::vector<SurfaceCall> expected;  // op, args and the attributes that matter
};

// Builds an expected call with empty text and attributes; only op and args are compared directly.
SurfaceCall call(SurfaceOp op, std::vector<int> args) { return {op, std::move(args), {}, {}, {}}; }

class DecorationsDrawn : public ::testing::TestWithParam<DecorationCase> {};

TEST_P(DecorationsDrawn, FirstDecorationThatApplies) {
    const DecorationCase c = GetParam();
    RecordingSurface surface(30000, 30000);
    // The label is 3729 x 2593 units at (1000, 2000), so its far corner is (4729, 4593).
    drawDecorations(surface, 1000, 2000, 3729.0001, 2593.0001, c.decorations, c.forceOutline,
                    c.pen);
    ASSERT_EQ(surface.calls().size(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
        const SurfaceCall& got = surface.calls()[i];
        EXPECT_EQ(got.op, c.expected[i].op) << i;
        EXPECT_EQ(got.args, c.expected[i].args) << i;
        // Crop points are filled black circles with no pen. Every other decoration is an unfilled
        // black outline in the pen's width.
        if (got.op == SurfaceOp::Ellipse) {
            EXPECT_EQ(got.attributes.penKind, PenKind::None);
            EXPECT_EQ(got.attributes.fillKind, FillKind::Solid);
            EXPECT_EQ(got.attributes.fillColour, kBlack);
        } else {
            EXPECT_EQ(got.attributes.penKind, PenKind::Solid);
            EXPECT_EQ(got.attributes.penWidth, c.pen.width);
            EXPECT_EQ(got.attributes.penColour, kBlack);
            EXPECT_EQ(got.attributes.fillKind, FillKind::None);
        }
    }
}

// Preview pen: width 26, shifts of 13 in each direction, and point radius 26. The printer pen
// built from width 26 has radius 13 and no shift in the expected calls.
const DecorationPen kPreviewPen{26, 13, 13, 26};
const DecorationPen kPrinterPen = DecorationPen::printer(26);

// Only the first decoration that applies is drawn. The border wins over crop marks, forceOutline
// draws the border when nothing is set, and crop lines win over crop points. Each crop line runs
// 300 units from a corner into the label; on the preview both ends move 13 units up and left.
// Points are centred on the corners with the pen's radius.
INSTANTIATE_TEST_SUITE_P(
    Targets, DecorationsDrawn,
    ::testing::Values(DecorationCase{"Border",
                                     {true, true, true},
                                     false,
                                     kPrinterPen,
                                     {call(SurfaceOp::Rectangle, {1000, 2000, 4729, 4593})}},
                      DecorationCase{"QuickPreviewOutline",
                                     {},
                                     true,
                                     kPreviewPen,
                                     {call(SurfaceOp::Rectangle, {1000, 2000, 4729, 4593})}},
                      DecorationCase{"CropLinesOnPrinter",
                                     {false, true, true},
                                     false,
                                     kPrinterPen,
                                     {call(SurfaceOp::Line, {1000, 2000, 1000, 2300}),
                                      call(SurfaceOp::Line, {1000, 2000, 1300, 2000}),
                                      call(SurfaceOp::Line, {1000, 4593, 1000, 4293}),
                                      call(SurfaceOp::Line, {1000, 4593, 1300, 4593}),
                                      call(SurfaceOp::Line, {4729, 2000, 4729, 2300}),
                                      call(SurfaceOp::Line, {4729, 2000, 4429, 2000}),
                                      call(SurfaceOp::Line, {4729, 4593, 4729, 4293}),
                                      call(SurfaceOp::Line, {4729, 4593, 4429, 4593})}},
                      DecorationCase{"CropLinesOnPreviewHalfAPixelUp",
                                     {false, true, false},
                                     false,
                                     kPreviewPen,
                                     {call(SurfaceOp::Line, {987, 1987, 987, 2287}),
                                      call(SurfaceOp::Line, {987, 1987, 1287, 1987}),
                                      call(SurfaceOp::Line, {987, 4580, 987, 4280}),
                                      call(SurfaceOp::Line, {987, 4580, 1287, 4580}),
                                      call(SurfaceOp::Line, {4716, 1987, 4716, 2287}),
                                      call(SurfaceOp::Line, {4716, 1987, 4416, 1987}),
                                      call(SurfaceOp::Line, {4716, 4580, 4716, 4280}),
                                      call(SurfaceOp::Line, {4716, 4580, 4416, 4580})}},
                      DecorationCase{"CropPointsOnPrinterHalfAPixel",
                                     {false, false, true},
                                     false,
                                     kPrinterPen,
                                     {call(SurfaceOp::Ellipse, {987, 1987, 1013, 2013}),
                                      call(SurfaceOp::Ellipse, {987, 4580, 1013, 4606}),
                                      call(SurfaceOp::Ellipse, {4716, 1987, 4742, 2013}),
                                      call(SurfaceOp::Ellipse, {4716, 4580, 4742, 4606})}},
                      DecorationCase{"CropPointsOnPreviewOnePixel",
                                     {false, false, true},
                                     false,
                                     kPreviewPen,
                                     {call(SurfaceOp::Ellipse, {974, 1974, 1026, 2026}),
                                      call(SurfaceOp::Ellipse, {974, 4567, 1026, 4619}),
                                      call(SurfaceOp::Ellipse, {4703, 1974, 4755, 2026}),
                                      call(SurfaceOp::Ellipse, {4703, 4567, 4755, 4619})}},
                      DecorationCase{"None", {}, false, kPrinterPen, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// At 96 dpi one pixel is 25.4/96 mm, about 26 hundredths of a millimetre, and the shift is half of
// that. A printer pen of odd width 27 gets radius 13, half rounded down.
TEST(DecorationPen, PreviewPenIsOnePixelOfThePage) {
    ImageSurface page(100, 100, 96);
    const DecorationPen pen = DecorationPen::preview(page);
    EXPECT_EQ(pen.width, 26);  // 25.4 mm / 96 = 0.26 mm
    EXPECT_DOUBLE_EQ(pen.shiftX, 13);
    EXPECT_EQ(pen.pointRadius, 26);
    EXPECT_EQ(DecorationPen::printer(27).pointRadius, 13);
}

TEST(DrawLabelOnPrinter, CancelledJobDrawsNothingAndReportsIt) {
    RecordingTarget printer;
    const PrintJob job = twoCodeJob();
    // The first draw returns true and ends with a border whose size is the label's in hundredths
    // of a millimetre: 39.93 mm gives 3993.
    EXPECT_TRUE(drawLabel(printer, job, 1, 500, 400, {true, false, false}, 26));
    EXPECT_FALSE(printer.page.calls().empty());
    EXPECT_EQ(printer.page.callsOf(SurfaceOp::Rectangle).back().args,
              (std::vector<int>{500, 400, 500 + 3993, 400 + 2912}));
    // forget clears the recorded calls, so the second attempt is checked on its own.
    printer.page.forget();
    printer.cancelled = true;
    // Once the target reports cancellation, drawLabel returns false and draws nothing.
    EXPECT_FALSE(drawLabel(printer, job, 1, 500, 400, {true, false, false}, 26));
    EXPECT_TRUE(printer.page.calls().empty());
}

// Dark pixels inside the label's area on the preview page, border excluded.
int darkPixelsInside(const QImage& page, const QRect& label) {
    int dark = 0;
    // Skipping two pixels on each side keeps the border lines, which lie on the edges, out of the
    // count.
    for (int y = label.top() + 2; y < label.bottom() - 1; ++y) {
        for (int x = label.left() + 2; x < label.right() - 1; ++x) {
            // A pixel counts as dark when its grey level is below 128.
            dark += qGray(page.pixel(x, y)) < 128 ? 1 : 0;
        }
    }
    return dark;
}

// The label is drawn at (1000, 1000) units onto a cleared page. With quick preview its inside
// stays empty and only the outline shows; without it the bars appear and nothing reaches beyond
// the label.
TEST(DrawLabelOnPreview, QuickPreviewShowsEmptyOutlines) {
    const PrintJob job = twoCodeJob();
    for (bool quick : {false, true}) {
        ImageSurface page(400, 400, 96);
        ImageSurface label(1, 1, 96);
        page.clear();
        LabelPreviewSurfaces canvas{page, label, quick};
        // No decorations are requested, so the outline seen in quick mode comes from quick preview
        // alone.
        drawLabel(canvas, job, 1, 1000, 1000, {});
        // 1000 units is 37.8 pixels at 96 dpi; the label is about 151 x 110 pixels.
        const QRect area(38, 38, 150, 109);
        const int dark = darkPixelsInside(page.image(), area);
        if (quick) {
            EXPECT_EQ(dark, 0);
            // Pixel column 37 is the label's left edge, since 1000 units is 37.8 pixels.
            EXPECT_LT(qGray(page.image().pixel(37, 80)), 128) << "outline on the left edge";
        } else {
            EXPECT_GT(dark, 1000) << "bars drawn";
            EXPECT_GT(qGray(page.image().pixel(20, 80)), 128) << "nothing outside the label";
        }
    }
}

}  // namespace
}  // namespace cm
