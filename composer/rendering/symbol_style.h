#pragma once
// What the composition panel holds (SymbolStyle) and what the last preview draw left
// (SymbolLayout). Lengths in drawing units of 0.01 mm.

#include <QByteArray>
#include <QPointF>
#include <QString>
#include <optional>

#include "composer/platform/drawing/surface.h"
#include "composer/symbology/barcode_kind.h"

namespace cm {

inline constexpr int kMagnificationCount = 14;

struct SymbolStyle {
    BarcodeKind kind = BarcodeKind::Ean13;
    QString digits;                      // typed digits, without the check digit
    QString checkDigit;                  // empty while the digits are incomplete
    int magnificationIndex = 3;          // 0..13 for 0.80 .. 2.00; 3 is 1.00
    std::optional<int> customBarHeight;  // units; set by "应用", cleared by a magnification change
    QString digitFont = QStringLiteral("OCR-B 10 BT");
    Rgb colour = kBlack;
    bool showDigits = true;
    bool quietZoneMarkers = false;
    QString topText;
    QString bottomText;
    QString textFont = QStringLiteral("宋体");
    bool showBorder = false;  // read by printing only
};

struct UnitRect {
    double left = 0, top = 0, right = 0, bottom = 0;
};

struct SymbolLayout {
    bool symbolShown = false;
    int magnificationIndex = 3;
    BarcodeKind kind = BarcodeKind::Ean13;
    double moduleWidth = 0;  // X
    int digitFontSize = 0;   // S, points
    int barHeight = 0;       // H
    UnitRect box;            // L, T, R, B of everything drawn, grown for the texts
    UnitRect symbolRect;     // nominal symbol area, relative to the box's top-left corner
    QPointF topTextAnchor;   // relative to the box's top-left corner
    QPointF bottomTextAnchor;
    int textFontSize = 0;  // points
    QByteArray picture;    // BMP bytes of the symbol box
};

}  // namespace cm
