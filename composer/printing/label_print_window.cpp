#include "composer/printing/label_print_window.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleValidator>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <array>
#include <string_view>

#include "composer/platform/text/date_text.h"
#include "composer/platform/ui/dialogs.h"
#include "composer/platform/text/text_numbers.h"
#include "composer/platform/ui/wait_cursor.h"
#include "composer/printing/picture_box.h"
#include "composer/printing/print_progress_window.h"
#include "composer/platform/drawing/image_surface.h"

namespace cm {

namespace {

struct ZoomChoice {
    std::string_view caption;
    double factor;  // 0: centred at actual size in the whole viewport
};

inline constexpr std::array<ZoomChoice, 4> kZoomChoices{{
    {"居中显示", 0},
    {"实际大小", 1.0},
    {"150%", 1.5},
    {"200%", 2.0},
}};

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

float fieldNumber(const QLineEdit* field) {
    return static_cast<float>(numberFromText(field->text()));
}

int fieldInteger(const QLineEdit* field) {
    return static_cast<int>(truncToInteger(numberFromText(field->text())));
}

template <typename T>
T* named(T* widget, const char* name) {
    widget->setObjectName(QString::fromUtf8(name));
    return widget;
}

QLineEdit* decimalField(const char* name, const QString& text, QWidget* parent) {
    auto* field = named(new QLineEdit(text, parent), name);
    auto* validator = new QDoubleValidator(0, 99999, 2, field);
    validator->setNotation(QDoubleValidator::StandardNotation);
    field->setValidator(validator);
    return field;
}

QLineEdit* integerField(const char* name, const QString& text, QWidget* parent) {
    auto* field = named(new QLineEdit(text, parent), name);
    field->setValidator(new QIntValidator(0, 9999999, field));
    return field;
}

constexpr int kPageRole = Qt::UserRole + 1;
constexpr int kTabsWidth = 280;

}  // namespace

struct LabelPrintWindow::Ui {
    QMenuBar* menuBar = nullptr;
    QAction* printAction = nullptr;
    QAction* printCurrentAction = nullptr;
    QAction* pdfAction = nullptr;
    QAction* quitAction = nullptr;
    QAction* helpAction = nullptr;
    QPushButton* printButton = nullptr;
    QPushButton* quitButton = nullptr;
    QComboBox* zoom = nullptr;
    QCheckBox* border = nullptr;
    QCheckBox* cropLines = nullptr;
    QCheckBox* cropPoints = nullptr;
    QCheckBox* quickPreview = nullptr;
    QFrame* rule = nullptr;
    QTabWidget* tabs = nullptr;

    QComboBox* paper = nullptr;
    QLineEdit* paperWidth = nullptr;
    QLineEdit* paperHeight = nullptr;
    QRadioButton* portrait = nullptr;
    QRadioButton* landscape = nullptr;
    QLineEdit* horizontalGap = nullptr;
    QLineEdit* verticalGap = nullptr;
    QLineEdit* topMargin = nullptr;
    QLineEdit* leftMargin = nullptr;
    QLineEdit* startPosition = nullptr;
    QRadioButton* horizontalOrder = nullptr;
    QRadioButton* verticalOrder = nullptr;
    QCheckBox* mirror = nullptr;
    QLineEdit* labelCount = nullptr;
    QCheckBox* singleTile = nullptr;

    QWidget* treePage = nullptr;
    QTreeWidget* tree = nullptr;
    QMenu* treeMenu = nullptr;
    QLabel* background = nullptr;
    QWidget* viewport = nullptr;
    PictureBox* picture = nullptr;
    QScrollBar* horizontalScroll = nullptr;
    QScrollBar* verticalScroll = nullptr;
    QStatusBar* statusBar = nullptr;
    QLabel* messagePanel = nullptr;
    QLabel* datePanel = nullptr;

