#include "composer/rendering/kind_symbol.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "composer/symbology/barcode_kind.h"
#include "tests/support/recording_surface.h"

namespace cm {
namespace {

// A board on which every kind's origin G and bar top y0 fall on whole units.
constexpr int kBoardWidth = 10000;
constexpr int kBoardHeight = 8000;
constexpr int kAtOne = 3;  // magnification 1.00

// The X of each magnification as the published table gives it, 0.80 .. 2.00.
constexpr std::array<double, 14> kModuleWidths{26.4, 28.1, 29.7, 33.0, 36.3, 39.6, 42.9,
                                               46.2, 49.5, 52.8, 56.1, 59.4, 62.7, 66.0};

SymbolStyle styleFor(BarcodeKind kind, std::string_view digits, int magnification = kAtOne) {
    SymbolStyle style;
    style.kind = kind;
    style.digits = QString::fromLatin1(digits.data(), static_cast<qsizetype>(digits.size()));
    style.checkDigit = QString::number(checkDigit(kind, digits));
    style.magnificationIndex = magnification;
    return style;
}

struct Drawn {
    RecordingSurface surface{kBoardWidth, kBoardHeight};
    KindSymbolMetrics metrics;
};

Drawn draw(const SymbolStyle& style) {
    Drawn d;
    d.metrics = drawKindSymbol(d.surface, style);
    return d;
}

// Dark where a bar covers the middle of the module.
std::string sampledModules(const RecordingSurface& surface, double g, double x, int count) {
    std::string modules(static_cast<std::size_t>(count), '0');
    for (const auto& fill : surface.callsOf(SurfaceOp::FillBar)) {
        for (int m = 0; m < count; ++m) {
            const double centre = g + (m + 0.5) * x;
            if (fill.args[0] <= centre && centre < fill.args[2]) {
                modules[static_cast<std::size_t>(m)] = '1';
            }
        }
    }
    return modules;
}

TEST(KindSymbol, Ean13AtOneHasThePublishedFigures) {
    const Drawn d = draw(styleFor(BarcodeKind::Ean13, "690123456789"));
    const double g = (kBoardWidth - 3200) / 2.0;
    const double y0 = (kBoardHeight - 3100) / 2.0;
    EXPECT_EQ(d.metrics.moduleWidth, 33.0f);
    EXPECT_EQ(d.metrics.digitFontSize, 12);
    EXPECT_EQ(d.metrics.barHeight, 2285);
    EXPECT_EQ(d.metrics.box.left, g - 495);
    EXPECT_EQ(d.metrics.box.right - d.metrics.box.left, 3993);
    EXPECT_EQ(d.metrics.box.top, y0 - 165);
    EXPECT_EQ(d.metrics.box.bottom - d.metrics.box.top, 2912);
    // The start guard reaches the extended depth E = 2285 + 165.
    const auto start = d.surface.callsOf(SurfaceOp::FillBar).front();
    EXPECT_EQ(start.args, (std::vector<int>{int(g), int(y0), int(g + 33), int(y0 + 2450)}));
    EXPECT_EQ(start.attributes.fillColour, kBlack);
}

TEST(KindSymbol, BarsMatchTheModuleStringsAtEveryMagnification) {
    // Codes rich in the corrected digits 1, 2, 7 and 8.
    const std::array<std::string_view, kKindCount> digits{"712345678218", "1287218", "82171228712",
                                                          "127812"};
    // The box starts this many modules left of the start guard.
    constexpr std::array<int, kKindCount> kBoxLeftModules{15, 13, 12, 14};
    for (int kind = 0; kind < kKindCount; ++kind) {
        const auto& info = kBarcodeKinds[kind];
        const std::string code =
            std::string(digits[kind]) + char('0' + checkDigit(*kindAt(kind), digits[kind]));
        for (int mag = 0; mag < 14; ++mag) {
            RecordingSurface surface(20000, 10000);
            const auto metrics =
                drawKindSymbol(surface, styleFor(*kindAt(kind), digits[kind], mag));
            const double g = metrics.box.left + kBoxLeftModules[kind] * kModuleWidths[mag];
            EXPECT_EQ(sampledModules(surface, g, kModuleWidths[mag], info.moduleCount),
                      encodeModules(*kindAt(kind), code))
                << info.name << " at " << mag;
        }
    }
}

TEST(KindSymbol, UpcEWithCheckDigitZeroDrawsSetsTwoTwoTwoOneOneOne) {
    const Drawn d = draw(styleFor(BarcodeKind::UpcE, "100045"));
    ASSERT_EQ(d.metrics.box.left + 14 * 33, (kBoardWidth - 1600) / 2.0);
    const std::string expected = std::string("101") + "0110011" /*1B*/ + "0100111" /*0B*/ +
                                 "0100111" /*0B*/ + "0001101" /*0A*/ + "0100011" /*4A*/ +
                                 "0110001" /*5A*/ + "010101";
    EXPECT_EQ(sampledModules(d.surface, (kBoardWidth - 1600) / 2.0, 33, 51), expected);
}

// Pictures are pixels: a bar gain correction of X / 13 would be a fraction of a pixel that
// rounding either drops or makes a whole pixel, so every edge stays on the module grid.
TEST(KindSymbol, EveryEdgeIsAWholeModuleAtEveryMagnification) {
    // Rich in the digits 1, 2, 7 and 8, whose bars printed symbols may correct.
    const std::array<std::string_view, kKindCount> digits{"712345678218", "1287218", "82171228712",
                                                          "127812"};
    constexpr std::array<int, kKindCount> kBoxLeftModules{15, 13, 12, 14};
    for (int kind = 0; kind < kKindCount; ++kind) {
        for (int mag = 0; mag < 14; ++mag) {
            // G on a half unit: nothing is truncated before the surface rounds it.
            RecordingSurface surface(kBoardWidth + 1, kBoardHeight);
            const auto metrics = drawKindSymbol(surface, styleFor(*kindAt(kind), digits[kind], mag));
            const double x = kModuleWidths[mag];
            const double g = metrics.box.left + kBoxLeftModules[kind] * x;
            for (const auto& bar : surface.callsOf(SurfaceOp::FillBar)) {
                for (const double edge : {bar.exact[0], bar.exact[2]}) {
                    const double modules = (edge - g) / x;
                    EXPECT_NEAR(modules, std::round(modules), 1e-3)
                        << kBarcodeKinds[std::size_t(kind)].name << " at " << mag << ", edge " << edge;
                }
            }
        }
    }
}

TEST(KindSymbol, UpcAFirstAndCheckDigitBarsAreExtended) {
    const Drawn d = draw(styleFor(BarcodeKind::UpcA, "03600029145"));
    const double g = (kBoardWidth - 3200) / 2.0;
    const double y0 = (kBoardHeight - 3100) / 2.0;
    for (const auto& fill : d.surface.callsOf(SurfaceOp::FillBar)) {
        const double module = (fill.args[0] - g) / 33;
        const bool extended = module < 10 || (module >= 45 && module < 50) || module >= 85;
        EXPECT_EQ(fill.args[3], int(y0 + (extended ? 2450 : 2285))) << module;
    }
}

TEST(KindSymbol, BarHeightOverrideGivesEFromItAtEveryMagnification) {
    // E = 3000 + 5·X, truncated.
    constexpr std::array<int, 14> kExtended{3132, 3140, 3148, 3165, 3181, 3198, 3214,
                                            3231, 3247, 3264, 3280, 3297, 3313, 3330};
    for (int mag = 0; mag < 14; ++mag) {
        SymbolStyle style = styleFor(BarcodeKind::Ean8, "6901234", mag);
        style.customBarHeight = 3000;
        const Drawn d = draw(style);
        const auto guard = d.surface.callsOf(SurfaceOp::FillBar).front();
        EXPECT_EQ(guard.args[3] - guard.args[1], kExtended[mag]) << mag;
        EXPECT_EQ(d.metrics.barHeight, 3000);
    }
}

TEST(KindSymbol, MarkersSitKModulesBelowTheBars) {
    // k·X truncated: 2.5 modules below 1.50, 2 at 1.50 and 1.60, 1.5 up to 1.90, 1 at 2.00.
    constexpr std::array<int, 14> kDrop{66, 70, 74, 82, 90, 99, 107, 115, 99, 105, 84, 89, 94, 66};
    constexpr std::array<int, 14> kDefaultHeight{1828, 1942, 2057, 2285, 2514, 2742, 2971,
                                                 3199, 3428, 3656, 3885, 4113, 4342, 4570};
    constexpr std::array<int, 14> kCentringHeight{2400, 2600, 2800, 3000, 3200, 3400, 3600,
                                                  3800, 4000, 4200, 4400, 4600, 4800, 5000};
    for (int mag = 0; mag < 14; ++mag) {
        SymbolStyle style = styleFor(BarcodeKind::Ean8, "6901234", mag);
        style.showDigits = false;
        style.quietZoneMarkers = true;
        const Drawn d = draw(style);
        const int y0 = (kBoardHeight - kCentringHeight[mag]) / 2;
        for (const auto& text : d.surface.callsOf(SurfaceOp::WriteText)) {
            EXPECT_EQ(text.args[1], y0 + kDefaultHeight[mag] + kDrop[mag]) << mag;
        }
    }
}

struct TextCase {
    const char* what;
    BarcodeKind kind;
    std::string_view digits;
    bool showDigits;
    bool markers;
    std::vector<std::tuple<QString, int, int, double>> expected;  // text, x, y, size
    double fontLeft;
};

// At 1.00 on the test board: G = 3400 / 3800 / 4200 and y0 = 2450 / 2500 for the wide / EAN-8 /
// UPC-E kinds; digit row y0 + 2285 + 16.5, outer row y0 + 2285 + 82.5.
const TextCase kTextCases[] = {
    {"EAN-8 markers without digits",
     BarcodeKind::Ean8,
     "6901234",
     false,
     true,
     {{"<", 3800 - 198, 4867, 9}, {">", 3800 + 2211, 4867, 9}},
     12},
    {"UPC-E digits with the leading 0 and the check digit smaller",
     BarcodeKind::UpcE,
     "100045",
     true,
     false,
     {{"0", 4200 - 297, 4867, 9},
      {"1", 4299, 4801, 12},
      {"0", 4530, 4801, 12},
      {"0", 4761, 4801, 12},
      {"0", 4992, 4801, 12},
      {"4", 5223, 4801, 12},
      {"5", 5454, 4801, 12},
      {"0", 4200 + 1716, 4867, 9}},
     9},
    {"UPC-E never shows markers", BarcodeKind::UpcE, "100045", false, true, {}, 9},
    {"EAN-13 with its first character and the marker",
     BarcodeKind::Ean13,
     "690123456789",
     true,
     true,
     {{"6", 3400 - 363, 4751, 12},  // first character on the digit row, size S
      {"9", 3499, 4751, 12},        // characters 2 to 7 at their start
      {"0", 3730, 4751, 12},
      {"1", 3961, 4751, 12},
      {"2", 4192, 4751, 12},
      {"3", 4423, 4751, 12},
      {"4", 4654, 4751, 12},
      {"5", 3400 + 1617, 4751, 12},  // characters 8 to 13 one module left of their start
      {"6", 5248, 4751, 12},
      {"7", 5479, 4751, 12},
      {"8", 5710, 4751, 12},
      {"9", 5941, 4751, 12},
      {"2", 6172, 4751, 12},
      {">", 3400 + 3168, 4817, 9}},
     12},
};

TEST(KindSymbol, ReadableDigitsAndMarkers) {
    for (const auto& c : kTextCases) {
        SymbolStyle style = styleFor(c.kind, c.digits);
        style.showDigits = c.showDigits;
        style.quietZoneMarkers = c.markers;
        const Drawn d = draw(style);
        std::vector<std::tuple<QString, int, int, double>> got;
        for (const auto& t : d.surface.callsOf(SurfaceOp::WriteText)) {
            got.emplace_back(t.text, t.args[0], t.args[1], t.attributes.font.sizePt);
        }
        EXPECT_EQ(got, c.expected) << c.what;
        EXPECT_EQ(d.surface.attributes().font.sizePt, c.fontLeft) << c.what;
    }
}

}  // namespace
}  // namespace cm
