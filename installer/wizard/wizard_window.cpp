/*
 * Runs a fixed-size installer dialog with seven pages stacked in one tab widget whose tab bar is
 * hidden, so only Back, Next and Cancel change pages. The constructor builds the pages and then
 * the frame (heading, rule, buttons), and proposes a folder. Next on the ready page calls
 * install(), which runs the Installation synchronously. During that run, hooks update the progress
 * widgets and pump events, so a Cancel click or a close request only sets stopRequested_ and is
 * answered from inside the run. All ways of closing end in closeEvent, which asks for confirmation
 * unless closing_ is set, runs the finishing step once and emits ended().
 */
#include "installer/wizard/wizard_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

#include "installer/install/install_folder.h"
#include "installer/install/installer_platform.h"
#include "installer/install/setup_library.h"
#include "installer/package/installer_texts.h"
#include "installer/ui/installer_dialogs.h"
#include "installer/wizard/page_heading.h"
#include "installer/wizard/wizard_navigation.h"
#include "installer/wizard/wizard_texts.h"

namespace inst {

namespace {

// At 526 by 381, the tabs fill the top 320 pixels, and the buttons sit at y = 381 - 44 = 337,
// ending at 365, below the tabs.
constexpr int kWidth = 526;
constexpr int kHeight = 381;
constexpr int kTabsHeight = 320;
// Room kept free at the top of pages 1-6 for the heading.
constexpr int kTop = 78;

// setPlainText shows the package's agreement and readme as literal text with no rich-text
// interpretation, and read-only keeps the user from editing them.
QTextEdit* textBox(QWidget* parent, const QString& name, const QString& text, QRect geometry) {
    auto* edit = new QTextEdit(parent);
    edit->setObjectName(name);
    edit->setPlainText(text);
    edit->setReadOnly(true);
    edit->setGeometry(geometry);
    return edit;
}

}  // namespace

// buildPages must run before the folder_->setText call, because folder_ is created there. The
// frame widgets are created after the tabs, so by default they stack above the tabs' top area
// (kTop) kept free for them. The heading starts hidden because the welcome page has none.
WizardWindow::WizardWindow(const LoadedPackage& package, WizardPorts ports, bool backgroundHidden,
                           QWidget* parent)
    : QDialog(parent), package_(package), ports_(std::move(ports)) {
    setWindowTitle(package_.header.productName);
    Qt::WindowFlags flags =
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;
    // Only a standalone wizard gets a minimise button; otherwise the title bar offers just the
    // close box.
    if (backgroundHidden) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    setWindowFlags(flags);
    setFixedSize(kWidth, kHeight);
    buildPages();
    buildFrame();
    folder_->setText(proposeInstallFolder(package_.header, ports_.platform));
    installation_ =
        std::make_unique<Installation>(package_, ports_.platform, ports_.setup, ports_.folders);
    showHeading(false);
    showPage(kWelcomePage);
}

WizardWindow::~WizardWindow() = default;

// Word wrap with top-left alignment lets the long multi-line texts fill their given rectangles
// from the top.
QLabel* WizardWindow::label(QWidget* parent, const QString& name, const QString& text,
                            QRect geometry) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(geometry);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

// Tabs are added in the order welcome, agreement, readme, folder, ready, progress, result, which
// gives the indices 0 to 6 that pageTitle and the page constants refer to.
void WizardWindow::buildPages() {
    const QString p = package_.header.productName;
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(u"选择夹1"_qs);
    tabs_->setGeometry(0, 0, kWidth, kTabsHeight);
    // Pages change by the buttons only.
    tabs_->tabBar()->hide();
    tabs_->setDocumentMode(true);

    auto* welcome = new QWidget;
    // The blue shade label and the picture label share one rectangle, with the picture on top. If
    // the side picture data does not decode, the pixmap is null and only the blue shows.
    auto* shade = label(welcome, u"底纹1"_qs, {}, {0, 0, 164, kTabsHeight});
    shade->setStyleSheet(u"background: #3a6ea5;"_qs);
    auto* side = label(welcome, u"图片框1"_qs, {}, {0, 0, 164, kTabsHeight});
    side->setPixmap(QPixmap::fromImage(QImage::fromData(package_.header.sidePicture)));
    auto* frame = new QFrame(welcome);
    frame->setObjectName(u"外形框2"_qs);
    frame->setGeometry(176, 16, 336, 290);
    auto* title = label(frame, u"欢迎标签"_qs, wizard_texts::welcome(p), {8, 8, 320, 48});
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    title->setFont(bold);
    label(frame, u"提示标签"_qs, wizard_texts::hint(p), {8, 64, 320, 220});
    tabs_->addTab(welcome, u"欢迎"_qs);
    buildAgreementPages();
    buildFolderPages();
    buildProgressPages();
}

void WizardWindow::buildAgreementPages() {
    auto* agreement = new QWidget;
    label(agreement, u"标签2"_qs, u"许可协议："_qs, {16, kTop, 300, 18});
    textBox(agreement, u"协议编辑框"_qs, package_.header.agreementText, {16, kTop + 20, 494, 180});
    // Both radio buttons share one parent, so they are mutually exclusive. "Refuse" starts
    // checked, and every toggle of "accept" re-evaluates the buttons with the new acceptance
    // state.
    accept_ = new QRadioButton(u"我接受"_qs, agreement);
    accept_->setObjectName(u"接受单选框"_qs);
    accept_->setGeometry(16, kTop + 206, 120, 22);
    refuse_ = new QRadioButton(u"我不接受"_qs, agreement);
    refuse_->setObjectName(u"不接受单选框"_qs);
    refuse_->setGeometry(150, kTop + 206, 120, 22);
    refuse_->setChecked(true);
    connect(accept_, &QRadioButton::toggled, this, &WizardWindow::updateButtons);
    tabs_->addTab(agreement, u"协议"_qs);

    auto* readme = new QWidget;
    label(readme, u"标签4"_qs, u"自述文本："_qs, {16, kTop, 300, 18});
    textBox(readme, u"自述文本编辑框"_qs, package_.header.readmeText, {16, kTop + 20, 494, 210});
    tabs_->addTab(readme, u"自述"_qs);
}

void WizardWindow::buildFolderPages() {
    const QString p = package_.header.productName;
    auto* folder = new QWidget;
    label(folder, u"标签5"_qs, u"安装目录："_qs, {16, kTop, 300, 18});
    label(folder, u"安装目录标签"_qs, wizard_texts::folder(p), {16, kTop + 22, 494, 120});
    label(folder, u"标签6"_qs, u"目标目录："_qs, {16, kTop + 160, 300, 18});
    folder_ = new QLineEdit(folder);
    folder_->setObjectName(u"目录编辑框"_qs);
    folder_->setGeometry(16, kTop + 182, 448, 24);
    // Return in the folder box acts as Next; nextClicked itself ignores it while Next is disabled
    // or hidden.
    connect(folder_, &QLineEdit::returnPressed, this, &WizardWindow::nextClicked);
    auto* browse = new QPushButton(u"..."_qs, folder);
    browse->setObjectName(u"浏览目录按钮"_qs);
    browse->setGeometry(470, kTop + 182, 40, 24);
    // With autoDefault off here and on the frame buttons, no button becomes the dialog default, so
    // Return in the line edit is not turned into a button click.
    browse->setAutoDefault(false);
    connect(browse, &QPushButton::clicked, this, &WizardWindow::browseClicked);
    tabs_->addTab(folder, u"目录"_qs);

    auto* ready = new QWidget;
    label(ready, u"标签8"_qs, u"开始安装"_qs, {16, kTop, 300, 18});
    label(ready, u"开始安装标签"_qs, wizard_texts::ready(p), {16, kTop + 22, 494, 120});
    tabs_->addTab(ready, u"准备"_qs);
}

void WizardWindow::buildProgressPages() {
    auto* progress = new QWidget;
    label(progress, u"标签7"_qs, u"正在复制文件"_qs, {16, kTop, 300, 18});
    label(progress, u"标签9"_qs, u"正在复制："_qs, {16, kTop + 30, 90, 18});
    fileName_ = label(progress, u"文件名标签"_qs, {}, {16, kTop + 52, 494, 36});
    label(progress, u"标签10"_qs, u"进度："_qs, {16, kTop + 100, 90, 18});
    progress_ = new QProgressBar(progress);
    progress_->setObjectName(u"复制进度条"_qs);
    progress_->setGeometry(16, kTop + 122, 494, 22);
    // The range 0..100 matches the percent passed to the progress hook in install().
    progress_->setRange(0, 100);
    progress_->setValue(0);
    label(progress, u"标签11"_qs, u"您可以随时单击“取消”按钮中止复制进程。"_qs,
          {16, kTop + 160, 494, 36});
    tabs_->addTab(progress, u"进度"_qs);

    auto* result = new QWidget;
    label(result, u"标签12"_qs, QString::fromUtf16(wizard_texts::kSuccessTitle),
          {16, kTop, 300, 18});
    label(result, u"安装成功标签"_qs, wizard_texts::success(package_.header.productName),
          {16, kTop + 22, 494, 100});
    // The run-after-exit box stays hidden until a successful install, and then is shown only if
    // the package offers it.
    runAfterExit_ = new QCheckBox(u"退出后启动被安装软件"_qs, result);
    runAfterExit_->setObjectName(u"退出启动选择框"_qs);
    runAfterExit_->setGeometry(16, kTop + 140, 300, 22);
    runAfterExit_->setChecked(false);
    runAfterExit_->hide();
    tabs_->addTab(result, u"信息"_qs);
}

void WizardWindow::buildFrame() {
    heading_ = new QLabel(this);
    heading_->setObjectName(u"画板1"_qs);
    heading_->setGeometry(0, 0, kHeadingWidth, kHeadingHeight);
    rule_ = new QFrame(this);
    rule_->setObjectName(u"外形框1"_qs);
    rule_->setFrameShape(QFrame::HLine);
    rule_->setFrameShadow(QFrame::Sunken);
    // The sunken line sits 2 pixels under the heading image and spans the full dialog width.
    rule_->setGeometry(0, kHeadingHeight + 2, kWidth, 4);
    headingCaption_ = new QLabel(u"软件安装"_qs, this);
    headingCaption_->setObjectName(u"标签1"_qs);
    headingCaption_->setGeometry(12, 8, 200, 20);
    auto button = [this](const QString& name, const QString& text, int x) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setGeometry(x, kHeight - 44, 96, 28);
        b->setAutoDefault(false);
        return b;
    };
    back_ = button(u"上一步按钮"_qs, u"上一步<<(&P)"_qs, 196);
    next_ = button(u"下一步按钮"_qs, u"下一步>>(&N)"_qs, 300);
    cancel_ = button(u"取消按钮"_qs, u"取消(&C)"_qs, 412);
    connect(back_, &QPushButton::clicked, this, &WizardWindow::backClicked);
    connect(next_, &QPushButton::clicked, this, &WizardWindow::nextClicked);
    connect(cancel_, &QPushButton::clicked, this, &WizardWindow::cancelClicked);
}

