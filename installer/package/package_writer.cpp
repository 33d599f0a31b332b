/*
 * Serialises headers and whole packages in the field order readPackageHeader and PayloadReader
 * expect. Out appends little-endian integers, length-prefixed blobs and GBK texts to one growing
 * buffer.
 */
#include "installer/package/package_writer.h"

#include <QtEndian>

#include "installer/text/gbk_codec.h"

namespace inst {

namespace {

class Out {
public:
    void integer(qint32 v) {
        char bytes[4];
        qToLittleEndian(v, bytes);
        data_.append(bytes, 4);
    }
    void flag(bool v) { integer(v ? 1 : 0); }
    // A colour is stored as the same 32 bits, reinterpreted as signed.
    void colour(quint32 v) { integer(qint32(v)); }
    void blob(const QByteArray& b) {
        // The length is written as qint32, the form readBlob reads back.
        integer(qint32(b.size()));
        data_.append(b);
    }
    void btext(const QString& t) { blob(encodeGbk(t)); }
    // It is NUL-terminated instead of length-prefixed, because shortcut names and targets are read
    // with readZText.
    void ztext(const QString& t) {
        data_.append(encodeGbk(t));
        data_.append('\0');
    }
    QByteArray& data() { return data_; }

private:
    QByteArray data_;
};

void writeHeader(Out& out, const PackageHeader& h) {
    out.integer(kPackageMagic);
    out.integer(h.version);
    out.btext(h.productName);
    out.btext(h.readmeText);
    out.btext(h.agreementText);
    out.flag(h.gradientOn);
    out.integer(h.gradientMode);
    out.colour(h.gradientColour1);
    out.colour(h.gradientColour2);
    out.colour(h.gradientColour3);
    out.flag(h.backgroundPictureOn);
    out.blob(h.backgroundPicture);
    out.flag(h.backgroundColourOn);
    out.colour(h.backgroundColour);
    out.flag(h.captionOn);
    out.blob(h.bannerPicture);
    out.integer(h.bannerPosition);
    out.flag(h.wizardOnly);
    out.blob(h.sidePicture);
    out.blob(h.headingPicture);
    out.flag(h.skinOn);
    out.integer(h.skinStyle);
    // These version gates mirror the ones in readPackageHeader; the reader depends on them to find
    // every later field.
    if (h.version >= 4) {
        out.flag(h.groupMainShortcut);
    }
    if (h.version >= 3) {
        // The count is written before the entries, because the reader checks it against the bytes
        // left.
        out.integer(qint32(h.shortcuts.size()));
        for (const ShortcutEntry& s : h.shortcuts) {
            out.ztext(s.name);
            out.ztext(s.target);
            out.integer(s.kind);
        }
    }
    out.btext(h.defaultDirectory);
    out.flag(h.underProgramFiles);
    out.flag(h.registerUninstall);
    out.flag(h.programGroup);
    out.flag(h.desktopShortcut);
    out.flag(h.offerRunAfterExit);
}

}  // namespace

QByteArray writePackageHeader(const PackageHeader& header) {
    Out out;
    writeHeader(out, header);
    return out.data();
}

QByteArray writePackage(const PackageContents& contents) {
    Out out;
    writeHeader(out, contents.header);
    out.integer(qint32(contents.files.size()));
    for (const FileEntry& f : contents.files) {
        out.integer(f.kind);
        out.btext(f.name);
        out.btext(f.info);
        // The size is written as given, not taken from the content. The reader reads exactly size
        // bytes, so for size >= 0 it must equal content.size(). A negative size writes no content.
        out.integer(f.size);
        if (f.size >= 0) {
            out.data().append(f.content);
        }
    }
    out.integer(qint32(contents.tree.size()));
    for (const TreeEntry& t : contents.tree) {
        out.integer(t.parent);
        out.integer(t.kind);
        out.btext(t.name);
        // Folders carry no content, matching readTree.
        if (!t.isFolder()) {
            out.blob(t.content);
        }
    }
    return out.data();
}

}  // namespace inst