    std::unique_ptr<ImageSurface> pageSurface;   // 预览画板
    std::unique_ptr<ImageSurface> labelSurface;  // 位图画板组件2
};

LabelPrintWindow::LabelPrintWindow(PrintJob& job, Services& services, PrinterFactory printers,
                                   QWidget* parent)
    : QDialog(parent),
      job_(job),
      services_(services),
      printers_(printers ? std::move(printers) : defaultPrinterFactory()),
      ui_(std::make_unique<Ui>()) {
    setWindowTitle(QStringLiteral("Barcode Vexel 打印窗口"));
    setModal(true);
    const double dpi = logicalDpiX();
    ui_->pageSurface = std::make_unique<ImageSurface>(1, 1, dpi);
    ui_->labelSurface = std::make_unique<ImageSurface>(1, 1, dpi);
    ui_->pageSurface->clear();

    buildMenus();
    buildTopBar();
    ui_->tabs = named(new QTabWidget(this), "新选择夹");
    buildSettingsTab();
    ui_->treePage = new QWidget;
    ui_->tree = named(new QTreeWidget(ui_->treePage), "树型框1");
    ui_->tree->setHeaderHidden(true);
    ui_->tree->setContextMenuPolicy(Qt::CustomContextMenu);
    ui_->tabs->addTab(ui_->treePage, QStringLiteral("数据信息"));
    ui_->treeMenu = named(new QMenu(this), "右键");
    ui_->treeMenu->addAction(ui_->printCurrentAction);

    ui_->background = named(new QLabel(this), "背景标签");
    ui_->background->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ui_->viewport = named(new QWidget(this), "图片框2");
    ui_->viewport->setAutoFillBackground(true);
    ui_->viewport->setBackgroundRole(QPalette::Dark);
    ui_->picture = named(new PictureBox(ui_->viewport), "图片框1");
    ui_->horizontalScroll = named(new QScrollBar(Qt::Horizontal, this), "横向滚动条");
    ui_->verticalScroll = named(new QScrollBar(Qt::Vertical, this), "纵向滚动条");
    ui_->statusBar = named(new QStatusBar(this), "状态条1");
    ui_->statusBar->setSizeGripEnabled(false);
    ui_->messagePanel = new QLabel(ui_->statusBar);
    ui_->datePanel = new QLabel(ui_->statusBar);
    ui_->datePanel->setContentsMargins(0, 0, 8, 0);
    ui_->statusBar->addWidget(ui_->messagePanel, 1);
    ui_->statusBar->addPermanentWidget(ui_->datePanel);

    connectEvents();
    resize(800, 600);
    relayout();

    ui_->border->setChecked(job_.initialBorder);
    if (job_.initialBorder) {
        ui_->cropLines->setEnabled(false);
        ui_->cropPoints->setEnabled(false);
    }
    recomputeLayout(true);
    if (QTreeWidgetItem* first = ui_->tree->topLevelItem(0)) {
        first->setExpanded(true);
    }
    currentPage_ = 1;
    drawPreviewPage(1);
}

LabelPrintWindow::~LabelPrintWindow() { job_.codes.clear(); }

void LabelPrintWindow::buildMenus() {
    ui_->menuBar = new QMenuBar(this);
    QMenu* file = ui_->menuBar->addMenu(QStringLiteral("文件(&F)"));
    ui_->printAction = file->addAction(QStringLiteral("打印(&P)"));
    ui_->printCurrentAction = file->addAction(QStringLiteral("打印当前页"));
    ui_->pdfAction = file->addAction(QStringLiteral("输出PDF文件(&D)..."));
    file->addSeparator();
    ui_->quitAction = file->addAction(QStringLiteral("退出(&Q)"));
    QMenu* help = ui_->menuBar->addMenu(QStringLiteral("帮助(&H)"));
    ui_->helpAction = help->addAction(QStringLiteral("获取帮助(&H)"));
}

void LabelPrintWindow::buildTopBar() {
    ui_->printButton = named(new QPushButton(QStringLiteral("打印"), this), "开始打印");
    ui_->quitButton = named(new QPushButton(QStringLiteral("退出"), this), "退出");
    ui_->zoom = named(new QComboBox(this), "缩放组合框");
    for (const ZoomChoice& choice : kZoomChoices) {
        ui_->zoom->addItem(fromUtf8(choice.caption));
    }
    ui_->border = named(new QCheckBox(QStringLiteral("打印边框"), this), "打印边框选择框");
    ui_->cropLines = named(new QCheckBox(QStringLiteral("打印裁切线"), this), "打印裁切选择框");
    ui_->cropPoints = named(new QCheckBox(QStringLiteral("打印裁切点"), this), "打印裁切点选择框");
    ui_->quickPreview = named(new QCheckBox(QStringLiteral("快速预览"), this), "快速预览选择框");
    ui_->rule = named(new QFrame(this), "外形框1");
    ui_->rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
}

void LabelPrintWindow::buildSettingsTab() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);

    auto* paperGroup = new QGroupBox(QStringLiteral("打印纸张:"), page);
    auto* paperGrid = new QGridLayout(paperGroup);
    ui_->paper = named(new QComboBox(paperGroup), "纸张组合框");
    for (const PaperKind& kind : kPaperKinds) {
        ui_->paper->addItem(fromUtf8(kind.name));
    }
    ui_->paper->setCurrentIndex(kDefaultPaper);
    const PaperKind& initialPaper = kPaperKinds[kDefaultPaper];
    ui_->paperWidth = decimalField("纸张宽度编辑框", fromUtf8(initialPaper.width), paperGroup);
    ui_->paperHeight = decimalField("纸张高度编辑框", fromUtf8(initialPaper.height), paperGroup);
    ui_->paperWidth->setEnabled(false);
    ui_->paperHeight->setEnabled(false);
    ui_->portrait = named(new QRadioButton(QStringLiteral("纵向"), paperGroup), "纵向单选框");
    ui_->landscape = named(new QRadioButton(QStringLiteral("横向"), paperGroup), "横向单选框");
    ui_->portrait->setChecked(true);
    auto* orientation = new QButtonGroup(paperGroup);
    orientation->addButton(ui_->portrait);
    orientation->addButton(ui_->landscape);
    paperGrid->addWidget(new QLabel(QStringLiteral("类型:")), 0, 0);
    paperGrid->addWidget(ui_->paper, 0, 1, 1, 2);
    paperGrid->addWidget(new QLabel(QStringLiteral("宽度:")), 1, 0);
    paperGrid->addWidget(ui_->paperWidth, 1, 1);
    paperGrid->addWidget(new QLabel(QStringLiteral("毫米")), 1, 2);
    paperGrid->addWidget(new QLabel(QStringLiteral("高度:")), 2, 0);
    paperGrid->addWidget(ui_->paperHeight, 2, 1);
    paperGrid->addWidget(new QLabel(QStringLiteral("毫米")), 2, 2);
    paperGrid->addWidget(ui_->portrait, 3, 1);
    paperGrid->addWidget(ui_->landscape, 3, 2);
    column->addWidget(paperGroup);

    auto* spacingGroup = new QGroupBox(QStringLiteral("位置调整:"), page);
    auto* spacingGrid = new QGridLayout(spacingGroup);
    ui_->horizontalGap = decimalField("水平间距编辑框", QStringLiteral("2.00"), spacingGroup);
    ui_->verticalGap = decimalField("垂直间距编辑框", QStringLiteral("2.00"), spacingGroup);
    ui_->topMargin = decimalField("顶边位置编辑框", QStringLiteral("4.00"), spacingGroup);
    ui_->leftMargin = decimalField("左边位置编辑框", QStringLiteral("5.00"), spacingGroup);
    const std::pair<const char*, QLineEdit*> spacing[] = {{"水平间距:", ui_->horizontalGap},
                                                          {"垂直间距:", ui_->verticalGap},
                                                          {"顶边留空:", ui_->topMargin},
                                                          {"左边留空:", ui_->leftMargin}};
    int row = 0;
    for (const auto& [caption, field] : spacing) {
        spacingGrid->addWidget(new QLabel(QString::fromUtf8(caption)), row, 0);
        spacingGrid->addWidget(field, row, 1);
        spacingGrid->addWidget(new QLabel(QStringLiteral("毫米")), row, 2);
        ++row;
    }
    column->addWidget(spacingGroup);

    auto* orderGroup = new QGroupBox(QStringLiteral("位置排列:"), page);
    auto* orderGrid = new QGridLayout(orderGroup);
    ui_->startPosition = integerField("打印起始位置编辑框", QStringLiteral("1"), orderGroup);
    ui_->horizontalOrder =
        named(new QRadioButton(QStringLiteral("水平方向"), orderGroup), "水平排列单选框");
    ui_->verticalOrder =
        named(new QRadioButton(QStringLiteral("垂直方向"), orderGroup), "垂直排列单选框");
    ui_->horizontalOrder->setChecked(true);
    auto* order = new QButtonGroup(orderGroup);
    order->addButton(ui_->horizontalOrder);
    order->addButton(ui_->verticalOrder);
    ui_->mirror = named(new QCheckBox(QStringLiteral("镜像位置"), orderGroup), "打印镜像选择框");
    ui_->labelCount = integerField("标签数量编辑框", QStringLiteral("1"), orderGroup);
    ui_->singleTile =
        named(new QCheckBox(QStringLiteral("单个平铺"), orderGroup), "单个平铺选择框");
    ui_->singleTile->setEnabled(false);
    orderGrid->addWidget(new QLabel(QStringLiteral("打印起始位置:")), 0, 0);
    orderGrid->addWidget(ui_->startPosition, 0, 1, 1, 2);
    orderGrid->addWidget(new QLabel(QStringLiteral("排列顺序:")), 1, 0);
    orderGrid->addWidget(ui_->horizontalOrder, 1, 1);
    orderGrid->addWidget(ui_->verticalOrder, 1, 2);
    orderGrid->addWidget(ui_->mirror, 2, 1);
    orderGrid->addWidget(new QLabel(QStringLiteral("打印数量:")), 3, 0);
    orderGrid->addWidget(ui_->labelCount, 3, 1);
    orderGrid->addWidget(new QLabel(QStringLiteral("个")), 3, 2);
    orderGrid->addWidget(ui_->singleTile, 4, 1);
    column->addWidget(orderGroup);
    column->addStretch();
    ui_->tabs->addTab(page, QStringLiteral("打印设置"));
}

