// symbol and symbols write what the main window's composition path draws: the same BMP bytes,
// the same pixels as PNG, the symbol box as a PDF page; refused input leaves no file behind.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>

#include "composer/platform/ui/dialogs.h"
#include "composer/rendering/preview_canvas.h"
#include "composer/rendering/symbol_preview.h"
#include "composer/symbology/barcode_kind.h"
#include "tests/cli/cli_binary.h"
#include "tests/support/pdf_info.h"
#include "tests/support/scripted_dialogs.h"

namespace cm {
namespace {

// Size of the preview canvas on which every expected picture is drawn.
constexpr int kPreviewWidth = 440;
constexpr int kPreviewHeight = 374;

// A missing or unreadable file yields an empty array, which never equals a non-empty expected
// picture.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What "保存图片" would write after "预览条码" with this style, at this print resolution.
QByteArray panelPicture(const SymbolStyle& style, double printDpi) {
    // The canvas takes the window's screen resolution and the chosen print resolution, and the
    // panel's own drawSymbolPreview fills layout.
    PreviewCanvas canvas(kPreviewWidth, kPreviewHeight, windowScreenDpi(), printDpi);
    SymbolLayout layout;
    ScriptedDialogs dialogs;
    drawSymbolPreview(style, canvas, layout, dialogs, nullptr);
    // When the preview shows no symbol the result is empty, and the callers assert against that,
    // so a style the panel would refuse cannot pass as a match.
    return layout.symbolShown ? layout.picture : QByteArray();
}

// The check digit is computed from the digits, so callers give only the data digits; EAN-13
// "690123456789" gets "2".
SymbolStyle styleOf(BarcodeKind kind, const char* digits) {
    SymbolStyle style;
    style.kind = kind;
    style.digits = QString::fromLatin1(digits);
    style.checkDigit = QString::number(checkDigit(kind, digits));
    return style;
}

class CliSymbolTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { registerProgramFonts(); }
    void SetUp() override {
        ASSERT_TRUE(QFile::exists(CliBinary::program())) << "build codemaker-cli first";
        ASSERT_TRUE(cli.isValid());
    }
    CliBinary cli;
};

// One picture case. The options are appended after "-o p.bmp", adjust sets on the style what they
// mean, and printDpi is the resolution of the expected picture, 300 only where the case passes
// --dpi 300.
struct PictureCase {
    const char* name;
    BarcodeKind kind;
    const char* digits;
    QStringList options;
    void (*adjust)(SymbolStyle&);
    double printDpi;
};

const PictureCase kPictures[] = {
    {"defaults", BarcodeKind::Ean13, "690123456789", {}, [](SymbolStyle&) {}, 600},
    {"magnified with markers and texts",
     BarcodeKind::Ean13,
     "690123456789",
     {"--magnification", "2.00", "--markers", "--top", "商品名称 Top", "--bottom", "产地 中国"},
     [](SymbolStyle& s) {
         // Magnification 2.00 is index 13, the last of the 14 steps the refusals name; in the
         // other cases 0.8 is index 0 and 1.5 is index 8.
         s.magnificationIndex = 13;
         s.quietZoneMarkers = true;
         s.topText = QStringLiteral("商品名称 Top");
         s.bottomText = QStringLiteral("产地 中国");
     },
     600},
    {"EAN-8 small, bar height of its own",
     BarcodeKind::Ean8,
     "6901234",
     {"--magnification", "0.8", "--bar-height", "30", "--markers"},
     [](SymbolStyle& s) {
         s.magnificationIndex = 0;
         // The 30 mm given to --bar-height is stored as 3000, so custom bar heights are in
         // hundredths of a millimetre.
         s.customBarHeight = 3000;
         s.quietZoneMarkers = true;
     },
     600},
    {"UPC-A coloured without digits",
     BarcodeKind::UpcA,
     "03600029145",
     {"--color", "#1A2B3C", "--no-digits", "--text-font", "Arial", "--bottom", "x"},
     [](SymbolStyle& s) {
         // The --color text "#1A2B3C" becomes the same six hexadecimal digits held as an integer.
         s.colour = 0x1A2B3C;
         s.showDigits = false;
         s.textFont = QStringLiteral("Arial");
         s.bottomText = QStringLiteral("x");
     },
     600},
    {"UPC-E at 300 dpi",
     BarcodeKind::UpcE,
     "123456",
     {"--dpi", "300", "--magnification", "1.5"},
     [](SymbolStyle& s) { s.magnificationIndex = 8; },
     300},
    {"digits in Arial",
     BarcodeKind::Ean13,
     "400638133393",
     {"--digit-font", "Arial"},
     [](SymbolStyle& s) { s.digitFont = QStringLiteral("Arial"); },
     600},
};

// Each case runs symbol with the kind's name and the data digits, then draws the expected picture
// in process from a style built the same way; the BMP must match it byte for byte. Using == inside
// EXPECT_TRUE keeps the picture bytes out of a failure message.
TEST_F(CliSymbolTest, BmpHasTheBytesThePanelSaves) {
    for (const PictureCase& c : kPictures) {
        const QString kind = QString::fromUtf8(kindInfo(c.kind).name);
        const CliRun run =
            cli.run(QStringList{"symbol", kind, c.digits, "-o", "p.bmp"} + c.options);
        ASSERT_EQ(run.exitCode, 0) << c.name << ": " << run.err.toStdString();
        SymbolStyle style = styleOf(c.kind, c.digits);
        c.adjust(style);
        const QByteArray expected = panelPicture(style, c.printDpi);
        ASSERT_FALSE(expected.isEmpty()) << c.name;
        EXPECT_TRUE(readAll(cli.path("p.bmp")) == expected) << c.name;
    }
}

// With no --dpi, the resolution is read from picture/dpi in the CLI's settings file, so a stored
// 300 must give the 300 dpi picture instead of the 600 the other cases use.
TEST_F(CliSymbolTest, TheResolutionSettingIsTheMainWindows) {
    // The settings folder is created first because it need not exist, and the QSettings object is
    // destroyed before the run so the value is written out.
    QDir().mkpath(QFileInfo(cli.settingsPath()).path());
    {
        QSettings settings(cli.settingsPath(), QSettings::IniFormat);
        settings.setValue("picture/dpi", 300);
    }
    ASSERT_EQ(cli.run({"symbol", "EAN-8", "6901234", "-o", "p.bmp"}).exitCode, 0);
    EXPECT_TRUE(readAll(cli.path("p.bmp")) ==
                panelPicture(styleOf(BarcodeKind::Ean8, "6901234"), 300));
}

// The same symbol is written three ways: the PNG must hold the BMP's pixels and resolution, and
// the PDF must be one page at the picture's physical size. The upper-case ".PNG" shows the
// extension is matched without regard to case.
TEST_F(CliSymbolTest, PngAndPdfHoldTheSameDrawing) {
    ASSERT_EQ(cli.run({"symbol", "EAN-13", "690123456789", "-o", "p.bmp", "--top", "T"}).exitCode,
              0);
    ASSERT_EQ(cli.run({"symbol", "EAN-13", "690123456789", "-o", "p.PNG", "--top", "T"}).exitCode,
              0);
    ASSERT_EQ(cli.run({"symbol", "EAN-13", "690123456789", "-o", "p.pdf", "--top", "T"}).exitCode,
              0);
    const QImage bmp = QImage::fromData(readAll(cli.path("p.bmp")), "BMP");
    const QImage png(cli.path("p.PNG"));
    ASSERT_FALSE(bmp.isNull());
    // Both images are converted to RGB32 so that only pixels are compared, not the storage format
    // each file decoded to.
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), bmp.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(png.dotsPerMeterX(), bmp.dotsPerMeterX());

