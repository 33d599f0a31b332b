/*
 * Builds a small red PNG in memory for tests that need a readable picture file.
 */
#include "tests/library/library_rig.h"

#include <QBuffer>
#include <QImage>

namespace cm::test {

QByteArray LibraryRig::tinyPng() {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}  // namespace cm::test
