#pragma once
// The carried OCR-B digit face: laid out in the run folder and made known to the program unless
// the system already has a file of that name among its fonts. Failures are silent; the digit
// font list then falls back to "Arial".

#include <QString>
#include <QStringList>

namespace cm {

inline const QString kDigitFontFileName = QStringLiteral("Ocrb10n.ttf");
inline const QString kDigitFontFamily = QStringLiteral("OCR-B 10 BT");
inline const QString kDigitFontResource = QStringLiteral(":/assets/fonts/Ocrb10n.ttf");

struct DigitFontSetup {
    bool written = false;     // the run folder's copy was missing and has been written
    bool registered = false;  // the program now knows the face from the run folder's copy
};

// The folders where the system keeps font files.
QStringList systemFontFolders();

// True when a file of the font's name lies in one of the folders or below.
bool fontFileInFolders(const QStringList& fontFolders);

DigitFontSetup setUpDigitFont(const QString& runFolder, const QStringList& fontFolders,
                              const QString& resource = kDigitFontResource);

// The carried font file's bytes.
QByteArray carriedDigitFont(const QString& resource = kDigitFontResource);

// Faces the composer names by their Windows names resolve to their metric twins elsewhere.
void installFontSubstitutions();

}  // namespace cm
