#pragma once
// The print job: a snapshot of the composed symbol and the codes to print. Printing reads only
// this, never the main window, while its window is open.

#include <QString>
#include <QStringList>
#include <vector>

#include "composer/platform/drawing/surface.h"
#include "composer/rendering/symbol_style.h"

namespace cm {

enum class LabelElementKind { Text = 6, Barcode = 8 };

// Single precision on purpose: positions are held as the job's floats and truncated when drawn.
struct LabelPoint {
    float x = 0;
    float y = 0;
};

// One drawn part of a label. Points are in units, relative to the label's top-left corner.
struct LabelElement {
    LabelElementKind kind = LabelElementKind::Barcode;
    // Barcode: top-left and bottom-right corner of the symbol rectangle. Text: its top-left
    // corner; the second point stays zero.
    LabelPoint first;
    LabelPoint second;
    Rgb colour = kBlack;

    // Text element.
    QString text;
    QString textFontName;
    int textFontSize = 0;  // points

    // Barcode element.
    BarcodeKind codeKind = BarcodeKind::Ean13;
    QString code;  // digits with the check digit (UPC-E: seven, without the leading "0")
    bool showDigits = true;
    QString digitFontName;
    int magnificationIndex = 4;  // 1..14 for 0.80 .. 2.00
    bool quietZoneMarkers = false;
};

struct PrintJob {
    float labelWidthMm = 0;
    float labelHeightMm = 0;
    // The barcode element first, then the top text, then the bottom text (texts only when set).
    std::vector<LabelElement> elements;
    bool initialBorder = false;
    // One full code per label; empty for a single-code job.
    QStringList codes;
};

// The process-wide job that the main window fills and the print window reads.
PrintJob& printJob();

// Replaces the label size, the elements and the border option from the last preview draw and
// the composition panel; leaves the codes unchanged.
void snapshotPrintJob(PrintJob& job, const SymbolLayout& layout, const SymbolStyle& style);
void snapshotPrintJob(const SymbolLayout& layout, const SymbolStyle& style);

// The barcode element, or nullptr when the job has none.
const LabelElement* barcodeElement(const PrintJob& job);
// The code label ordinal n (from 1) bears: entry n of the codes when there is one, else the
// barcode element's own code.
QString labelCode(const PrintJob& job, int ordinal);

}  // namespace cm
