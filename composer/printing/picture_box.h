#pragma once
// The preview's page picture: shown centred at its own size, or stretched over the whole box.

#include <QImage>
#include <QWidget>

namespace cm {

class PictureBox final : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // Centred and unscaled: a picture larger than the box shows its middle part.
    void setCentredPicture(const QImage& picture);
    // Scaled to the box's size as it is now.
    void setStretchedPicture(const QImage& picture);
    void clearPicture();
    const QImage& shownPicture() const { return shown_; }
    bool stretched() const { return stretched_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage shown_;
    bool stretched_ = false;
};

}  // namespace cm