void LabelPrintWindow::connectEvents() {
    connect(ui_->printButton, &QPushButton::clicked, this, [this] { printAllPages(); });
    connect(ui_->printAction, &QAction::triggered, this, [this] { printAllPages(); });
    connect(ui_->printCurrentAction, &QAction::triggered, this, [this] { printCurrentPage(); });
    connect(ui_->pdfAction, &QAction::triggered, this, &LabelPrintWindow::exportPdf);
    connect(ui_->quitButton, &QPushButton::clicked, this, &QDialog::close);
    connect(ui_->quitAction, &QAction::triggered, this, &QDialog::close);
    connect(ui_->helpAction, &QAction::triggered, this, &LabelPrintWindow::showHelp);
    connect(ui_->zoom, &QComboBox::currentIndexChanged, this, &LabelPrintWindow::showPreview);

    connect(ui_->paper, &QComboBox::currentIndexChanged, this, &LabelPrintWindow::paperChanged);
    for (QRadioButton* button :
         {ui_->portrait, ui_->landscape, ui_->horizontalOrder, ui_->verticalOrder}) {
        connect(button, &QRadioButton::clicked, this, &LabelPrintWindow::settingChanged);
    }
    connect(ui_->mirror, &QCheckBox::clicked, this, &LabelPrintWindow::settingChanged);
    for (QLineEdit* field : {ui_->horizontalGap, ui_->verticalGap, ui_->topMargin, ui_->leftMargin,
                             ui_->startPosition}) {
        connect(field, &QLineEdit::textChanged, this, &LabelPrintWindow::settingChanged);
    }
    connect(ui_->labelCount, &QLineEdit::textChanged, this, &LabelPrintWindow::labelCountChanged);
    connect(ui_->singleTile, &QCheckBox::clicked, this, &LabelPrintWindow::singleTileClicked);
    connect(ui_->border, &QCheckBox::clicked, this, &LabelPrintWindow::borderClicked);
    connect(ui_->cropLines, &QCheckBox::clicked, this, &LabelPrintWindow::cropLinesClicked);
    connect(ui_->cropPoints, &QCheckBox::clicked, this, &LabelPrintWindow::cropPointsClicked);
    connect(ui_->quickPreview, &QCheckBox::clicked, this, &LabelPrintWindow::quickPreviewClicked);

    connect(ui_->tree, &QTreeWidget::currentItemChanged, this,
            &LabelPrintWindow::pageTreeSelectionChanged);
    connect(ui_->tree, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        ui_->treeMenu->popup(ui_->tree->viewport()->mapToGlobal(at));
    });
    connect(ui_->horizontalScroll, &QScrollBar::valueChanged, this,
            [this](int position) { ui_->picture->move(offsetX_ - position, ui_->picture->y()); });
    connect(ui_->verticalScroll, &QScrollBar::valueChanged, this,
            [this](int position) { ui_->picture->move(ui_->picture->x(), offsetY_ - position); });
}

void LabelPrintWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    placeStatusBar();
    if (width() != lastClientWidth_ && !isMinimized()) {
        relayout();
    }
}

void LabelPrintWindow::keyPressEvent(QKeyEvent* event) {
    // Not a dialog's keys: Enter in a settings field would print every sheet and Escape would
    // close the window, which only 退出, its menu command and the close box do.
    QWidget::keyPressEvent(event);
}

// Docked at the bottom like any window's status bar, whichever way the window was resized.
int LabelPrintWindow::placeStatusBar() {
    const int statusHeight = ui_->statusBar->sizeHint().height();
    ui_->statusBar->setGeometry(0, height() - statusHeight, width(), statusHeight);
    return statusHeight;
}

void LabelPrintWindow::relayout() {
    lastClientWidth_ = width();
    const int clientWidth = width();
    const int clientHeight = height();
    const int menuHeight = ui_->menuBar->sizeHint().height();
    ui_->menuBar->setGeometry(0, 0, clientWidth, menuHeight);

    const int barTop = menuHeight + 4;
    ui_->printButton->setGeometry(8, barTop, 72, 26);
    ui_->quitButton->setGeometry(86, barTop, 72, 26);
    ui_->zoom->setGeometry(172, barTop, 104, 26);
    ui_->border->setGeometry(290, barTop, 96, 26);
    ui_->cropLines->setGeometry(390, barTop, 106, 26);
    ui_->cropPoints->setGeometry(500, barTop, 106, 26);
    ui_->quickPreview->setGeometry(610, barTop, 96, 26);
    ui_->rule->setGeometry(0, barTop + 32, clientWidth, 2);

    const int statusHeight = placeStatusBar();
    const int tabsTop = barTop + 38;
    const int tabsHeight = std::max(80, clientHeight - tabsTop - statusHeight);
    ui_->tabs->setGeometry(4, tabsTop, kTabsWidth, tabsHeight);
    const int treeTop = ui_->tabs->tabBar()->sizeHint().height() + 6;
    ui_->tree->setGeometry(4, 4, kTabsWidth - 14, std::max(20, tabsHeight - treeTop - 8));

    const int backgroundLeft = kTabsWidth + 10;
    const int backgroundWidth = std::max(60, clientWidth - backgroundLeft - 6);
    const int backgroundHeight = tabsHeight - 4;
    ui_->background->setGeometry(backgroundLeft, tabsTop, backgroundWidth, backgroundHeight);

    const int scrollWidth = ui_->verticalScroll->sizeHint().width();
    const int scrollHeight = ui_->horizontalScroll->sizeHint().height();
    const QRect viewport(backgroundLeft + 2, tabsTop + 2, backgroundWidth - 2 * scrollWidth,
                         backgroundHeight - 2 * scrollHeight - 4);
    ui_->viewport->setGeometry(viewport);
    ui_->verticalScroll->setGeometry(viewport.left() + viewport.width(), viewport.top(),
                                     scrollWidth, viewport.height());
    ui_->horizontalScroll->setGeometry(viewport.left(), viewport.top() + viewport.height(),
                                       viewport.width(), scrollHeight);
    showPreview();
}

