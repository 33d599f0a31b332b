/*
 * Support code for print-window tests. It builds valid EAN-13 codes, turns them into a PrintJob by
 * drawing a framed symbol and snapshotting the layout, and gives the rig a printer factory that
 * writes numbered PDF files. decodeLabels renders one PDF page, cuts out each label, runs zbarimg
 * over the pieces and returns the decoded text in label order.
 */
#include "tests/printing/print_window_rig.h"

#include <QDir>
#include <QImageReader>
#include <QProcess>
#include <QTransform>
#include <QXmlStreamReader>
#include <map>

#include "composer/platform/drawing/image_surface.h"
#include "composer/platform/drawing/surface.h"
#include "composer/rendering/framed_symbol.h"
#include "composer/symbology/barcode_kind.h"
#include "tests/support/pdf_info.h"

namespace cm::test {

// Twelve digits, "69012345" plus the zero-padded index, get a computed check digit. For example,
// index 7 gives "690123450007" followed by its check digit.
QStringList ean13Codes(int count) {
    QStringList codes;
    for (int i = 0; i < count; ++i) {
        const std::string digits =
            QStringLiteral("69012345%1").arg(i, 4, 10, QLatin1Char('0')).toStdString();
        codes << QString::fromStdString(digits) +
                     QString::number(checkDigit(BarcodeKind::Ean13, digits));
    }
    return codes;
}

PrintJob symbolJob(const QStringList& codes, int magnificationIndex) {
    SymbolStyle style;
    style.kind = BarcodeKind::Ean13;
    // The style needs digits even for a job with no codes, so the first generated code stands in
    // while job.codes stays empty. left(12) and right(1) split a 13-digit code into digits and
    // check digit.
    const QString first = codes.isEmpty() ? ean13Codes(1).front() : codes.front();
    style.digits = first.left(12);
    style.checkDigit = first.right(1);
    style.magnificationIndex = magnificationIndex;
    ImageSurface board(900, 600, 96);
    board.clear();
    SymbolLayout layout;
    // drawFramedSymbol fills the layout that snapshotPrintJob copies, so the job reflects a real
    // drawing.
    drawFramedSymbol(board, style, layout);
    PrintJob job;
    snapshotPrintJob(job, layout, style);
    job.codes = codes;
    return job;
}

// The lambda captures this, so the rig must outlive the factory. Each printer it makes gets the
// next file name, job1.pdf, job2.pdf and so on, from the list's size before appending. With
// noPrinter set it returns null and records no file.
PrinterFactory PrintWindowRig::pdfPrinter() {
    return [this]() -> std::unique_ptr<PrintTarget> {
        if (noPrinter) {
            return nullptr;
        }
        pdfs << folder.filePath(QStringLiteral("job%1.pdf").arg(pdfs.size() + 1));
        return pdfFileTarget(pdfs.back());
    };
}

std::unique_ptr<LabelPrintWindow> PrintWindowRig::open(PrintJob& job) {
    return std::make_unique<LabelPrintWindow>(job, services, pdfPrinter());
}

QStringList decodeLabels(const QString& pdf, int page, const std::vector<QRectF>& labels,
                         int quarterTurns) {
    constexpr int kDpi = 600;
    // An A4 page at 600 dpi is beyond Qt's default image allocation limit of 128 MB.
    QImageReader::setAllocationLimit(1024);
    // The page is rotated by 90 degrees per quarter turn before cropping, so label rectangles are
    // given in the turned frame.
    const QImage sheet =
        renderPdfPage(pdf, page, kDpi).transformed(QTransform().rotate(90.0 * quarterTurns));
    // A page that fails to render yields an empty list, not one empty text per label.
    if (sheet.isNull()) {
        return {};
    }
    QTemporaryDir dir;
    QStringList files;
    // Label rectangles are in hundredths of a millimetre, 2540 to the inch. For example, 100 units
    // (1 mm) becomes 600 * 100 / 2540 ≈ 23.6 pixels, truncated when converted to int.
    const double pixelsPerUnit = kDpi / 2540.0;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // A millimetre around the label: inside the gap, clear of the neighbours.
        const QRectF around = labels[i].adjusted(-100, -100, 100, 100);
        const QRect pixels(int(around.left() * pixelsPerUnit), int(around.top() * pixelsPerUnit),
                           int(around.width() * pixelsPerUnit),
                           int(around.height() * pixelsPerUnit));
        files << dir.filePath(QStringLiteral("label%1.png").arg(i));
        sheet.copy(pixels).save(files.back());
    }
    QProcess zbar;
    // The UPC-A and UPC-E settings make those symbologies readable as well. waitForFinished(-1)
    // waits with no timeout.
    zbar.start(QStringLiteral("zbarimg"),
               QStringList{"--nodbus", "--xml", "-Supca.enable", "-Supce.enable"} + files);
    zbar.waitForFinished(-1);
    std::map<QString, QString> decoded;
    QXmlStreamReader xml(zbar.readAllStandardOutput());
    QString source;
    // zbarimg's XML gives a source element per file with its href, then a data element per symbol
    // found. Each data element is credited to the latest source, and several symbols in one file
    // are joined.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == u"source") {
            source = xml.attributes().value("href").toString();
        } else if (xml.name() == u"data") {
            decoded[source] += xml.readElementText();
        }
    }
    QStringList out;
    for (const QString& file : files) {
        // The map's operator[] yields an empty text for a file with nothing decoded, and iterating
        // over files keeps the caller's label order. This relies on href matching the path passed
        // in.
        out << decoded[file];
    }
    return out;
}

}  // namespace cm::test
