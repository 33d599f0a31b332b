#pragma once
// The composed code as a true-size symbol on the main window's preview.
//
// How the main window uses it: keep one PreviewCanvas sized like the preview widget (画板1) and
// one SymbolLayout; on "预览条码" and on every option change while layout.symbolShown, fill a
// SymbolStyle from the panel's controls and call drawSymbolPreview. Then show
// canvas.visible().image() in the widget, and put the returned text into 尺寸标签 (when nothing
// is returned the label keeps its text). Saving and printing read layout.picture and the rest of
// the layout only while layout.symbolShown is true.

#include <QString>
#include <optional>

#include "composer/platform/ui/dialogs.h"
#include "composer/rendering/preview_canvas.h"
#include "composer/rendering/symbol_style.h"

class QWidget;

namespace cm {

inline const QString kMissingDigitsMessage = QStringLiteral("字符数字没有输入或没有输入完整！");

// The symbol with its texts drawn afresh, and its box as the layout's BMP picture at the print
// resolution; the visible preview is left alone. The style must have its check
// digit. For pictures without a preview on screen (a command-line run).
void drawSymbolPicture(const SymbolStyle& style, PreviewCanvas& canvas, SymbolLayout& layout);

// Clears the surfaces; without a check digit tells the user and leaves the preview blank with
// symbolShown false. Otherwise draws the symbol, shows it with its frame on the visible
// preview, replaces the whole layout with its BMP picture, and returns the print size text.
std::optional<QString> drawSymbolPreview(const SymbolStyle& style, PreviewCanvas& canvas,
                                         SymbolLayout& layout, Dialogs& dialogs, QWidget* parent);

}  // namespace cm
