/*
 * Checks how drawFramedSymbol lays out an EAN-13 symbol with optional top and bottom texts on a
 * 10000 by 8000 recording board, and how drawSymbolFrame draws the preview's outline and corner
 * marks. Each test builds a style, draws on a fresh board, then compares the resulting
 * SymbolLayout (box, symbol rectangle, text anchors, text font size) and the surface calls the
 * board recorded. The surface's measureWidth and measureInk hooks are replaced in some tests to
 * force a wider top text or ink that fills its whole line. drawSymbolFrame is tested on its own,
 * and a separate test confirms drawFramedSymbol itself records no outline or lines.
 */
#include "composer/rendering/framed_symbol.h"

#include <gtest/gtest.h>

#include "composer/symbology/barcode_kind.h"
#include "tests/support/recording_surface.h"

namespace cm {
namespace {

// EAN-13 at 1.00 on a 10000 x 8000 board: G = 3400, y0 = 2450, so the bare symbol box is
// L0 = 2905, T0 = 2285, R0 = 6898 (121 modules), B0 = 5197 (H + 19·X). The recording surface
// measures a text as 20 units per character per point wide and 40 units per point high.
constexpr int kBoardWidth = 10000;
constexpr int kBoardHeight = 8000;
// A distinct colour, so the text tests can tell that the style's colour reached the written texts'
// attributes.
constexpr Rgb kColour = 0x123456;

// Each case constructs a new Framed, so recorded calls and layout fields never carry over from a
// previous case.
struct Framed {
    RecordingSurface board{kBoardWidth, kBoardHeight};
    SymbolLayout layout;
};

// Twelve digits plus check digit "2" make the 13-digit code; texts stay empty and every other
// style field keeps its default.
SymbolStyle ean13Style() {
    SymbolStyle style;
    style.digits = QStringLiteral("690123456789");
    style.checkDigit = QStringLiteral("2");
    style.colour = kColour;
    style.textFont = QStringLiteral("Text Face");
    return style;
}

struct FrameCase {
    const char* what;
    QString topText;
    QString bottomText;
    int topWidth;  // measured width of the top text; 0 keeps the recording surface's own
    // Board units. The box's width 3993 is 121 modules of 33.
    UnitRect box;
    // Relative to the box's top-left corner: 132 is four 33-unit modules in from either side, and
    // a top text that raises the box top by 480 moves both its top and bottom down by 480.
    UnitRect symbolRect;
    // Also relative to the box: x 1756 is (3993 - 480) / 2 truncated, where 480 is two characters
    // at 20 units per character per point at 12 points, and y 120 is the written y 1925 minus the
    // box top 1805.
    QPointF topAnchor;
    QPointF bottomAnchor;
    // The box's width and height divided by 100 and truncated: 3993 by 2912 gives 39 by 29, and
    // 3993 by 3392 gives 39 by 33.
    QString sizeText;
};

const FrameCase kFrameCases[] = {
    {"no texts: 121 modules by H + 19·X, the rectangle 4 modules in",
     {},
     {},
     0,
     {2905, 2285, 6898, 5197},
     {132, 240, 3861, 2752},
     {},
     {},
     QStringLiteral("打印尺寸: 39 mm * 29 mm")},
    {"a narrow top text only raises the top",
     QStringLiteral("顶部"),
     {},
     0,
     {2905, 1805, 6898, 5197},
     {132, 720, 3861, 3232},
     {1756, 120},
     {},
     QStringLiteral("打印尺寸: 39 mm * 33 mm")},
    {"a top text 500 wider widens the box by 250 each side and starts at its left",
     QStringLiteral("顶部"),
     {},
     3993 + 500,
     {2655, 1805, 7148, 5197},
     {382, 720, 4111, 3232},
     {0, 120},
     {},
     QStringLiteral("打印尺寸: 44 mm * 33 mm")},
    {"a bottom text alone: anchor y is its written y minus T0",
     {},
     QStringLiteral("底部"),
     0,
     {2905, 2285, 6898, 5677},
     {132, 240, 3861, 2752},
     {},
     {1756, 5077 - 2285},
     QStringLiteral("打印尺寸: 39 mm * 33 mm")},
    {"both texts: the bottom anchor also moves down by the top text's height",
     QStringLiteral("顶部"),
     QStringLiteral("底部"),
     0,
     {2905, 1805, 6898, 5677},
     {132, 720, 3861, 3232},
     {1756, 120},
     {1756, 5077 - 2285 + 480},
     QStringLiteral("打印尺寸: 39 mm * 38 mm")},
};

// Walks every table case in order and reports failures with the case's description.
TEST(FramedSymbol, BoxRectangleAndAnchors) {
    for (const auto& c : kFrameCases) {
        Framed f;
        // Only the case that widens the top text installs a hook. It returns the given width for
        // that exact text and the surface's default for everything else, so the digits keep their
        // normal measurements. The lambda copies the text and width, so it does not depend on the
        // loop variable.
        if (c.topWidth != 0) {
            const QString top = c.topText;
            const int width = c.topWidth;
            f.board.measureWidth = [top, width](const QString& text, const FontSpec& font) {
                return text == top ? width : RecordingSurface::defaultWidth(text, font);
            };
        }
        SymbolStyle style = ean13Style();
        style.topText = c.topText;
        style.bottomText = c.bottomText;
        drawFramedSymbol(f.board, style, f.layout);
        const auto& l = f.layout;
        // std::tie compares all four edges in one expectation, so one message names the failing
        // case.
        EXPECT_EQ(std::tie(l.box.left, l.box.top, l.box.right, l.box.bottom),
                  std::tie(c.box.left, c.box.top, c.box.right, c.box.bottom))
            << c.what;
        EXPECT_EQ(
            std::tie(l.symbolRect.left, l.symbolRect.top, l.symbolRect.right, l.symbolRect.bottom),
            std::tie(c.symbolRect.left, c.symbolRect.top, c.symbolRect.right, c.symbolRect.bottom))
            << c.what;
        EXPECT_EQ(l.topTextAnchor, c.topAnchor) << c.what;
        EXPECT_EQ(l.bottomTextAnchor, c.bottomAnchor) << c.what;
        EXPECT_EQ(printSizeText(l.box), c.sizeText) << c.what;
        // For EAN-13 at the default magnification the texts stay at 12 points whatever texts are
        // set.
        EXPECT_EQ(l.textFontSize, 12) << c.what;
    }
}

// One bottom-text case: what is drawn under the bars and the expected downward shift.
struct InkCase {
    const char* what;
    bool showDigits;
    bool markers;
    double lowered;  // how far the bottom text and the box's bottom move down
};

// Faces whose ink fills their whole line: the digits' ink ends at 4751 + 480 = 5231, the
// markers' (9 points on the outer row, 4735 + 82) at 4817 + 360 = 5177; the bottom text's ink
// starts at its written top, 5077, and must keep half a module (16.5) below them.
constexpr InkCase kInkCases[] = {
    {"digits", true, false, 5231 + 16.5 - 5077},
    {"markers alone", false, true, 5177 + 16.5 - 5077},
    {"nothing under the bars", false, false, 0},
};

// With ink spanning from 0 to the full line height (40 units per point), the bottom text's ink
// begins at its written top. For digits, lowered is 5231 + 16.5 - 5077 = 170.5. The box bottom
// becomes 5847.5, the anchor 2962.5 from T0, and the written y truncates to 5247. With nothing
// under the bars, lowered is 0 and the layout matches the no-ink case.
TEST(FramedSymbol, TheBottomTextKeepsClearOfTheInkAboveIt) {
    for (const InkCase& c : kInkCases) {
        Framed f;
        f.board.measureInk = [](const QString&, const FontSpec& font) {
            return TextInk{0, static_cast<int>(font.sizePt * 40)};
        };
        SymbolStyle style = ean13Style();
        style.showDigits = c.showDigits;
        style.quietZoneMarkers = c.markers;
        style.bottomText = QStringLiteral("底部");
        drawFramedSymbol(f.board, style, f.layout);
        // A double comparison, because the shift keeps its half unit in the layout.
        EXPECT_DOUBLE_EQ(f.layout.box.bottom, 5677 + c.lowered) << c.what;
        EXPECT_DOUBLE_EQ(f.layout.bottomTextAnchor.y(), 5077 + c.lowered - 2285) << c.what;
        // The bottom text is the last text written. Its y is the truncated shifted value.
        EXPECT_EQ(f.board.callsOf(SurfaceOp::WriteText).back().args[1],
                  static_cast<int>(5077 + c.lowered))
            << c.what;
    }
}

// x 4661 is the box centre 4901.5 minus half the 480-unit text width, truncated. The top text's y
// is the box top plus half the text height minus 120. The bottom text's y is the box bottom minus
// the same: 5197 - 240 + 120 = 5077.
TEST(FramedSymbol, TextsAreWrittenCentredInTheTextFontAndColour) {
    Framed f;
    SymbolStyle style = ean13Style();
    style.topText = QStringLiteral("顶部");
    style.bottomText = QStringLiteral("底部");
    drawFramedSymbol(f.board, style, f.layout);
    const auto texts = f.board.callsOf(SurfaceOp::WriteText);
    // Guards the indexing of the last two writes, which are expected to be the top text then the
    // bottom text.
    ASSERT_GE(texts.size(), 2u);
    const auto& top = texts[texts.size() - 2];
    const auto& bottom = texts.back();
    EXPECT_EQ(top.text, style.topText);
    EXPECT_EQ(top.args, (std::vector<int>{4661, 1805 + 240 - 120}));
    EXPECT_EQ(bottom.text, style.bottomText);
    EXPECT_EQ(bottom.args, (std::vector<int>{4661, 5197 - 240 + 120}));
    for (const auto* t : {&top, &bottom}) {
        EXPECT_EQ(t->attributes.font.name, style.textFont);
        EXPECT_EQ(t->attributes.font.sizePt, 12);
        EXPECT_EQ(t->attributes.textColour, kColour);
    }
}

// The right edge 6898.5 is recorded as 6898: the surface truncates fractional coordinates.
TEST(FramedSymbol, OutlineAndCornerMarks) {
    RecordingSurface board(10000, 8000);
    drawSymbolFrame(board, UnitRect{2905, 2285, 6898.5, 5197});
    const auto outline = board.callsOf(SurfaceOp::Rectangle);
    ASSERT_EQ(outline.size(), 1u);
    EXPECT_EQ(outline[0].args, (std::vector<int>{2905, 2285, 6898, 5197}));
    EXPECT_EQ(outline[0].attributes.fillKind, FillKind::None);
    EXPECT_EQ(outline[0].attributes.penKind, PenKind::Dotted);
    EXPECT_EQ(outline[0].attributes.penColour, 0xC0C0C0u);

    // Each corner gets two 300-unit marks pointing away from the box, one vertical and one
    // horizontal, each ending at the corner. The order is top-left, bottom-left, top-right,
    // bottom-right, and the comparison requires that exact order.
    const std::vector<std::vector<int>> marks{{2905, 1985, 2905, 2285}, {2605, 2285, 2905, 2285},
                                              {2905, 5497, 2905, 5197}, {2605, 5197, 2905, 5197},
                                              {6898, 1985, 6898, 2285}, {7198, 2285, 6898, 2285},
                                              {6898, 5497, 6898, 5197}, {7198, 5197, 6898, 5197}};
    std::vector<std::vector<int>> drawn;
    for (const auto& line : board.callsOf(SurfaceOp::Line)) {
        drawn.push_back(line.args);
        EXPECT_EQ(line.attributes.penKind, PenKind::Solid);
        EXPECT_EQ(line.attributes.penColour, 0x808080u);
    }
    EXPECT_EQ(drawn, marks);
}

// The frame belongs to the preview: a saved picture holds the symbol and its texts alone.
TEST(FramedSymbol, TheSymbolIsDrawnWithoutItsFrame) {
    Framed f;
    SymbolStyle style = ean13Style();
    style.topText = QStringLiteral("顶部");
    style.bottomText = QStringLiteral("底部");
    drawFramedSymbol(f.board, style, f.layout);
    EXPECT_TRUE(f.board.callsOf(SurfaceOp::Rectangle).empty());
    EXPECT_TRUE(f.board.callsOf(SurfaceOp::Line).empty());
    EXPECT_FALSE(f.board.callsOf(SurfaceOp::FillBar).empty());
}

// Only UPC-E drops its texts to 9 points; the other three kinds keep 12.
TEST(FramedSymbol, UpcETextsAreThreePointsSmaller) {
    // Same magnification, different kinds: the texts take the size the symbol left.
    struct KindCase {
        BarcodeKind kind;
        QString digits;
        int textSize;
    };
    const KindCase cases[] = {{BarcodeKind::Ean13, "690123456789", 12},
                              {BarcodeKind::Ean8, "6901234", 12},
                              {BarcodeKind::UpcA, "03600029145", 12},
                              {BarcodeKind::UpcE, "123456", 9}};
    for (const auto& c : cases) {
        Framed f;
        SymbolStyle style = ean13Style();
        style.kind = c.kind;
        style.digits = c.digits;
        // The check digit is computed for each kind's own digits, so every case draws a valid code
        // rather than reusing EAN-13's "2".
        style.checkDigit = QString::number(checkDigit(c.kind, c.digits.toStdString()));
        style.topText = QStringLiteral("顶部");
        drawFramedSymbol(f.board, style, f.layout);
        EXPECT_EQ(f.layout.textFontSize, c.textSize) << kindIndex(c.kind);
        const auto texts = f.board.callsOf(SurfaceOp::WriteText);
        // The top text is the only extra text set, so it is expected as the last write, and its
        // recorded font size must match the layout's.
        EXPECT_EQ(texts.back().attributes.font.sizePt, c.textSize) << kindIndex(c.kind);
    }
}

}  // namespace
}  // namespace cm