// The tab index is the page number, since tabs are never reordered or removed.
int WizardWindow::currentPage() const { return tabs_->currentIndex(); }

// Once installed, this returns true without asking; otherwise it returns the user's answer to the
// question box.
bool WizardWindow::confirmQuit() {
    return installed_ ||
           ports_.dialogs.message(this, wizard_texts::confirmQuit(), MessageKind::Question);
}

// Button states depend on the page, so they are recomputed after every page change.
void WizardWindow::showPage(int page) {
    tabs_->setCurrentIndex(page);
    updateButtons();
}

void WizardWindow::updateButtons() {
    const int page = currentPage();
    back_->setEnabled(backEnabled(page));
    next_->setEnabled(nextEnabled(page, accept_->isChecked()));
}

// steppedPage is told whether the agreement and readme are empty, so it can step over them.
// Returning the same page means there is nowhere to go. Leaving the agreement page in either
// direction without "accept" checked asks to quit: confirming closes the wizard, and declining
// stays on the page.
void WizardWindow::move(int direction) {
    const int a = currentPage();
    const int n = steppedPage(a, direction, package_.header.agreementText.isEmpty(),
                              package_.header.readmeText.isEmpty());
    if (n == a) {
        return;
    }
    if (a == kAgreementPage && !accept_->isChecked()) {
        if (confirmQuit()) {
            closeForGood();
        }
        return;
    }
    if (n == kAgreementPage) {
        // The agreement is accepted anew on every visit.
        refuse_->setChecked(true);
    }
    showPage(n);
}