void LabelPrintWindow::readLayout() {
    layout_.paperKind = ui_->paper->currentIndex();
    layout_.paperWidthTenths = fieldNumber(ui_->paperWidth) * 10.0f;
    layout_.paperHeightTenths = fieldNumber(ui_->paperHeight) * 10.0f;
    layout_.landscape = !ui_->portrait->isChecked();
    layout_.horizontalGap = fieldNumber(ui_->horizontalGap);
    layout_.verticalGap = fieldNumber(ui_->verticalGap);
    layout_.topMargin = fieldNumber(ui_->topMargin);
    layout_.leftMargin = fieldNumber(ui_->leftMargin);
    layout_.startPosition = fieldInteger(ui_->startPosition);
    layout_.verticalOrder = !ui_->horizontalOrder->isChecked();
    layout_.mirror = ui_->mirror->isChecked();
    layout_.border = ui_->border->isChecked();
    layout_.cropLines = ui_->cropLines->isChecked();
    layout_.cropPoints = ui_->cropPoints->isChecked();
    layout_.labelWidthMm = job_.labelWidthMm;
    layout_.labelHeightMm = job_.labelHeightMm;
}

void LabelPrintWindow::recomputeLayout(bool rebuildTree) {
    readLayout();
    writingCount_ = true;
    if (job_.codes.size() >= 2) {
        ui_->labelCount->setEnabled(false);
        ui_->labelCount->setText(QString::number(job_.codes.size()));
    } else {
        ui_->singleTile->setEnabled(true);
    }
    writingCount_ = false;
    layout_.labelCount = fieldInteger(ui_->labelCount);

    computeCapacity(layout_);
    setStatus(capacityStatus(layout_));
    if (layout_.pageCount < 0) {
        return;
    }
    pump_.runNow();
    if (rebuildTree) {
        rebuildPageTree();
    }
}

