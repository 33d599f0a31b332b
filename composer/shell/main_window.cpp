/*
 * Builds the fixed 800 by 600 main window: the title area, the preview board and its buttons, tabs
 * for single and batch composition, and a status bar. It then wires the library and query buttons,
 * found by object name, to their hosts. Every draw goes through drawSymbolPreview, which renders
 * the panel's style onto the canvas and records in layout_ what was drawn. Saving and printing act
 * on layout_, not on the controls. Batch rows and codes printed from other windows are first
 * selected, typed into the panel and drawn, so the printed label matches the symbol shown.
 */
#include "composer/shell/main_window.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "composer/batch/batch_panel.h"
#include "composer/batch/code_check.h"
#include "composer/batch/code_list.h"
#include "composer/library/library_host.h"
#include "composer/library/query_host.h"
#include "composer/platform/files/atomic_file.h"
#include "composer/platform/ui/dialogs.h"
#include "composer/printing/print_job.h"
#include "composer/rendering/symbol_preview.h"
#include "composer/shell/composition_panel.h"
#include "composer/shell/form_placement.h"
#include "composer/shell/maker_info.h"
#include "composer/shell/status_bar.h"
#include "composer/shell/status_texts.h"
#include "composer/shell/symbol_view.h"

namespace cm {

namespace {

// The help is looked up in the run folder: the .chm file on Windows, the page elsewhere.
const QString kHelpFile = QStringLiteral("Barcodevexel.chm");
const QString kHelpPage = QStringLiteral("Barcodevexel.html");

// Action buttons all share one 104 by 30 size.
QPushButton* button(QWidget* parent, const char* name, const char* text, int x, int y) {
    return place(new QPushButton(QString::fromUtf8(text), parent), name, x, y, 104, 30);
}

}  // namespace

// Order matters here. buildPreviewArea creates the two buttons that the findChild calls below look
// up, and buildTabs creates panel_ and batch_ before their signals are connected.
MainWindow::MainWindow(Services& services, RandomSource& random, QWidget* parent)
    : QWidget(parent), services_(services), printWindow_(services) {
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("Barwise"));
    setWindowIcon(QIcon(QStringLiteral(":/assets/pictures/app.png")));
    setFixedSize(800, 600);

    buildTitleArea(readMakerInfo(services_.settings));
    buildPreviewArea();
    buildTabs(random);
    statusBar_ = new PanelStatusBar(this);
    statusBar_->setGeometry(0, 576, 800, 24);

