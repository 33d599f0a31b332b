#pragma once
// "画板1": shows the visible preview surface's image pixel for pixel, so the symbol appears at
// its true size on a screen whose resolution the surface was made with.

#include <QImage>
#include <QWidget>

namespace cm {

class SymbolView final : public QWidget {
    Q_OBJECT
public:
    explicit SymbolView(QWidget* parent = nullptr);

    void showImage(const QImage& image);
    const QImage& image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};

}  // namespace cm
