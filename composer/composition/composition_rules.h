#pragma once
// The composition panel's rules as plain functions, apart from its widgets.

#include <QString>
#include <QStringList>
#include <optional>

#include "composer/composition/check_digit_text.h"
#include "composer/platform/system/digit_font.h"

namespace cm {

inline const QString kDigitFontFallback = QStringLiteral("Arial");
inline const QString kTextFont = QStringLiteral("宋体");

// The millimetres shown in "条码高编辑框" for a magnification's default bar height.
QString barHeightText(int index);

// The custom bar height in units for the typed millimetres; nullopt outside 8..50 mm.
std::optional<int> customBarHeightFromText(const QString& text);

// The installed families, plus the two default faces under the names the lists select when the
// system only knows them through a substitution.
QStringList fontListItems(const QStringList& families);
// "OCR-B 10 BT" when the list has it, else "Arial".
QString digitFontChoice(const QStringList& items);

}  // namespace cm