    const std::optional<PdfInfo> pdf = readPdfInfo(cli.path("p.pdf"));
    ASSERT_TRUE(pdf.has_value());
    EXPECT_EQ(pdf->pages, 1);
    // The page is the picture at true size, whole millimetres up to a point.
    const double pointsPerPixel = 72.0 / 600;
    EXPECT_NEAR(pdf->pageSizePoints.width(), bmp.width() * pointsPerPixel, 1.0);
    EXPECT_NEAR(pdf->pageSizePoints.height(), bmp.height() * pointsPerPixel, 1.0);
}

// 0.75 is not a magnification step, so the run is refused with exit 2. The earlier file must keep
// its bytes and stay the only file, hidden ones included, so no temporary file may be left.
TEST_F(CliSymbolTest, RefusedInputLeavesTheOldFileAsItWas) {
    QFile old(cli.path("p.bmp"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("older picture");
    old.close();
    const CliRun run =
        cli.run({"symbol", "EAN-13", "690123456789", "-o", "p.bmp", "--magnification", "0.75"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(readAll(cli.path("p.bmp")), QByteArray("older picture"));
    EXPECT_EQ(QDir(cli.path(".")).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// The list repeats one code, so only three files come out, each named after its full code plus
// .bmp. Every file must equal the panel picture at magnification index 5, which is what "1.2" maps
// to.
TEST_F(CliSymbolTest, SymbolsWritesOnePicturePerCodeOfTheList) {
    const QStringList codes = {"6901234567892", "4006381333931", "6901234567892", "0000000000000"};
    QFile list(cli.path("codes.txt"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    // The codes are separated by CRLF line breaks.
    list.write(codes.join("\r\n").toLatin1());
    list.close();
    const CliRun run = cli.run(
        {"symbols", "EAN-13", "--codes", "codes.txt", "-o", "out", "--magnification", "1.2"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList written = QDir(cli.path("out")).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(written,
              QStringList({"0000000000000.bmp", "4006381333931.bmp", "6901234567892.bmp"}));
    for (const QString& code : codes) {
        // Only the first 12 digits are passed and styleOf recomputes the check digit, which must
        // agree with the list's own last digit for the bytes to match; "0000000000000" works
        // because its check digit is 0.
        SymbolStyle style = styleOf(BarcodeKind::Ean13, code.left(12).toLatin1().constData());
        style.magnificationIndex = 5;
        EXPECT_TRUE(readAll(cli.path("out/" + code + ".bmp")) == panelPicture(style, 600))
            << code.toStdString();
    }
}

struct ListRefusal {
    const char* content;
    const char* saying;
};

// Each list comes with the part of the one refusal line it must produce: an empty file, a wrong
// check digit, an EAN-8 code in an EAN-13 list, and a line feed that does not split.
const ListRefusal kListRefusals[] = {
    {"", "holds no codes"},
    {"6901234567892 6901234567893",
     "1 of 2 codes are no standard EAN-13 codes, nothing done: \"6901234567893\""},
    {"6901234567892 69012341",
     "1 of 2 codes are no standard EAN-13 codes, nothing done: \"69012341\""},
    // A list is read as the batch tab reads it: a blank wins, a line feed stays in its piece.
    {"6901234567892\n4006381333931 6901234567892", "\"6901234567892\\n4006381333931\""},
};

// Each bad list must be refused with exit 2 and one stderr line, and the out folder must not be
// created at all.
TEST_F(CliSymbolTest, SymbolsRefusesABadListBeforeWritingAnything) {
    for (const ListRefusal& c : kListRefusals) {
        QFile list(cli.path("codes.txt"));
        ASSERT_TRUE(list.open(QIODevice::WriteOnly | QIODevice::Truncate));
        list.write(c.content);
        list.close();
        const CliRun run = cli.run({"symbols", "EAN-13", "--codes", "codes.txt", "-o", "out"});
        EXPECT_EQ(run.exitCode, 2) << c.content;
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.saying)) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(cli.path("out"))) << c.content;
    }
}

}  // namespace
}  // namespace cm
