#pragma once
// The product pictures in the data folder's "pic" folder. Every name is checked by picturePath,
// so a barcode text never writes, deletes or matches a file outside the folder.

#include <QString>

#include "composer/library/data_folder.h"

namespace cm {

// The picture name for a code and a chosen file: the code followed by the extension of the
// chosen file's name (its last "." to the end; none when the name has no dot).
QString pictureNameFor(const QString& code, const QString& chosenFile);

// Copies the chosen file whole into the picture folder under the name. False when the name is
// no plain file name or the copy failed; an earlier picture of that name then stays.
bool copyPicture(const DataFolder& folder, const QString& chosenFile, const QString& name);

// Deletes the named picture when it is a file (a link is removed, never followed).
bool removePicture(const DataFolder& folder, const QString& name);

// Empties the picture folder and makes it again, when a file can be written into it; false
// (everything kept) when it cannot. Links inside the folder are removed, never followed; a link
// in place of the folder itself is removed and a real folder made.
bool clearPictureFolder(const DataFolder& folder);

}  // namespace cm