void LabelPrintWindow::setStatus(const QString& message) {
    ui_->messagePanel->setText(message);
    const QDate today = services_.clock.today();
    ui_->datePanel->setText(QStringLiteral("  ") + dateText(today) + QStringLiteral("   ") +
                            weekdayText(today));
}

QString LabelPrintWindow::statusMessage() const { return ui_->messagePanel->text(); }

QString LabelPrintWindow::statusDate() const { return ui_->datePanel->text(); }

const QImage& LabelPrintWindow::pagePicture() const { return ui_->pageSurface->image(); }

void LabelPrintWindow::rebuildPageTree() {
    // Entries follow the slot walk, so each page lists exactly the labels it shows, also when
    // the start position skips whole sheets.
    const QSignalBlocker quiet(ui_->tree);
    ui_->tree->clear();
    if (layout_.pageCount < 1) {
        return;
    }
    std::vector<QTreeWidgetItem*> pages;
    for (int k = 1; k <= layout_.pages; ++k) {
        auto* entry = new QTreeWidgetItem(ui_->tree, {QStringLiteral("第 %1 页").arg(k)});
        entry->setData(0, kPageRole, k);
        pages.push_back(entry);
    }
    placeSlots(layout_, 1, layout_.pages, [&](const SlotPlacement& slot) {
        new QTreeWidgetItem(pages[slot.page - 1], {labelCode(job_, slot.ordinal)});
    });
}