void WizardWindow::showHeading(bool shown) {
    heading_->setVisible(shown);
    headingCaption_->setVisible(shown);
    rule_->setVisible(shown);
}

// The title is stored for headingTitle() and drawn into the package's heading picture. Raising
// keeps the image and its caption above the tab widget.
void WizardWindow::drawHeading(const QString& title) {
    headingTitle_ = title;
    heading_->setPixmap(QPixmap::fromImage(drawPageHeading(package_.header.headingPicture, title)));
    heading_->raise();
    headingCaption_->raise();
}

// When Next moves or installs and the wizard is then closing or has failed, the heading is not
// redrawn. After a successful install the current page is the result page, so its title is drawn.
void WizardWindow::nextClicked() {
    if (!next_->isEnabled() || !next_->isVisible()) {
        return;
    }
    const int page = currentPage();
    if (page < kReadyPage) {
        move(+1);
    } else if (page == kReadyPage) {
        install();
    }
    if (closing_ || failed_) {
        return;
    }
    showHeading(true);
    drawHeading(wizard_texts::pageTitle(currentPage()));
}

// Back works only up to the ready page; on the progress and result pages Back is hidden anyway.
// Reaching the welcome page hides the heading, because that page has a full-height picture
// instead.
void WizardWindow::backClicked() {
    if (currentPage() <= kReadyPage) {
        move(-1);
    }
    if (closing_) {
        return;
    }
    if (currentPage() == kWelcomePage) {
        showHeading(false);
    } else {
        drawHeading(wizard_texts::pageTitle(currentPage()));
    }
}

