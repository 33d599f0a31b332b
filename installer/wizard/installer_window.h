#pragma once
// The full-screen background window: gradient, picture or colour, and the banner kept in its
// place whenever the window changes size.

#include <QWidget>

#include "installer/package/package_types.h"

class QLabel;

namespace inst {

class InstallerWindow final : public QWidget {
    Q_OBJECT
public:
    explicit InstallerWindow(const PackageHeader& header, QWidget* parent = nullptr);

    // -1 when no banner is shown.
    int bannerPosition() const { return bannerPosition_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void paintBackground();
    void placeBanner();

    const PackageHeader& header_;
    int bannerPosition_ = -1;
    QLabel* background_ = nullptr;
    QLabel* banner_ = nullptr;
    QLabel* measure_ = nullptr;
};

// Styles 1-3 of a package's skin: Qt's Fusion style with a palette of its own.
void applySkin(const PackageHeader& header);

}  // namespace inst