    library_ = std::make_unique<LibraryHost>(services_, *this);
    // The lookup relies on the name given in buildPreviewArea. If the names differ, findChild
    // returns null and no connection is made.
    connect(findChild<QPushButton*>(QStringLiteral("超级按钮7")), &QPushButton::clicked,
            library_.get(), &LibraryHost::manageLibrary);
    query_ = new QueryHost(services_, *library_, this, this);
    connect(findChild<QPushButton*>(QStringLiteral("超级按钮10")), &QPushButton::clicked, query_,
            &QueryHost::openQuery);
    connect(panel_, &CompositionPanel::addToLibraryRequested, library_.get(),
            &LibraryHost::addComposedCode);
    connect(batch_, &BatchPanel::addToLibraryRequested, library_.get(), &LibraryHost::addBatch);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildTitleArea(const MakerInfo& maker) {
    auto* title = place(new QLabel(QStringLiteral("Barwise"), this), "透明标签3", 16, 6, 250, 32);
    QFont titleFont = title->font();
    titleFont.setPointSize(18);
    titleFont.setBold(true);
    title->setFont(titleFont);
    place(new QLabel(QStringLiteral("本系统条码根据 GB 12904-2003《商品条码》标准编写"), this),
          "透明标签2", 16, 40, 360, 18);

    // The notice label has no link of its own. The event filter makes a left click on it open the
    // home page.
    noticeLabel_ = place(new QLabel(maker.notice, this), "状版权框", 380, 10, 300, 18);
    noticeLabel_->setAlignment(Qt::AlignCenter);
    noticeLabel_->setCursor(Qt::PointingHandCursor);
    noticeLabel_->installEventFilter(this);
    homePage_ = maker.homePage;
    homePageLink_ = place(new QLabel(this), "超级链接框1", 380, 30, 300, 18);
    homePageLink_->setAlignment(Qt::AlignCenter);
    // The escaped home page serves as both the link target and the visible text.
    homePageLink_->setText(
        QStringLiteral("<a href=\"%1\">%1</a>").arg(maker.homePage.toHtmlEscaped()));
    homePageLink_->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    connect(homePageLink_, &QLabel::linkActivated, this, &MainWindow::openHomePage);

    struct PictureButton {
        const char* name;
        const char* picture;
        const char* tip;
    };
    static constexpr PictureButton kButtons[] = {
        {"图形按钮1", ":/assets/pictures/help.png", "帮助"},
        {"图形按钮2", ":/assets/pictures/minimise.png", "最小化"},
        {"图形按钮3", ":/assets/pictures/exit.png", "退出"},
    };
    // Three buttons, 32 pixels apart from x = 700, sit at 700, 732 and 764.
    QToolButton* made[3] = {};
    for (int i = 0; i < 3; ++i) {
        auto* b = place(new QToolButton(this), kButtons[i].name, 700 + 32 * i, 8, 28, 28);
        b->setIcon(QIcon(QString::fromLatin1(kButtons[i].picture)));
        b->setIconSize(QSize(24, 24));
        b->setAutoRaise(true);
        b->setToolTip(QString::fromUtf8(kButtons[i].tip));
        made[i] = b;
    }
    connect(made[0], &QToolButton::clicked, this, &MainWindow::showHelp);
    connect(made[1], &QToolButton::clicked, this, &QWidget::showMinimized);
    // Exit only emits exitRequested; whatever receives that signal decides what happens next.
    connect(made[2], &QToolButton::clicked, this, &MainWindow::exitRequested);
}

void MainWindow::buildPreviewArea() {
    // Shows the size text returned by the last successful draw.
    sizeLabel_ = place(new QLabel(this), "尺寸标签", 20, 70, kPreviewWidth, 18);
    auto* frame =
        place(new QFrame(this), "外形框1", 14, 90, kPreviewWidth + 12, kPreviewHeight + 12);
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    view_ = new SymbolView(this);
    view_->setGeometry(20, 96, kPreviewWidth, kPreviewHeight);

    // The visible board is made in device pixels, so a scaled desktop still shows true size.
    const double ratio = devicePixelRatioF();
    canvas_ = std::make_unique<PreviewCanvas>(
        static_cast<int>(kPreviewWidth * ratio), static_cast<int>(kPreviewHeight * ratio),
        logicalDpiX() * ratio, printDpiSetting(services_.settings));

    connect(button(this, "超级按钮4", "保存图片", 20, 490), &QPushButton::clicked, this,
            &MainWindow::savePicture);
    connect(button(this, "超级按钮5", "打印条码", 132, 490), &QPushButton::clicked, this,
            &MainWindow::printSingle);
    // These two buttons are connected in the constructor, where the library and query hosts exist.
    button(this, "超级按钮7", "条码库管理", 244, 490);
    button(this, "超级按钮10", "查询条码库", 356, 490);
}

void MainWindow::buildTabs(RandomSource& random) {
    tabs_ = place(new QTabWidget(this), "新选择夹1", 478, 62, 314, 512);
    auto* single = new QWidget;
    single->setObjectName(QStringLiteral("单个编制"));
    panel_ = new CompositionPanel(services_.dialogs, single);
    // The tab row takes the place of the form's first 30 pixels.
    panel_->move(9, 4);
    tabs_->addTab(single, QStringLiteral("单个编制"));
    // The batch panel has no parent until addTab reparents it into the tab widget.
    batch_ = new BatchPanel(services_.dialogs, services_.launcher, random);
    tabs_->addTab(batch_, QStringLiteral("批量编制"));

    // A requested draw always runs. An option change redraws only while a symbol is shown.
    connect(panel_, &CompositionPanel::drawRequested, this, &MainWindow::drawSymbolPreview);
    connect(panel_, &CompositionPanel::optionChanged, this, &MainWindow::redrawIfShown);
    connectBatchPanel();
}

void MainWindow::connectBatchPanel() {
    // A kind picked in the batch panel runs the full kind change. A kind read from a file keeps
    // the digits.
    connect(batch_, &BatchPanel::kindChosen, this,
            [this](BarcodeKind kind) { panel_->selectKind(kind, true); });
    connect(batch_, &BatchPanel::kindSetFromFile, this,
            [this](BarcodeKind kind) { panel_->selectKind(kind, false); });
    connect(batch_, &BatchPanel::codeSelected, this, &MainWindow::selectBatchCode);
    connect(batch_, &BatchPanel::printSelectionRequested, this, &MainWindow::printSelection);
}

void MainWindow::fillFontLists(const QStringList& families) { panel_->fillFontLists(families); }

// Fills part 1 with the default printer and part 3 with today's date.
void MainWindow::writeStatusBar() {
    statusBar_->setPartText(1, printerStatusText(services_.printers.defaultPrinterName()));
    statusBar_->setPartText(3, dateStatusText(services_.clock.today()));
}

// The qualified name calls the free drawing function, not this member. The view is refreshed after
// every draw. The size label keeps its old text when no size text comes back.
void MainWindow::drawSymbolPreview() {
    const std::optional<QString> sizeText =
        cm::drawSymbolPreview(panel_->style(), *canvas_, layout_, services_.dialogs, this);
    view_->showImage(canvas_->visible().image());
    if (sizeText) {
        sizeLabel_->setText(*sizeText);
    }
}

void MainWindow::redrawIfShown() {
    if (layout_.symbolShown) {
        drawSymbolPreview();
    }
}

// The bytes saved are those recorded with the last draw, not a fresh render of the current
// controls.
void MainWindow::savePicture() {
    if (!layout_.symbolShown) {
        services_.dialogs.message(this, QStringLiteral("没有要保存的条码图片！"),
                                  MessageIcon::Exclamation);
        return;
    }
    const QByteArray picture = layout_.picture;
    const std::optional<QString> path = services_.dialogs.saveFile(
        this, QStringLiteral("保存图片"),
        FileFilter{QStringLiteral("BMP位图|*.bmp|"), QStringLiteral("*.bmp")});
    if (!path) {
        return;
    }
    // Written aside and renamed: a failed write leaves any earlier picture as it was.
    if (!writeFileAtomically(*path, picture)) {
        // Telling the user beats leaving them with a missing or broken picture.
        services_.dialogs.message(
            this, QStringLiteral("图片文件写入失败：%1").arg(QDir::toNativeSeparators(*path)),
            MessageIcon::Exclamation);
    }
}

void MainWindow::printSingle() { printSingleOver(this); }

// Any print window already open is closed first, so only one is open at a time.
void MainWindow::printSingleOver(QWidget* over) {
    printWindow_.closeOpenWindow();
    // The label takes the composed code but its measures from the drawn symbol: a code of
    // another kind composed since the last draw is drawn first, so both belong together.
    const SymbolStyle style = panel_->style();
    if (layout_.symbolShown && !style.checkDigit.isEmpty() && style.kind != layout_.kind) {
        drawSymbolPreview();
    }
    // Digits left incomplete since the last draw are no code to print.
    if (!layout_.symbolShown || style.checkDigit.isEmpty()) {
        services_.dialogs.message(this, QStringLiteral("没有要打印的条码！"),
                                  MessageIcon::Exclamation);
        return;
    }
    // The drawn layout and the current style are copied into the print job before the window
    // opens.
    snapshotPrintJob(layout_, style);
    printWindow_.openOver(over);
}

// The codes come from the batch list's checked rows and are stored in the shared print job.
void MainWindow::printSelection() {
    PrintJob& job = printJob();
    job.codes = batch_->checkedCodes();
    if (job.codes.isEmpty()) {
        services_.dialogs.message(this, QStringLiteral("没有要打印的条码！"),
                                  MessageIcon::Exclamation);
        return;
    }
    // A row of a file that is no code of the kind would print bars saying another code.
    const QStringList refused = unprintableCodes(batch_->kind(), job.codes);
    if (!refused.isEmpty()) {
        job.codes.clear();
        services_.dialogs.message(
            this,
            QStringLiteral("有%1个选中的条码不是标准的%2条码，不能打印：\n%3")
                .arg(refused.size())
                .arg(batch_->batchKindName(), firstFewCodes(refused, QStringLiteral("\n"))),
            MessageIcon::Stop);
        return;
    }
    panel_->selectKind(batch_->kind(), true);
    // Batch codes end with their check digit. Dropping the last character leaves the digits to
    // type, so a code of n characters gives its first n − 1.
    panel_->setDigits(job.codes.first().left(job.codes.first().size() - 1));
    drawSymbolPreview();
    // A code that draws no symbol has had its message; a stale label must not be printed.
    if (!layout_.symbolShown) {
        // Clearing the codes stops the shared job from still holding the refused selection.
        job.codes.clear();
        return;
    }
    snapshotPrintJob(layout_, panel_->style());
    printWindow_.openOver(this);
}

QString MainWindow::typedDigits() const { return panel_->style().digits; }

QString MainWindow::composedCode() const { return panel_->composedCode(); }

// The composed code counts as complete once the panel shows a check digit.
bool MainWindow::composedCodeComplete() const { return !panel_->style().checkDigit.isEmpty(); }

BarcodeKind MainWindow::composedKind() const { return panel_->style().kind; }

CodeList& MainWindow::batchList() { return batch_->codeList(); }

// Select, type, draw, then print: printSingleOver prints only when this draw showed a symbol and a
// check digit exists.
void MainWindow::printCode(BarcodeKind kind, const QString& digits, QWidget* over) {
    panel_->selectKind(kind, true);
    panel_->setDigits(digits);
    drawSymbolPreview();
    printSingleOver(over);
}

// Selecting a batch row draws its code but does not print it.
void MainWindow::selectBatchCode(const QString& code) {
    panel_->selectKind(batch_->kind(), true);
    panel_->setDigits(code.left(code.size() - 1));
    drawSymbolPreview();
}

void MainWindow::showHelp() {
    const QString help = QDir(services_.runFolder).filePath(kHelpFile);
#ifdef Q_OS_WIN
    services_.launcher.startProgram(QStringLiteral("hh.exe"), {QDir::toNativeSeparators(help)});
#else
    // No .chm viewer comes with these systems: the same help as a page in the user's browser.
    const QString page = QDir(services_.runFolder).filePath(kHelpPage);
    // A failed open tells the user which page could not be opened.
    if (!services_.launcher.openDocument(page)) {
        services_.dialogs.message(this, noProgramMessage(page), MessageIcon::Exclamation);
    }
#endif
}

// Whether the home page opened is not checked.
void MainWindow::openHomePage() { services_.launcher.openDocument(homePage_); }

// A left click on the notice label opens the home page and consumes the event. Every other event
// goes to the base class.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == noticeLabel_ && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        openHomePage();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace cm
