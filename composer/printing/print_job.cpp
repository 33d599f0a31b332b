/*
 * Builds and reads the shared print job. snapshotPrintJob clears the element list and rebuilds it
 * from the preview's layout and the composition style, with the barcode first and the texts after
 * it. labelCode picks one label's code from the codes list, or falls back to that barcode
 * element's code.
 */
#include "composer/printing/print_job.h"

namespace cm {

namespace {

LabelElement textElement(const QString& text, const QPointF& anchor, const SymbolLayout& layout,
                         const SymbolStyle& style) {
    LabelElement element;
    element.kind = LabelElementKind::Text;
    element.first = {static_cast<float>(anchor.x()), static_cast<float>(anchor.y())};
    element.text = text;
    element.textFontName = style.textFont;
    element.textFontSize = layout.textFontSize;
    element.colour = style.colour;
    return element;
}

}  // namespace

PrintJob& printJob() {
    static PrintJob job;
    return job;
}

void snapshotPrintJob(PrintJob& job, const SymbolLayout& layout, const SymbolStyle& style) {
    job.elements.clear();
    // The box is divided by 100 to give mm, the same 100 units per mm that the sheet layout
    // multiplies by.
    job.labelWidthMm = static_cast<float>((layout.box.right - layout.box.left) / 100);
    job.labelHeightMm = static_cast<float>((layout.box.bottom - layout.box.top) / 100);

    LabelElement symbol;
    symbol.kind = LabelElementKind::Barcode;
    symbol.codeKind = style.kind;
    symbol.code = style.digits + style.checkDigit;
    symbol.colour = style.colour;
    symbol.showDigits = style.showDigits;
    symbol.digitFontName = style.digitFont;
    // The style's index counts from 0 and the element's from 1, so style index 3 becomes 4.
    symbol.magnificationIndex = style.magnificationIndex + 1;
    symbol.quietZoneMarkers = style.quietZoneMarkers;
    symbol.first = {static_cast<float>(layout.symbolRect.left),
                    static_cast<float>(layout.symbolRect.top)};
    symbol.second = {static_cast<float>(layout.symbolRect.right),
                     static_cast<float>(layout.symbolRect.bottom)};
    job.elements.push_back(symbol);

    // An empty text adds no element, so the job holds one to three elements and only the barcode's
    // position in the list is fixed.
    if (!style.topText.isEmpty()) {
        job.elements.push_back(textElement(style.topText, layout.topTextAnchor, layout, style));
    }
    if (!style.bottomText.isEmpty()) {
        job.elements.push_back(
            textElement(style.bottomText, layout.bottomTextAnchor, layout, style));
    }
    job.initialBorder = style.showBorder;
}

void snapshotPrintJob(const SymbolLayout& layout, const SymbolStyle& style) {
    snapshotPrintJob(printJob(), layout, style);
}

const LabelElement* barcodeElement(const PrintJob& job) {
    for (const LabelElement& element : job.elements) {
        if (element.kind == LabelElementKind::Barcode) {
            return &element;
        }
    }
    return nullptr;
}

// An ordinal of 0 or below, or past the end of the list, falls back to the barcode's own code.
// With an empty codes list every ordinal does. A job without a barcode element gives an empty
// string.
QString labelCode(const PrintJob& job, int ordinal) {
    if (ordinal >= 1 && ordinal <= job.codes.size()) {
        return job.codes.at(ordinal - 1);
    }
    const LabelElement* symbol = barcodeElement(job);
    return symbol ? symbol->code : QString();
}

}  // namespace cm
