/*
 * Reads a PDF's page count and page size from pdfinfo's text output, and renders a single page to
 * a grayscale image with pdftoppm. Both functions run their tool through toolOutput.
 */
#include "tests/support/pdf_info.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include "tests/support/tool_output.h"

namespace cm {

std::optional<PdfInfo> readPdfInfo(const QString& pdfPath) {
    const auto output = toolOutput(QStringLiteral("pdfinfo"), {pdfPath});
    if (!output) {
        return std::nullopt;
    }
    const QString text = QString::fromUtf8(*output);
    // Both fields are matched at line starts in pdfinfo's text. If either is missing, the result
    // is nullopt, which awaitNewPdf treats as a file not yet complete.
    const auto pages =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(text);
    const auto size = QRegularExpression(QStringLiteral("^Page size:\\s+([\\d.]+) x ([\\d.]+) pts"),
                                         QRegularExpression::MultilineOption)
                          .match(text);
    if (!pages.hasMatch() || !size.hasMatch()) {
        return std::nullopt;
    }
    // The size is in points; for example, "Page size: 612 x 792 pts" gives QSizeF(612, 792).
    return PdfInfo{pages.captured(1).toInt(),
                   QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble())};
}

QImage renderPdfPage(const QString& pdfPath, int page, int dpi) {
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    const QString number = QString::number(page);
    // -f and -l both set to page render only that page, and -singlefile drops the page-number
    // suffix, so the image lands at stem plus .pgm. If the tool fails, a null image is returned.
    if (!toolOutput(QStringLiteral("pdftoppm"),
                    {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi),
                     QStringLiteral("-f"), number, QStringLiteral("-l"), number,
                     QStringLiteral("-singlefile"), pdfPath, stem})) {
        return {};
    }
    return QImage(stem + QStringLiteral(".pgm"));
}

}  // namespace cm
