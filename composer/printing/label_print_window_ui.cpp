/*
 * Creates every control of the label print window as a child of the dialog, with object names and
 * captions but no geometry, plus the page and label surfaces at the screen's DPI. build calls
 * buildMenus before it makes the tree's context menu, because that menu reuses printCurrentAction.
 * The zoom box is filled from kZoomChoices in order, so its index selects the factor the window
 * reads back.
 */
#include "composer/printing/label_print_window_ui.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <array>
#include <string_view>

#include "composer/platform/drawing/image_surface.h"
#include "composer/printing/picture_box.h"
#include "composer/printing/sheet_settings_panel.h"

namespace cm {

namespace {

// Sets the object name and returns the same pointer, so a control is made and named in one
// expression.
template <typename T>
T* named(T* widget, const char* name) {
    widget->setObjectName(QString::fromUtf8(name));
    return widget;
}

}  // namespace

void LabelPrintWindowUi::build(QDialog* window, double screenDpi) {
    // Both surfaces start at 1×1 pixel; drawPreviewPage resizes the page surface to the sheet.
    pageSurface = std::make_unique<ImageSurface>(1, 1, screenDpi);
    labelSurface = std::make_unique<ImageSurface>(1, 1, screenDpi);
    pageSurface->clear();

    buildMenus(window);
    buildTopBar(window);
    tabs = named(new QTabWidget(window), "新选择夹");
    // settings and treePage have no parent here; addTab reparents them into the tab widget.
    settings = new SheetSettingsPanel;
    tabs->addTab(settings, QStringLiteral("打印设置"));
    treePage = new QWidget;
    tree = named(new QTreeWidget(treePage), "树型框1");
    tree->setHeaderHidden(true);
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    tabs->addTab(treePage, QStringLiteral("数据信息"));
    treeMenu = named(new QMenu(window), "右键");
    // The same action object as the File menu's, so both reach printCurrentPage through one
    // connection.
    treeMenu->addAction(printCurrentAction);

    background = named(new QLabel(window), "背景标签");
    background->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    viewport = named(new QWidget(window), "图片框2");
    viewport->setAutoFillBackground(true);
    viewport->setBackgroundRole(QPalette::Dark);
    // The picture is a child of the viewport, so its moves are relative to the viewport and
    // clipped to it.
    picture = named(new PictureBox(viewport), "图片框1");
    horizontalScroll = named(new QScrollBar(Qt::Horizontal, window), "横向滚动条");
    verticalScroll = named(new QScrollBar(Qt::Vertical, window), "纵向滚动条");
    statusBar = named(new QStatusBar(window), "状态条1");
    // No size grip, because the window positions the status bar itself in placeStatusBar.
    statusBar->setSizeGripEnabled(false);
    messagePanel = new QLabel(statusBar);
    datePanel = new QLabel(statusBar);
    datePanel->setContentsMargins(0, 0, 8, 0);
    // The message panel stretches, while the date stays at the right edge.
    statusBar->addWidget(messagePanel, 1);
    statusBar->addPermanentWidget(datePanel);
}

void LabelPrintWindowUi::buildMenus(QDialog* window) {
    menuBar = new QMenuBar(window);
    QMenu* file = menuBar->addMenu(QStringLiteral("文件(&F)"));
    printAction = file->addAction(QStringLiteral("打印(&P)"));
    printCurrentAction = file->addAction(QStringLiteral("打印当前页"));
    pdfAction = file->addAction(QStringLiteral("输出PDF文件(&D)..."));
    file->addSeparator();
    quitAction = file->addAction(QStringLiteral("退出(&Q)"));
    QMenu* help = menuBar->addMenu(QStringLiteral("帮助(&H)"));
    helpAction = help->addAction(QStringLiteral("获取帮助(&H)"));
}

void LabelPrintWindowUi::buildTopBar(QDialog* window) {
    printButton = named(new QPushButton(QStringLiteral("打印"), window), "开始打印");
    quitButton = named(new QPushButton(QStringLiteral("退出"), window), "退出");
    zoom = named(new QComboBox(window), "缩放组合框");
    for (const ZoomChoice& choice : kZoomChoices) {
        // caption is a string_view, so it is converted with its explicit length instead of relying
        // on a terminator.
        zoom->addItem(QString::fromUtf8(choice.caption.data(),
                                        static_cast<qsizetype>(choice.caption.size())));
    }
    border = named(new QCheckBox(QStringLiteral("打印边框"), window), "打印边框选择框");
    cropLines = named(new QCheckBox(QStringLiteral("打印裁切线"), window), "打印裁切选择框");
    cropPoints = named(new QCheckBox(QStringLiteral("打印裁切点"), window), "打印裁切点选择框");
    quickPreview = named(new QCheckBox(QStringLiteral("快速预览"), window), "快速预览选择框");
    rule = named(new QFrame(window), "外形框1");
    rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
}

}  // namespace cm
