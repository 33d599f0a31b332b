#pragma once
// The heading of a wizard page: the heading picture stretched over the canvas and the title
// right-aligned twice, a grey shadow and a green face one pixel up and left.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace inst {

inline constexpr int kHeadingWidth = 493;
inline constexpr int kHeadingHeight = 70;

QImage drawPageHeading(const QByteArray& headingPicture, const QString& title);

}  // namespace inst
