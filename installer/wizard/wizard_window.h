#pragma once
// The wizard: welcome, agreement, readme, folder, ready, progress and result pages of one tab
// control, moved through by Next and Back; Next on the ready page installs.

#include <QDialog>
#include <memory>

#include "installer/install/installation.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTextEdit;

namespace inst {

class InstallerDialogs;

struct WizardPorts {
    InstallerPlatform& platform;
    SetupLibrary& setup;
    InstallerDialogs& dialogs;
    InstallerFolders folders;
};

class WizardWindow final : public QDialog {
    Q_OBJECT
public:
    // backgroundHidden: the wizard stands alone and can be minimised.
    WizardWindow(const LoadedPackage& package, WizardPorts ports, bool backgroundHidden,
                 QWidget* parent = nullptr);
    ~WizardWindow() override;

    int currentPage() const;
    bool installed() const { return installed_; }
    // The title last drawn in the heading.
    const QString& headingTitle() const { return headingTitle_; }
    // True when the installation failed and the installer must end.
    bool failed() const { return failed_; }

    // "You really want to quit?" unless the installation has finished; true = quit.
    bool confirmQuit();

signals:
    // The wizard has closed, after the finishing actions when installed.
    void ended();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void buildPages();
    void buildAgreementPages();
    void buildFolderPages();
    void buildProgressPages();
    void buildFrame();
    QLabel* label(QWidget* parent, const QString& name, const QString& text, QRect geometry);

    void move(int direction);
    void showPage(int page);
    void nextClicked();
    void backClicked();
    void cancelClicked();
    void browseClicked();
    void install();
    void showHeading(bool shown);
    void drawHeading(const QString& title);
    void updateButtons();
    void closeForGood();

    const LoadedPackage& package_;
    WizardPorts ports_;
    std::unique_ptr<Installation> installation_;
    bool copying_ = false;
    bool stopRequested_ = false;
    bool installed_ = false;
    bool failed_ = false;
    bool closing_ = false;
    bool ended_ = false;
    QString headingTitle_;

    QTabWidget* tabs_ = nullptr;
    QLabel* heading_ = nullptr;
    QLabel* headingCaption_ = nullptr;
    QFrame* rule_ = nullptr;
    QRadioButton* accept_ = nullptr;
    QRadioButton* refuse_ = nullptr;
    QLineEdit* folder_ = nullptr;
    QLabel* fileName_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QCheckBox* runAfterExit_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace inst
