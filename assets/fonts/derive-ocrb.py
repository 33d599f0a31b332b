# Derives Ocrb10n.ttf from Debian's fonts-ocr-b (OCRB.otf) with fontforge:
#   fontforge -script assets/fonts/derive-ocrb.py /usr/share/fonts/opentype/ocr-b/OCRB.otf assets/fonts/Ocrb10n.ttf
# The family is renamed to the name the digit font lists select.
import sys
import fontforge

src, dst = sys.argv[1], sys.argv[2]
font = fontforge.open(src)
font.familyname = "OCR-B 10 BT"
font.fullname = "OCR-B 10 Pitch BT"
font.fontname = "OCR-B10PitchBT-Regular"
# Rewrite the name table whole: appending would keep the old family beside the new one.
names = []
for lang, key, value in font.sfnt_names:
    if key == "Family" or key == "Preferred Family" or key == "WWS Family":
        value = "OCR-B 10 BT"
    elif key == "Fullname":
        value = "OCR-B 10 Pitch BT"
    elif key == "PostScriptName":
        value = "OCR-B10PitchBT-Regular"
    elif key == "SubFamily" or key == "Preferred Styles" or key == "WWS Subfamily":
        value = "Regular"
    elif key == "UniqueID":
        value = "OCR-B 10 Pitch BT (derived from OCR-B, fonts-ocr-b)"
    names.append((lang, key, value))
font.sfnt_names = tuple(names)
font.generate(dst)
