#pragma once
// The start-up picture: closes by itself after four seconds or on a left click.

#include <QDialog>

class QLabel;
class QTimer;

namespace cm {

struct MakerInfo;

class SplashWindow final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kCloseAfterMs = 4000;

    explicit SplashWindow(const MakerInfo& maker, QWidget* parent = nullptr);

    QTimer& closeTimer() { return *timer_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QLabel* picture_ = nullptr;
    QTimer* timer_ = nullptr;
};

}  // namespace cm
