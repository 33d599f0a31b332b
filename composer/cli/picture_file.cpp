/*
 * Maps file extensions and format names to PictureFormat, and writes the composer's last picture
 * in that format. One table, kFormats, serves both the lookup by name and pictureExtension's
 * reverse lookup. BMP and PNG bytes go through writeWhole. PDF is drawn by writePdf onto a page
 * sized from the symbol box.
 */
#include "composer/cli/picture_file.h"

#include <QFileInfo>
#include <array>

#include "composer/cli/cli_failure.h"
#include "composer/cli/symbol_composer.h"
#include "composer/platform/drawing/palette_picture.h"
#include "composer/platform/drawing/printer_surface.h"
#include "composer/platform/drawing/surface.h"
#include "composer/platform/files/atomic_file.h"

namespace cm {

namespace {

struct FormatName {
    PictureFormat format;
    const char* extension;
};

// The same extension strings are used for matching names and for naming output files.
constexpr std::array<FormatName, 3> kFormats{{
    {PictureFormat::Bmp, "bmp"},
    {PictureFormat::Png, "png"},
    {PictureFormat::Pdf, "pdf"},
}};

// The comparison ignores case, so "PNG" and "png" both match. An empty or unknown name gives
// nullopt, and each caller turns that into its own refusal.
std::optional<PictureFormat> formatNamed(const QString& name) {
    for (const FormatName& f : kFormats) {
        if (name.compare(QLatin1String(f.extension), Qt::CaseInsensitive) == 0) {
            return f.format;
        }
    }
    return std::nullopt;
}

// A run writes thousands of pictures: each is renamed into place whole, without waiting for the
// disk after every one.
void writeWhole(const QString& path, const QByteArray& bytes) {
    QString error;
    // With Sync::None the file is still renamed into place whole, but the disk is not flushed
    // after each picture.
    if (!writeFileAtomically(path, bytes, &error, AtomicFile::Sync::None)) {
        fail(QStringLiteral("cannot write %1: %2").arg(path, error));
    }
}

// Tenths of a millimetre, rounded up so the page holds the whole box.
int paperTenths(long long units) { return static_cast<int>((units + 9) / 10); }

void writePdf(const QString& path, const SymbolComposer& composer) {
    const UnitRect& box = composer.layout().box;
    // The box width and height are whole units. paperTenths rounds them up to tenths: a width of
    // 253 gives (253 + 9) / 10 = 26.
    const auto width = static_cast<long long>(box.right - box.left);
    const auto height = static_cast<long long>(box.bottom - box.top);
    PrinterSurface pdf(path);
    if (!pdf.startPrint(paperTenths(width), paperTenths(height), PageOrientation::Portrait)) {
        fail(QStringLiteral("cannot write %1").arg(path));
    }
    // The picture is drawn at the origin across the full box, filling the page.
    pdf.drawPicture(composer.picture(), 0, 0, static_cast<int>(width), static_cast<int>(height));
    if (!pdf.endPrint()) {
        fail(QStringLiteral("cannot write %1").arg(path));
    }
}

}  // namespace

PictureFormat pictureFormatOfPath(const QString& path) {
    // QFileInfo::suffix takes only the last suffix, so "a.tar.PNG" yields "PNG" and is written as
    // PNG.
    const std::optional<PictureFormat> format = formatNamed(QFileInfo(path).suffix());
    if (!format) {
        refuse(QStringLiteral("%1 does not end in .bmp, .png or .pdf").arg(path));
    }
    return *format;
}

PictureFormat pictureFormatArgument(const QString& name) {
    const std::optional<PictureFormat> format = formatNamed(name);
    if (!format) {
        refuse(QStringLiteral("picture format %1 is not bmp, png or pdf").arg(name));
    }
    return *format;
}

// Returns an empty string for a format that is not in kFormats.
QString pictureExtension(PictureFormat format) {
    for (const FormatName& f : kFormats) {
        if (f.format == format) {
            return QLatin1String(f.extension);
        }
    }
    return {};
}

void writePicture(const QString& path, PictureFormat format, const SymbolComposer& composer) {
    switch (format) {
        case PictureFormat::Bmp:
            // The BMP is written from the layout's stored bytes, not re-encoded from the picture.
            writeWhole(path, composer.layout().picture);
            break;
        case PictureFormat::Png:
            // The same palette as the BMP: a picture of ink on white is one bit a pixel.
            writeWhole(path, palettePicture(composer.picture(), "PNG"));
            break;
        case PictureFormat::Pdf:
            writePdf(path, composer);
            break;
    }
}

}  // namespace cm
