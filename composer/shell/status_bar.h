#pragma once
// "状态条1": four parts side by side: printer icon, default printer, calendar icon, date.

#include <QStatusBar>
#include <array>

class QLabel;

namespace cm {

class PanelStatusBar final : public QStatusBar {
    Q_OBJECT
public:
    static constexpr int kPartCount = 4;

    explicit PanelStatusBar(QWidget* parent = nullptr);

    void setPartText(int part, const QString& text);
    QString partText(int part) const;

private:
    std::array<QLabel*, kPartCount> parts_{};
};

}  // namespace cm
