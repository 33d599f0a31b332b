#include "tests/support/pdf_info.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace cm {

namespace {

std::optional<QByteArray> runTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        return std::nullopt;
    }
    return process.readAllStandardOutput();
}

}  // namespace

std::optional<PdfInfo> readPdfInfo(const QString& pdfPath) {
    const auto output = runTool(QStringLiteral("pdfinfo"), {pdfPath});
    if (!output) {
        return std::nullopt;
    }
    const QString text = QString::fromUtf8(*output);
    const auto pages =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(text);
    const auto size = QRegularExpression(QStringLiteral("^Page size:\\s+([\\d.]+) x ([\\d.]+) pts"),
                                         QRegularExpression::MultilineOption)
                          .match(text);
    if (!pages.hasMatch() || !size.hasMatch()) {
        return std::nullopt;
    }
    return PdfInfo{pages.captured(1).toInt(),
                   QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble())};
}

QImage renderPdfPage(const QString& pdfPath, int page, int dpi) {
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    const QString number = QString::number(page);
    if (!runTool(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi),
                  QStringLiteral("-f"), number, QStringLiteral("-l"), number,
                  QStringLiteral("-singlefile"), pdfPath, stem})) {
        return {};
    }
    return QImage(stem + QStringLiteral(".pgm"));
}

}  // namespace cm
