// Every saved picture must scan as the composed code: decoded by zbarimg, an independent reader.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <map>

#include "composer/rendering/symbol_preview.h"
#include "composer/symbology/barcode_kind.h"
#include "tests/support/scripted_dialogs.h"

namespace cm {
namespace {

// Pairs a kind and its digits, without the check digit, with the exact "TYPE:data" string
// decodeAll must report for its picture, check digit included.
struct KindCode {
    BarcodeKind kind;
    const char* digits;
    const char* decoded;  // as zbar reports it; UPC-E with its implied leading 0
};

// Codes rich in the digits whose bars are corrected (1, 2, 7, 8).
constexpr KindCode kCodes[] = {
    {BarcodeKind::Ean13, "690123456789", "EAN-13:6901234567892"},
    {BarcodeKind::Ean13, "178212871281", "EAN-13:1782128712810"},
    {BarcodeKind::Ean8, "6901234", "EAN-8:69012341"},
    {BarcodeKind::Ean8, "1287218", "EAN-8:12872183"},
    {BarcodeKind::UpcA, "03600029145", "UPC-A:036000291452"},
    {BarcodeKind::UpcA, "82171228712", "UPC-A:821712287127"},
    {BarcodeKind::UpcE, "123456", "UPC-E:01234565"},
    {BarcodeKind::UpcE, "127812", "UPC-E:01278129"},
    {BarcodeKind::UpcE, "123450", "UPC-E:01234505"},  // each way of standing for a UPC-A code
    {BarcodeKind::UpcE, "123453", "UPC-E:01234531"},
    {BarcodeKind::UpcE, "123454", "UPC-E:01234543"},
    {BarcodeKind::UpcE, "100045", "UPC-E:01000450"},
};

// One set of drawing options applied to every code and magnification; an empty barHeight keeps the
// kind's default bar height.
struct Variant {
    const char* what;
    bool showDigits;
    bool markers;
    bool texts;
    std::optional<int> barHeight;
};

// 800 units is the shortest custom bar height exercised here.
constexpr Variant kVariants[] = {
    {"digits, markers and texts", true, true, true, std::nullopt},
    {"bars only", false, false, false, std::nullopt},
    {"shortest bars allowed (8 mm)", true, false, false, 800},
};

// What zbarimg reads in each file, as "TYPE:data", from one run over all the files. It reads
// along every fourth pixel row, as a line scanner would, not down the columns.
std::map<QString, QString> decodeAll(const QString& zbarimg, const QStringList& files) {
    // A single zbarimg run decodes every file. XML output gives each file's results under its own
    // source element. The -S options turn on the UPC-A and UPC-E decoders and set the scan
    // densities.
    QProcess process;
    process.start(zbarimg, QStringList{"--nodbus", "--xml", "-Supca.enable", "-Supce.enable",
                                       "-Sx-density=0", "-Sy-density=4"} +
                               files);
    // No timeout: the test waits as long as zbarimg runs, and reads its output only after it
    // exits.
    process.waitForFinished(-1);
    std::map<QString, QString> decoded;
    // Element order carries state. A source element sets the current file, a symbol element sets
    // the current type, and each data element adds "type:text" to that file's entry.
    QXmlStreamReader xml(process.readAllStandardOutput());
    QString source;
    QString type;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == u"source") {
            source = xml.attributes().value("href").toString();
        } else if (xml.name() == u"symbol") {
            type = xml.attributes().value("type").toString();
        } else if (xml.name() == u"data") {
            // Appending means a file read as more than one symbol gives a joined string that
            // cannot equal the single expected code.
            decoded[source] += type + ':' + xml.readElementText();
        }
    }
    // Files in which nothing was found have no entry in the map.
    return decoded;
}

// Covers 12 codes, 3 variants, every magnification and 2 resolutions, all decoded in one zbarimg
// call at the end.
TEST(ScannablePictures, EveryKindMagnificationAndOptionDecodes) {
    const QString zbarimg = QStandardPaths::findExecutable("zbarimg");
    if (zbarimg.isEmpty()) {
        GTEST_SKIP() << "zbarimg is not installed: the pictures cannot be decoded here";
    }
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ScriptedDialogs dialogs;
    struct Expected {
        QString file;
        std::string decoded;
        const char* what;
        int magnification;
        int dpi;
    };
    std::vector<Expected> expected;
    // 200 dpi is the coarsest print resolution in use: modules of 2 to 5 pixels.
    for (const int dpi : {200, 600}) {
        // One canvas per print resolution, shared by every picture drawn at that resolution.
        PreviewCanvas canvas(440, 374, 96, dpi);
        for (const auto& code : kCodes) {
            for (const auto& variant : kVariants) {
                for (int mag = 0; mag < kMagnificationCount; ++mag) {
                    SymbolStyle style;
                    style.kind = code.kind;
                    style.digits = QString::fromLatin1(code.digits);
                    style.checkDigit = QString::number(checkDigit(code.kind, code.digits));
                    style.magnificationIndex = mag;
                    style.showDigits = variant.showDigits;
                    style.quietZoneMarkers = variant.markers;
                    style.customBarHeight = variant.barHeight;
                    if (variant.texts) {
                        style.topText = QStringLiteral("顶部文字 Top");
                        style.bottomText = QStringLiteral("底部文字 Bottom");
                    }
                    SymbolLayout layout;
                    // Every drawing must succeed. Its BMP bytes are saved under the picture's
                    // index, so each file name is unique and maps back to one expected entry.
                    ASSERT_TRUE(drawSymbolPreview(style, canvas, layout, dialogs, nullptr));
                    const QString file = folder.filePath(QString::number(expected.size()) + ".bmp");
                    QFile out(file);
                    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
                    out.write(layout.picture);
                    expected.push_back({file, code.decoded, variant.what, mag, dpi});
                }
            }
        }
    }
    QStringList files;
    for (const auto& picture : expected) {
        files << picture.file;
    }
    const auto decoded = decodeAll(zbarimg, files);
    for (const auto& picture : expected) {
        const auto found = decoded.find(picture.file);
        // A picture that zbarimg could not read compares as an empty string, so the failure shows
        // the expected code with the case's options.
        EXPECT_EQ(found == decoded.end() ? std::string() : found->second.toStdString(),
                  picture.decoded)
            << picture.what << ", magnification " << picture.magnification << ", " << picture.dpi
            << " dpi";
    }
    // No drawing raised a dialog message.
    EXPECT_TRUE(dialogs.messages().empty());
}

}  // namespace
}  // namespace cm