void LabelPrintWindow::pageTreeSelectionChanged() {
    const QTreeWidgetItem* item = ui_->tree->currentItem();
    if (item == nullptr || item->parent() != nullptr) {
        return;
    }
    const int page = item->data(0, kPageRole).toInt();
    if (page != currentPage_) {
        currentPage_ = page;
        drawPreviewPage(page);
    }
}

void LabelPrintWindow::drawPreviewPage(int page) {
    if (page < 1 || page > layout_.pageCount) {
        return;
    }
    pump_.runNow();
    const WaitCursor wait;
    ImageSurface& surface = *ui_->pageSurface;
    surface.resize(
        std::max(1, surface.unitsToPixels(static_cast<long long>(layout_.sheetWidthMm() * 100),
                                          LengthAxis::Horizontal)),
        std::max(1, surface.unitsToPixels(static_cast<long long>(layout_.sheetHeightMm() * 100),
                                          LengthAxis::Vertical)));
    surface.clear();
    LabelPreviewSurfaces canvas{surface, *ui_->labelSurface, ui_->quickPreview->isChecked()};
    const Decorations decorations{layout_.border, layout_.cropLines, layout_.cropPoints};
    placeSlots(layout_, page, page, [&](const SlotPlacement& slot) {
        drawLabel(canvas, job_, slot.ordinal, slot.x, slot.y, decorations);
    });
    showPreview();
}

void LabelPrintWindow::showPreview() {
    setUpdatesEnabled(false);
    QScrollBar* horizontal = ui_->horizontalScroll;
    QScrollBar* vertical = ui_->verticalScroll;
    horizontal->setEnabled(true);
    vertical->setEnabled(true);
    {
        const QSignalBlocker quietH(horizontal);
        const QSignalBlocker quietV(vertical);
        horizontal->setValue(0);
        vertical->setValue(0);
    }
    const QImage& page = ui_->pageSurface->image();
    ui_->picture->clearPicture();
    const int viewWidth = ui_->viewport->width();
    const int viewHeight = ui_->viewport->height();
    const double factor = kZoomChoices[std::max(0, ui_->zoom->currentIndex())].factor;
    if (factor == 0) {
        offsetX_ = offsetY_ = 0;
        ui_->picture->setGeometry(0, 0, viewWidth, viewHeight);
        horizontal->setEnabled(false);
        vertical->setEnabled(false);
        ui_->picture->setCentredPicture(page);
    } else {
        const int w = static_cast<int>(page.width() * factor);
        const int h = static_cast<int>(page.height() * factor);
        offsetX_ = w < viewWidth ? (viewWidth - w) / 2 : 0;
        offsetY_ = h < viewHeight ? (viewHeight - h) / 2 : 0;
        ui_->picture->setGeometry(offsetX_, offsetY_, w, h);
        ui_->picture->setStretchedPicture(page);
        vertical->setRange(0, std::max(0, h - vertical->height() + vertical->width()));
        horizontal->setRange(0, std::max(0, w - horizontal->width() + horizontal->height()));
    }
    setUpdatesEnabled(true);
    // A setting field redraws the preview at every keystroke; taking its focus would send the
    // rest of the typed number to the picture.
    if (qobject_cast<QLineEdit*>(focusWidget()) == nullptr) {
        ui_->picture->setFocus();
    }
}

void LabelPrintWindow::redraw() { drawPreviewPage(currentPage_); }

void LabelPrintWindow::settingChanged() {
    recomputeLayout(true);
    redraw();
}

void LabelPrintWindow::paperChanged(int index) {
    if (index == kCustomPaper) {
        ui_->paperWidth->setEnabled(true);
        ui_->paperHeight->setEnabled(true);
        return;
    }
    const PaperKind& paper = kPaperKinds[static_cast<std::size_t>(index)];
    ui_->paperWidth->setEnabled(false);
    ui_->paperHeight->setEnabled(false);
    ui_->paperWidth->setText(fromUtf8(paper.width));
    ui_->paperHeight->setText(fromUtf8(paper.height));
    recomputeLayout(true);
    redraw();
    if (job_.codes.isEmpty() && ui_->singleTile->isChecked()) {
        ui_->labelCount->setText(QString::number(layout_.slotsPerSheet()));
    }
}

