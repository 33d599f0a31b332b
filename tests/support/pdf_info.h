#pragma once
// Page count and first-page size of a PDF, read with poppler's pdfinfo, and a page rendered to an
// image with pdftoppm: outside readers for what the printer surface wrote.

#include <QImage>
#include <QSizeF>
#include <QString>
#include <optional>

namespace cm {

struct PdfInfo {
    int pages = 0;
    QSizeF pageSizePoints;  // of the first page
};

// nullopt when the tool is missing or the file is not a readable PDF.
std::optional<PdfInfo> readPdfInfo(const QString& pdfPath);

// The page (from 1) rendered in grey at the given resolution; null when it could not be rendered.
QImage renderPdfPage(const QString& pdfPath, int page, int dpi);

}  // namespace cm