// The setup library's folder viewer gets the native window handle. When it returns nothing, the
// Qt-side folder dialog is used. An empty choice leaves the typed folder unchanged.
void WizardWindow::browseClicked() {
    const QString prompt = QString::fromUtf16(wizard_texts::kBrowsePrompt);
    auto chosen = ports_.setup.viewDir(reinterpret_cast<void*>(winId()), prompt);
    if (!chosen) {
        chosen = ports_.dialogs.chooseFolder(this, prompt);
    }
    if (chosen && !chosen->isEmpty()) {
        folder_->setText(*chosen);
        folder_->setFocus();
    }
}

// An empty folder keeps the wizard on the ready page with an error. Otherwise Back and Next are
// hidden for good, so Cancel (later Finish) is the only button left.
void WizardWindow::install() {
    const QString typed = typedInstallFolder(folder_->text());
    if (typed.isEmpty()) {
        ports_.dialogs.message(this, QString::fromUtf16(texts::kEmptyInstallFolder),
                               MessageKind::Error);
        return;
    }
    back_->hide();
    next_->hide();
    showPage(kProgressPage);
    InstallHooks hooks;
    hooks.progress = [this](const QString& path, int percent) {
        fileName_->setText(QDir::toNativeSeparators(path));
        progress_->setValue(percent);
    };
    // Events are pumped so that Cancel or the close box can be seen mid-copy. A declined
    // confirmation clears the flag, so a later Cancel asks again instead of stopping at once.
    hooks.quitRequested = [this] {
        QCoreApplication::processEvents();
        if (!stopRequested_) {
            return false;
        }
        if (confirmQuit()) {
            return true;
        }
        stopRequested_ = false;
        return false;
    };
    // copying_ must be true before run() starts, because cancelClicked and closeEvent check it to
    // only request a stop rather than close under the running copy.
    copying_ = true;
    stopRequested_ = false;
    const InstallOutcome outcome = installation_->run(ports_.platform.localFolder(typed), hooks);
    copying_ = false;
    if (outcome == InstallOutcome::Quit) {
        closeForGood();
        return;
    }
    if (outcome == InstallOutcome::Failed) {
        // failed_ is set before the message, so nextClicked returns without drawing a heading
        // after install() comes back.
        failed_ = true;
        ports_.dialogs.message(this, installation_->failure(), MessageKind::Error);
        closeForGood();
        return;
    }
    runAfterExit_->setVisible(package_.header.offerRunAfterExit);
    installed_ = true;
    // After success, Cancel becomes Finish, and confirmQuit no longer asks because installed_ is
    // true.
    cancel_->setText(QString::fromUtf16(wizard_texts::kFinishCaption));
    showPage(kResultPage);
}

// After a successful install, the working folder is switched to the install folder first. The main
// program is started only when the box is checked and the installation reports a program path.
void WizardWindow::cancelClicked() {
    if (copying_) {
        stopRequested_ = true;
        return;
    }
    if (!confirmQuit()) {
        return;
    }
    if (installed_) {
        installation_->enterInstallFolder();
        if (runAfterExit_->isChecked() && !installation_->mainProgram().isEmpty()) {
            ports_.platform.startProgram(installation_->mainProgram());
        }
    }
    closeForGood();
}

// closing_ is set before close() so that closeEvent accepts without asking again.
void WizardWindow::closeForGood() {
    closing_ = true;
    close();
}

void WizardWindow::reject() {
    // Escape goes the way of the close box.
    close();
}

// ended_ ensures the finishing step and ended() happen once even if more close events arrive.
// finish() runs only after a successful install.
void WizardWindow::closeEvent(QCloseEvent* event) {
    if (copying_) {
        stopRequested_ = true;
        event->ignore();
        return;
    }
    if (!closing_ && !confirmQuit()) {
        event->ignore();
        return;
    }
    closing_ = true;
    event->accept();
    if (ended_) {
        return;
    }
    ended_ = true;
    if (installed_) {
        installation_->finish();
    }
    emit ended();
}

}  // namespace inst