void LabelPrintWindow::labelCountChanged() {
    if (writingCount_) {
        return;
    }
    recomputeLayout(true);
    redraw();
}

void LabelPrintWindow::singleTileClicked(bool checked) {
    writingCount_ = true;
    ui_->labelCount->setText(checked ? QString::number(layout_.slotsPerSheet())
                                     : QStringLiteral("1"));
    writingCount_ = false;
    recomputeLayout(true);
    if (currentPage_ > layout_.pageCount) {
        currentPage_ = 1;
    }
    redraw();
}

void LabelPrintWindow::borderClicked(bool checked) {
    for (QCheckBox* crop : {ui_->cropLines, ui_->cropPoints}) {
        crop->setEnabled(!checked);
        if (checked) {
            crop->setChecked(false);
        }
    }
    recomputeLayout(false);
    redraw();
}

void LabelPrintWindow::cropLinesClicked() {
    ui_->cropPoints->setChecked(false);
    recomputeLayout(false);
    redraw();
}

void LabelPrintWindow::cropPointsClicked() {
    ui_->cropLines->setChecked(false);
    recomputeLayout(false);
    redraw();
}

void LabelPrintWindow::quickPreviewClicked() {
    recomputeLayout(true);
    redraw();
}

PrintOutcome LabelPrintWindow::runJob(PrintTarget* target, const QStringList& pageList,
                                      bool onlyListed) {
    if (printing_) {
        return {};
    }
    printing_ = true;
    PrintProgressWindow progress(this);
    emit printProgressOpened(&progress);
    PrintRequest request;
    request.pageList = pageList;
    request.onlyListed = onlyListed;
    request.decorations = {layout_.border, layout_.cropLines, layout_.cropPoints};
    request.pixelUnits =
        static_cast<int>(ui_->pageSurface->pixelsToUnits(1, LengthAxis::Horizontal));
    // The job walks the layout as it stood when printing began; settings changed while pages
    // print reach only the preview.
    SheetLayout sheet = layout_;
    const PrintOutcome outcome = cm::printPages(target, job_, sheet, request, progress);
    printing_ = false;
    return outcome;
}

PrintOutcome LabelPrintWindow::printPages(const QStringList& pageList, bool onlyListed) {
    const std::unique_ptr<PrintTarget> printer = printers_();
    return runJob(printer.get(), pageList, onlyListed);
}

PrintOutcome LabelPrintWindow::printAllPages() { return printPages({}, false); }

PrintOutcome LabelPrintWindow::printCurrentPage() {
    return printPages({QString::number(currentPage_)}, true);
}

PrintOutcome LabelPrintWindow::writePdf(const QString& path) {
    const std::unique_ptr<PrintTarget> file = pdfFileTarget(path);
    return runJob(file.get(), {}, false);
}

void LabelPrintWindow::exportPdf() {
    if (printing_) {
        return;
    }
    const std::optional<QString> path = services_.dialogs.saveFile(
        this, QStringLiteral("输出PDF文件"),
        FileFilter{QStringLiteral("PDF文件|*.pdf|"), QStringLiteral("*.pdf")});
    if (!path) {
        return;
    }
    // Like the printer, a layout that fits nothing writes nothing and says nothing more.
    if (computeCapacity(layout_) < 1) {
        return;
    }
    if (!writePdf(*path).started) {
        services_.dialogs.message(
            this, QStringLiteral("PDF文件写入失败：%1").arg(QDir::toNativeSeparators(*path)),
            MessageIcon::Exclamation);
    }
}

void LabelPrintWindow::showHelp() {
    const QString help = QDir(services_.runFolder).filePath(QStringLiteral("Barcodevexel.chm"));
    services_.launcher.startProgram(QStringLiteral("hh.exe"), {QDir::toNativeSeparators(help)});
}

}  // namespace cm
