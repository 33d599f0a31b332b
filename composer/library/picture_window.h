#pragma once
// "放大图片": a product picture at its own size in a window of that size, centred on the screen.
// A picture larger than the screen is scaled down to fit it, keeping its proportions; the caption
// still gives the picture's true size.

#include <QDialog>
#include <QImage>

class QLabel;

namespace cm {

// The window size for a picture on a screen of the given size.
QSize pictureWindowSize(const QSize& picture, const QSize& screen);

class PictureWindow final : public QDialog {
    Q_OBJECT
public:
    // The picture must not be null.
    explicit PictureWindow(const QImage& picture, QWidget* parent = nullptr);

private:
    QLabel* board_ = nullptr;  // 画板1
};

}  // namespace cm
