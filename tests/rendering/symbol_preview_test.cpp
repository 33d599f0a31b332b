#include "composer/rendering/symbol_preview.h"

#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "composer/platform/drawing/image_surface.h"
#include "composer/rendering/framed_symbol.h"
#include "tests/support/map_settings.h"
#include "tests/support/scripted_dialogs.h"

namespace cm {
namespace {

// The main window's preview on a 96-dpi screen.
constexpr double kScreenDpi = 96;

SymbolStyle ean13Style() {
    SymbolStyle style;
    style.digits = QStringLiteral("690123456789");
    style.checkDigit = QStringLiteral("2");
    return style;
}

int darkPixels(const QImage& image) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        }
    }
    return dark;
}

struct Preview {
    PreviewCanvas canvas{kPreviewWidth, kPreviewHeight, kScreenDpi};
    SymbolLayout layout;
    ScriptedDialogs dialogs;

    std::optional<QString> draw(const SymbolStyle& style) {
        return drawSymbolPreview(style, canvas, layout, dialogs, nullptr);
    }
};

TEST(SymbolPreview, DrawsThePictureAtThePrintResolution) {
    Preview p;
    EXPECT_EQ(p.draw(ean13Style()), QStringLiteral("打印尺寸: 39 mm * 29 mm"));
    EXPECT_TRUE(p.layout.symbolShown);
    EXPECT_TRUE(p.dialogs.messages().empty());
    EXPECT_GT(darkPixels(p.canvas.visible().image()), 0);
    EXPECT_EQ(p.canvas.visible().image().size(), QSize(kPreviewWidth, kPreviewHeight));

    const QImage picture = QImage::fromData(p.layout.picture, "BMP");
    ASSERT_FALSE(picture.isNull());
    // 3993 x 2912 units at 600 dpi, and the file says 600 dpi so it prints at true size.
    EXPECT_EQ(picture.size(), QSize(943, 688));
    EXPECT_EQ(picture.dotsPerMeterX(), qRound(600 / 0.0254));
    EXPECT_EQ(picture.dotsPerMeterY(), qRound(600 / 0.0254));
    EXPECT_GT(darkPixels(picture), 0);
}

// One-pixel lines of the print-resolution board would vanish in the scaled-down copy.
TEST(SymbolPreview, TheVisiblePreviewShowsTheFrameLines) {
    Preview p;
    p.draw(ean13Style());
    const ImageSurface& visible = p.canvas.visible();
    const UnitRect& box = p.layout.box;
    const int y = visible.unitsToPixels(static_cast<long long>(box.top) - kCornerMarkLength / 2,
                                        LengthAxis::Vertical);
    const int x = visible.unitsToPixels(static_cast<long long>(box.left), LengthAxis::Horizontal);
    bool cornerMark = false;
    for (int dx = -1; dx <= 1; ++dx) {
        cornerMark =
            cornerMark || (visible.image().pixel(x + dx, y) & 0xFFFFFFu) == kCornerMarkColour;
    }
    EXPECT_TRUE(cornerMark) << "no corner mark above the top-left corner at pixel " << x << ","
                            << y;
}

TEST(SymbolPreview, NoCheckDigitWarnsAndLeavesThePreviewBlank) {
    Preview p;
    ASSERT_TRUE(p.draw(ean13Style()));
    const QByteArray shownPicture = p.layout.picture;

    SymbolStyle incomplete = ean13Style();
    incomplete.digits = QStringLiteral("69012");
    incomplete.checkDigit.clear();
    EXPECT_EQ(p.draw(incomplete), std::nullopt);

    ASSERT_EQ(p.dialogs.messages().size(), 1u);
    const auto& message = p.dialogs.messages()[0];
    EXPECT_EQ(message.text, QStringLiteral("字符数字没有输入或没有输入完整！"));
    EXPECT_EQ(message.icon, MessageIcon::Exclamation);
    EXPECT_EQ(message.caption, QStringLiteral("Barcode Vexel:"));
    EXPECT_EQ(message.buttons, MessageButtons::Ok);
    EXPECT_FALSE(p.layout.symbolShown);
    EXPECT_EQ(darkPixels(p.canvas.visible().image()), 0);
    // The last picture stays, but nobody reads it while nothing is shown.
    EXPECT_EQ(p.layout.picture, shownPicture);
}

TEST(SymbolPreview, TheBoardFollowsTheVisiblePreview) {
    Preview p;
    p.canvas.resizeVisible(600, 500);
    ASSERT_TRUE(p.draw(ean13Style()));
    EXPECT_NEAR(p.canvas.picture().widthUnits(), p.canvas.visible().widthUnits(), 5);
    EXPECT_NEAR(p.canvas.picture().heightUnits(), p.canvas.visible().heightUnits(), 5);
    EXPECT_EQ(p.canvas.picture().dpiX(), 600);
    // Centred on the larger area: G = (W - 3200) / 2, so the box is centred too, up to the
    // centring width's offset.
    const double middle = (p.layout.box.left + p.layout.box.right) / 2;
    EXPECT_NEAR(middle, p.canvas.picture().widthUnits() / 2.0 + (45.5 * 33 - 1600), 1);
}

// The picture of a run reuses the last box when it is still right: every picture of a mixed
// sequence (same box, a new kind, a grown box, a shrunk one) equals the one a fresh preview draws.
TEST(SymbolPreview, APictureDoesNotDependOnTheOneBefore) {
    std::vector<SymbolStyle> styles(6, ean13Style());
    styles[1].digits = QStringLiteral("690123456780");
    styles[1].checkDigit = QStringLiteral("1");
    styles[2].kind = BarcodeKind::Ean8;
    styles[2].digits = QStringLiteral("6901234");
    styles[2].checkDigit = QStringLiteral("1");
    styles[3].magnificationIndex = 13;
    styles[4].topText = QStringLiteral("上方文字");
    styles[4].bottomText = QStringLiteral("下方文字");
    styles[5].magnificationIndex = 0;
    Preview run;
    for (std::size_t i = 0; i < styles.size(); ++i) {
        ASSERT_TRUE(run.draw(styles[i]));
        Preview fresh;
        ASSERT_TRUE(fresh.draw(styles[i]));
        EXPECT_EQ(run.layout.picture, fresh.layout.picture) << "style " << i;
        EXPECT_EQ(run.layout.box.right, fresh.layout.box.right) << "style " << i;
        EXPECT_EQ(run.layout.box.bottom, fresh.layout.box.bottom) << "style " << i;
    }
}

// A hand-edited resolution is held to what a picture can be drawn at.
TEST(SymbolPreview, ThePictureResolutionSettingIsHeldTo50To1200) {
    const std::pair<QVariant, double> cases[] = {
        {QVariant(), 600},
        {QStringLiteral("300"), 300},
        {QStringLiteral("30"), 50},
        {QStringLiteral("5000"), 1200},
        {QStringLiteral("-1"), 50},
        {QStringLiteral("abc"), 600},
        {QStringLiteral("nan"), 600},
        {QStringLiteral("inf"), 600},
        {1e300, 1200},
    };
    for (const auto& [stored, dpi] : cases) {
        MapSettings settings;
        if (stored.isValid()) {
            settings.setValue(QStringLiteral("picture/dpi"), stored);
        }
        EXPECT_EQ(printDpiSetting(settings), dpi) << stored.toString().toStdString();
    }
}

}  // namespace
}  // namespace cm
