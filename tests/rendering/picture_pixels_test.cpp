// The saved picture, pixel by pixel: bar edges on the ideal module grid at every print
// resolution, only the ink and white, and nothing outside the symbol's parts.
#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "composer/rendering/symbol_preview.h"
#include "composer/symbology/barcode_kind.h"
#include "tests/support/scripted_dialogs.h"

namespace cm {
namespace {

constexpr double kUnitsPerInch = 2540;
// Modules from the box's left edge to the start guard, by kind.
constexpr std::array<int, kKindCount> kBoxLeftModules{15, 13, 12, 14};
// Rich in the digits 1, 2, 7 and 8 and in one-module spaces between wide bars.
constexpr std::array<const char*, kKindCount> kDigits{"712345678218", "1287218", "82171228712",
                                                      "127812"};

SymbolStyle styleOf(int kind, int magnification) {
    SymbolStyle style;
    style.kind = *kindAt(kind);
    style.digits = QString::fromLatin1(kDigits[static_cast<std::size_t>(kind)]);
    style.checkDigit =
        QString::number(checkDigit(style.kind, kDigits[static_cast<std::size_t>(kind)]));
    style.magnificationIndex = magnification;
    return style;
}

struct Picture {
    QImage image;
    SymbolLayout layout;
};

Picture drawPicture(const SymbolStyle& style, double dpi) {
    PreviewCanvas canvas(kPreviewWidth, kPreviewHeight, 96, dpi);
    ScriptedDialogs dialogs;
    Picture p;
    drawSymbolPreview(style, canvas, p.layout, dialogs, nullptr);
    p.image = QImage::fromData(p.layout.picture, "BMP");
    return p;
}

// Where unit u of the board falls in the picture, in pixels, exactly.
double pictureX(const Picture& p, double u, double dpi) {
    const long long origin = std::llround(std::trunc(p.layout.box.left) * dpi / kUnitsPerInch);
    return u * dpi / kUnitsPerInch - static_cast<double>(origin);
}

double pictureY(const Picture& p, double u, double dpi) {
    const long long origin = std::llround(std::trunc(p.layout.box.top) * dpi / kUnitsPerInch);
    return u * dpi / kUnitsPerInch - static_cast<double>(origin);
}

bool ink(const QImage& image, int x, int y) { return (image.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu; }

struct Edge {
    int module;  // the module the edge starts
    int pixel;   // the first pixel of the new colour
};

TEST(PicturePixels, BarEdgesLieWithinHalfAPixelOfTheModuleGrid) {
    for (const int dpi : {200, 300, 600}) {
        for (int kind = 0; kind < kKindCount; ++kind) {
            for (int mag = 0; mag < kMagnificationCount; ++mag) {
                const SymbolStyle style = styleOf(kind, mag);
                const Picture p = drawPicture(style, dpi);
                ASSERT_FALSE(p.image.isNull());
                const double x = p.layout.moduleWidth;
                const double g = p.layout.box.left + kBoxLeftModules[kind] * x;
                // Halfway down the normal bars: below the box top by 5 modules and H / 2.
                const int row = static_cast<int>(
                    pictureY(p, p.layout.box.top + 5 * x + p.layout.barHeight / 2.0, dpi));
                const std::string modules =
                    encodeModules(style.kind, (style.digits + style.checkDigit).toStdString());

                // The module string's edges, and the picture row's.
                std::vector<int> idealModules;
                for (std::size_t m = 0; m <= modules.size(); ++m) {
                    const char before = m == 0 ? '0' : modules[m - 1];
                    const char after = m == modules.size() ? '0' : modules[m];
                    if (before != after) idealModules.push_back(static_cast<int>(m));
                }
                std::vector<int> pixels;
                for (int px = 1; px < p.image.width(); ++px) {
                    if (ink(p.image, px - 1, row) != ink(p.image, px, row)) pixels.push_back(px);
                }
                const std::string where = std::string(kBarcodeKinds[kind].name) + " at " +
                                          std::to_string(mag) + ", " + std::to_string(dpi) + " dpi";
                ASSERT_EQ(pixels.size(), idealModules.size()) << where;
                std::map<int, std::set<int>> widths;  // modules -> pixels, for every run
                for (std::size_t i = 0; i < pixels.size(); ++i) {
                    const double ideal = pictureX(p, g + idealModules[i] * x, dpi);
                    // Positions are single precision, as the geometry computes them.
                    EXPECT_LE(std::abs(pixels[i] - ideal), 0.5 + 1e-4)
                        << where << ", edge at module " << idealModules[i];
                    if (i > 0) {
                        widths[idealModules[i] - idealModules[i - 1]].insert(pixels[i] -
                                                                             pixels[i - 1]);
                    }
                }
                for (const auto& [count, seen] : widths) {
                    EXPECT_LE(*seen.rbegin() - *seen.begin(), 1)
                        << where << ": runs of " << count << " modules";
                }
            }
        }
    }
}

struct CleanCase {
    const char* what;
    Rgb colour;
    bool texts;
    bool markers;
};

constexpr CleanCase kCleanCases[] = {
    {"black, digits only", kBlack, false, false},
    {"a colour, with texts and markers", 0x003366, true, true},
};

// Pictures hold the ink and white alone, in a one-bit palette; the frame of the preview, which
// used to leave dotted grey lines on some edges depending on the magnification, is not in them.
TEST(PicturePixels, OnlyInkAndWhiteAndNothingOnTheEdges) {
    for (const CleanCase& c : kCleanCases) {
        for (int kind = 0; kind < kKindCount; ++kind) {
            for (int mag = 0; mag < kMagnificationCount; ++mag) {
                SymbolStyle style = styleOf(kind, mag);
                style.colour = c.colour;
                style.quietZoneMarkers = c.markers;
                if (c.texts) {
                    style.topText = QStringLiteral("顶部文字 Top");
                    style.bottomText = QStringLiteral("底部文字 Bottom");
                }
                const Picture p = drawPicture(style, 600);
                const std::string where = std::string(c.what) + ", " +
                                          std::string(kBarcodeKinds[kind].name) + " at " +
                                          std::to_string(mag);
                ASSERT_EQ(p.image.format(), QImage::Format_Mono) << where;
                std::set<QRgb> colours;
                for (const QRgb entry : p.image.colorTable()) colours.insert(entry & 0xFFFFFFu);
                EXPECT_EQ(colours, (std::set<QRgb>{c.colour, 0xFFFFFFu})) << where;
                // The outermost rows and columns are white.
                bool edgeInk = false;
                for (int x = 0; x < p.image.width(); ++x) {
                    edgeInk =
                        edgeInk || ink(p.image, x, 0) || ink(p.image, x, p.image.height() - 1);
                }
                for (int y = 0; y < p.image.height(); ++y) {
                    edgeInk = edgeInk || ink(p.image, 0, y) || ink(p.image, p.image.width() - 1, y);
                }
                EXPECT_FALSE(edgeInk) << where;
                if (!c.texts) {
                    // Nothing above the bars' top.
                    const int barTop = static_cast<int>(
                        std::floor(pictureY(p, p.layout.box.top + 5 * p.layout.moduleWidth, 600)));
                    for (int y = 0; y < barTop; ++y) {
                        for (int x = 0; x < p.image.width(); ++x) {
                            ASSERT_FALSE(ink(p.image, x, y))
                                << where << ", pixel " << x << "," << y;
                        }
                    }
                }
            }
        }
    }
}

// The rows of ink below the bars, in the columns of the left half's digits: the digits, then the
// bottom text, with white between them.
TEST(PicturePixels, TheBottomTextNeverTouchesTheDigits) {
    for (const int kind : {kindIndex(BarcodeKind::Ean13), kindIndex(BarcodeKind::Ean8),
                           kindIndex(BarcodeKind::UpcA)}) {
        for (int mag = 0; mag < kMagnificationCount; ++mag) {
            SymbolStyle style = styleOf(kind, mag);
            style.bottomText = QStringLiteral("底部文字 Bottom");
            const Picture p = drawPicture(style, 600);
            const double x = p.layout.moduleWidth;
            const double g = p.layout.box.left + kBoxLeftModules[kind] * x;
            const int from = static_cast<int>(pictureX(p, g + 4 * x, 600));
            const int to = static_cast<int>(
                pictureX(p, g + (kind == kindIndex(BarcodeKind::Ean8) ? 30 : 44) * x, 600));
            const int barBottom = static_cast<int>(
                std::ceil(pictureY(p, p.layout.box.top + 5 * x + p.layout.barHeight, 600)));
            int runs = 0;
            bool inRun = false;
            for (int y = barBottom; y < p.image.height(); ++y) {
                bool rowInk = false;
                for (int px = from; px < to; ++px) rowInk = rowInk || ink(p.image, px, y);
                if (rowInk && !inRun) ++runs;
                inRun = rowInk;
            }
            EXPECT_EQ(runs, 2) << kBarcodeKinds[kind].name << " at " << mag;
        }
    }
}

}  // namespace
}  // namespace cm
