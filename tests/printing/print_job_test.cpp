/*
 * Tests snapshotPrintJob, which copies a drawn SymbolLayout and a SymbolStyle into a PrintJob.
 * drawnLayout supplies the label box and the text anchors, and composedStyle sets the style fields
 * the tests check. The first test fills a given job. The second uses the two-argument form and
 * reads the result back through printJob().
 */
#include "composer/printing/print_job.h"

#include <gtest/gtest.h>

namespace cm {
namespace {

SymbolLayout drawnLayout() {
    SymbolLayout layout;
    layout.symbolShown = true;
    // The box spans 5048.75 - 1005.5 = 4043.25 by 3262.5 - 300.25 = 2962.25 units, which at 100
    // units per mm gives the 40.4325 x 29.6225 mm label expected below.
    layout.box = {1005.5, 300.25, 5048.75, 3262.5};  // 40.4325 mm x 29.6225 mm
    layout.symbolRect = {157, 64, 3886, 2939};
    layout.topTextAnchor = QPointF(1200, -3);
    layout.bottomTextAnchor = QPointF(1350, 2990);
    layout.textFontSize = 12;
    return layout;
}

SymbolStyle composedStyle() {
    SymbolStyle style;
    style.kind = BarcodeKind::UpcA;
    style.digits = QStringLiteral("03600029145");
    style.checkDigit = QStringLiteral("2");
    style.magnificationIndex = 13;
    style.colour = 0x336699;
    style.showDigits = false;
    style.quietZoneMarkers = true;
    style.digitFont = QStringLiteral("Arial");
    style.textFont = QStringLiteral("黑体");
    style.showBorder = true;
    return style;
}

// The job starts with five stale elements, so the single element left afterwards shows that the
// snapshot replaces them rather than appending. No top or bottom text is set here, so no text
// element is added.
TEST(SnapshotPrintJob, TakesSizeSymbolAndBorderAndKeepsTheCodes) {
    PrintJob job;
    job.codes = {QStringLiteral("036000291452")};
    job.elements.resize(5);
    snapshotPrintJob(job, drawnLayout(), composedStyle());

    EXPECT_FLOAT_EQ(job.labelWidthMm, 40.4325f);
    EXPECT_FLOAT_EQ(job.labelHeightMm, 29.6225f);
    EXPECT_TRUE(job.initialBorder);
    EXPECT_EQ(job.codes, QStringList{QStringLiteral("036000291452")});
    ASSERT_EQ(job.elements.size(), 1u);
    const LabelElement& symbol = job.elements[0];
    EXPECT_EQ(symbol.kind, LabelElementKind::Barcode);
    EXPECT_EQ(symbol.codeKind, BarcodeKind::UpcA);
    // The element's code is the style digits followed by the check digit: "03600029145" + "2".
    EXPECT_EQ(symbol.code, QStringLiteral("036000291452"));
    // The element's magnification index is one above the style's 13.
    EXPECT_EQ(symbol.magnificationIndex, 14) << "2.00 is index 14";
    EXPECT_EQ(symbol.colour, 0x336699u);
    EXPECT_FALSE(symbol.showDigits);
    EXPECT_TRUE(symbol.quietZoneMarkers);
    EXPECT_EQ(symbol.digitFontName, QStringLiteral("Arial"));
    EXPECT_FLOAT_EQ(symbol.first.x, 157);
    EXPECT_FLOAT_EQ(symbol.first.y, 64);
    EXPECT_FLOAT_EQ(symbol.second.x, 3886);
    EXPECT_FLOAT_EQ(symbol.second.y, 2939);
}

// A text element is added only for non-empty text, top before bottom, each placed at its layout
// anchor. It takes the font from the style's text font, the size from the layout, and the colour
// from the style.
TEST(SnapshotPrintJob, TextElementsFollowTheSymbolOnlyWhenSet) {
    const struct {
        const char* top;
        const char* bottom;
        std::vector<QString> texts;
        std::vector<QPointF> anchors;
    } cases[] = {
        {"", "", {}, {}},
        {"饼干", "", {QStringLiteral("饼干")}, {QPointF(1200, -3)}},
        {"", "500g", {QStringLiteral("500g")}, {QPointF(1350, 2990)}},
        {"饼干",
         "500g",
         {QStringLiteral("饼干"), QStringLiteral("500g")},
         {QPointF(1200, -3), QPointF(1350, 2990)}},
    };
    for (const auto& c : cases) {
        SymbolStyle style = composedStyle();
        style.topText = QString::fromUtf8(c.top);
        style.bottomText = QString::fromUtf8(c.bottom);
        snapshotPrintJob(drawnLayout(), style);
        const PrintJob& job = printJob();
        ASSERT_EQ(job.elements.size(), 1 + c.texts.size());
        for (std::size_t i = 0; i < c.texts.size(); ++i) {
            const LabelElement& text = job.elements[i + 1];
            EXPECT_EQ(text.kind, LabelElementKind::Text);
            EXPECT_EQ(text.text, c.texts[i]);
            EXPECT_FLOAT_EQ(text.first.x, c.anchors[i].x());
            EXPECT_FLOAT_EQ(text.first.y, c.anchors[i].y());
            EXPECT_FLOAT_EQ(text.second.x, 0);
            EXPECT_EQ(text.textFontName, QStringLiteral("黑体"));
            EXPECT_EQ(text.textFontSize, 12);
            EXPECT_EQ(text.colour, 0x336699u);
        }
    }
}

}  // namespace
}  // namespace cm
