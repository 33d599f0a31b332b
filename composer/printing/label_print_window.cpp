/*
 * Runs the modal label-sheet window. It reads the settings panel and the decoration boxes into
 * layout_, computes how many pages the labels take, lists the pages and their labels in the tree,
 * and draws one page at a time onto the page surface, which showPreview then scales into the
 * scrolling picture. Nearly every setting change calls recomputeLayout and then redraw, so layout_
 * is current before anything is drawn. Printing and PDF export both go through runJob, which hands
 * a copy of layout_ to printPages together with a progress window, while printing_ keeps a second
 * job from starting. Controls are placed at fixed pixel positions in relayout.
 */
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

#include "composer/platform/drawing/image_surface.h"
#include "composer/platform/text/date_text.h"
#include "composer/platform/text/text_numbers.h"
#include "composer/platform/ui/dialogs.h"
#include "composer/platform/ui/wait_cursor.h"
#include "composer/printing/label_print_window_ui.h"
#include "composer/printing/picture_box.h"
#include "composer/printing/print_progress_window.h"
#include "composer/printing/sheet_settings_panel.h"

namespace cm {

namespace {

// Item data role holding the page number of each top-level tree entry; label entries beneath it
// are told apart by having a parent.
constexpr int kPageRole = Qt::UserRole + 1;
// Width in pixels of the tab area on the left; relayout also derives the tree width and the
// preview background's left edge (280 + 10 = 290) from it.
constexpr int kTabsWidth = 280;

}  // namespace

LabelPrintWindow::LabelPrintWindow(PrintJob& job, Services& services, PrinterFactory printers,
                                   QWidget* parent)
    : QDialog(parent),
      job_(job),
      services_(services),
      printers_(printers ? std::move(printers) : defaultPrinterFactory()),
      ui_(std::make_unique<LabelPrintWindowUi>()) {
    setWindowTitle(QStringLiteral("Barcode Vexel 打印窗口"));
    setModal(true);
    // The surfaces are made at the screen's logical horizontal DPI, so unit-to-pixel conversions
    // in the preview follow the screen.
    const double dpi = logicalDpiX();
    ui_->build(this, dpi);

    connectEvents();
    resize(800, 600);
    // relayout runs before any page is drawn, so its showPreview shows the blank 1×1 page surface
    // that build cleared.
    relayout();

    ui_->border->setChecked(job_.initialBorder);
    // Matches borderClicked: a border excludes crop marks, so both crop boxes start disabled.
    if (job_.initialBorder) {
        ui_->cropLines->setEnabled(false);
        ui_->cropPoints->setEnabled(false);
    }
    recomputeLayout(true);
    if (QTreeWidgetItem* first = ui_->tree->topLevelItem(0)) {
        first->setExpanded(true);
    }
    currentPage_ = 1;
    // Draws nothing when the layout has no pages, since drawPreviewPage rejects page 1 when it is
    // above pageCount.
    drawPreviewPage(1);
}

LabelPrintWindow::~LabelPrintWindow() { job_.codes.clear(); }

void LabelPrintWindow::connectEvents() {
    connect(ui_->printButton, &QPushButton::clicked, this, [this] { printAllPages(); });
    connect(ui_->printAction, &QAction::triggered, this, [this] { printAllPages(); });
    connect(ui_->printCurrentAction, &QAction::triggered, this, [this] { printCurrentPage(); });
    connect(ui_->pdfAction, &QAction::triggered, this, &LabelPrintWindow::exportPdf);
    connect(ui_->quitButton, &QPushButton::clicked, this, &QDialog::close);
    connect(ui_->quitAction, &QAction::triggered, this, &QDialog::close);
    connect(ui_->helpAction, &QAction::triggered, this, &LabelPrintWindow::showHelp);
    // Changing the zoom only rescales the page already drawn; no page is redrawn.
    connect(ui_->zoom, &QComboBox::currentIndexChanged, this, &LabelPrintWindow::showPreview);

    connect(ui_->settings, &SheetSettingsPanel::paperChosen, this, &LabelPrintWindow::paperChanged);
    connect(ui_->settings, &SheetSettingsPanel::settingChanged, this,
            &LabelPrintWindow::settingChanged);
    connect(ui_->settings, &SheetSettingsPanel::labelCountEdited, this,
            &LabelPrintWindow::labelCountChanged);
    connect(ui_->settings, &SheetSettingsPanel::singleTileClicked, this,
            &LabelPrintWindow::singleTileClicked);
    connect(ui_->border, &QCheckBox::clicked, this, &LabelPrintWindow::borderClicked);
    connect(ui_->cropLines, &QCheckBox::clicked, this, &LabelPrintWindow::cropLinesClicked);
    connect(ui_->cropPoints, &QCheckBox::clicked, this, &LabelPrintWindow::cropPointsClicked);
    connect(ui_->quickPreview, &QCheckBox::clicked, this, &LabelPrintWindow::quickPreviewClicked);

    connect(ui_->tree, &QTreeWidget::currentItemChanged, this,
            &LabelPrintWindow::pageTreeSelectionChanged);
    // The context menu holds the same print-current-page action as the File menu.
    connect(ui_->tree, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        ui_->treeMenu->popup(ui_->tree->viewport()->mapToGlobal(at));
    });
    // The picture sits at its centring offset minus the scroll position; when the zoomed page is
    // wider than the viewport offsetX_ is 0, so position 120 moves it 120 pixels left.
    connect(ui_->horizontalScroll, &QScrollBar::valueChanged, this,
            [this](int position) { ui_->picture->move(offsetX_ - position, ui_->picture->y()); });
    connect(ui_->verticalScroll, &QScrollBar::valueChanged, this,
            [this](int position) { ui_->picture->move(ui_->picture->x(), offsetY_ - position); });
}

void LabelPrintWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    placeStatusBar();
    // Only a width change lays the window out again; a height-only change just re-docks the status
    // bar, and a minimized window is skipped.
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

    // The button bar sits 4 pixels under the menu bar, with the rule 32 pixels below its top and
    // the tabs 38 pixels below it.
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
    // Clamped so that a very short window still gives the tabs 80 pixels; with height 600, a
    // 22-pixel menu and a 20-pixel status bar, tabsTop is 64 and the height is 516.
    const int tabsHeight = std::max(80, clientHeight - tabsTop - statusHeight);
    ui_->tabs->setGeometry(4, tabsTop, kTabsWidth, tabsHeight);
    const int treeTop = ui_->tabs->tabBar()->sizeHint().height() + 6;
    ui_->tree->setGeometry(4, 4, kTabsWidth - 14, std::max(20, tabsHeight - treeTop - 8));

    const int backgroundLeft = kTabsWidth + 10;
    // An 800-pixel-wide window gives a background 800 − 290 − 6 = 504 pixels wide, never less than
    // 60.
    const int backgroundWidth = std::max(60, clientWidth - backgroundLeft - 6);
    const int backgroundHeight = tabsHeight - 4;
    ui_->background->setGeometry(backgroundLeft, tabsTop, backgroundWidth, backgroundHeight);

    const int scrollWidth = ui_->verticalScroll->sizeHint().width();
    const int scrollHeight = ui_->horizontalScroll->sizeHint().height();
    // The viewport is inset 2 pixels inside the background and shrunk by twice each scroll bar's
    // thickness, leaving room for the bars placed along its right and bottom edges.
    const QRect viewport(backgroundLeft + 2, tabsTop + 2, backgroundWidth - 2 * scrollWidth,
                         backgroundHeight - 2 * scrollHeight - 4);
    ui_->viewport->setGeometry(viewport);
    ui_->verticalScroll->setGeometry(viewport.left() + viewport.width(), viewport.top(),
                                     scrollWidth, viewport.height());
    ui_->horizontalScroll->setGeometry(viewport.left(), viewport.top() + viewport.height(),
                                       viewport.width(), scrollHeight);
    // Re-centres the existing page picture for the new viewport size.
    showPreview();
}

void LabelPrintWindow::readLayout() {
    // The label size comes from the job, not the panel; the decoration flags come from the check
    // boxes.
    ui_->settings->readInto(layout_);
    layout_.border = ui_->border->isChecked();
    layout_.cropLines = ui_->cropLines->isChecked();
    layout_.cropPoints = ui_->cropPoints->isChecked();
    layout_.labelWidthMm = job_.labelWidthMm;
    layout_.labelHeightMm = job_.labelHeightMm;
}

void LabelPrintWindow::recomputeLayout(bool rebuildTree) {
    readLayout();
    // writingCount_ makes labelCountChanged ignore the text set here, so writing the count does
    // not recurse into recomputeLayout.
    writingCount_ = true;
    // With two or more codes the count is the number of codes and cannot be edited; with fewer,
    // the single-tile box is offered.
    if (job_.codes.size() >= 2) {
        ui_->settings->labelCountField()->setEnabled(false);
        ui_->settings->labelCountField()->setText(QString::number(job_.codes.size()));
    } else {
        ui_->settings->singleTileBox()->setEnabled(true);
    }
    writingCount_ = false;
    // The count is read back from the field, so with a code list it equals the code count.
    layout_.labelCount = fieldInteger(ui_->settings->labelCountField());

    computeCapacity(layout_);
    setStatus(capacityStatus(layout_));
    // A negative page count still shows the capacity message but skips the tree rebuild, so the
    // tree keeps its old pages.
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
    // The date panel is refreshed from the services clock with each status message.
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
    // Signals are blocked, so clearing the tree does not send currentItemChanged and redraw a
    // page.
    ui_->tree->clear();
    if (layout_.pageCount < 1) {
        return;
    }
    std::vector<QTreeWidgetItem*> pages;
    // One top-level entry per page, numbered from 1, carrying its number under kPageRole.
    for (int k = 1; k <= layout_.pages; ++k) {
        auto* entry = new QTreeWidgetItem(ui_->tree, {QStringLiteral("第 %1 页").arg(k)});
        entry->setData(0, kPageRole, k);
        pages.push_back(entry);
    }
    placeSlots(layout_, 1, layout_.pages, [&](const SlotPlacement& slot) {
        // slot.page counts from 1, so the label entry goes under pages[page − 1].
        new QTreeWidgetItem(pages[slot.page - 1], {labelCode(job_, slot.ordinal)});
    });
}

void LabelPrintWindow::pageTreeSelectionChanged() {
    const QTreeWidgetItem* item = ui_->tree->currentItem();
    // Selecting a label entry leaves the page unchanged; only page entries switch the preview.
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
    // Out-of-range pages, which means every page when pageCount is below 1, leave the page surface
    // as it was.
    if (page < 1 || page > layout_.pageCount) {
        return;
    }
    pump_.runNow();
    const WaitCursor wait;
    ImageSurface& surface = *ui_->pageSurface;
    // Sheet millimetres times 100 give surface units, so units are hundredths of a millimetre; a
    // 210 mm wide sheet is 21000 units, converted to pixels at the surface's DPI and kept at 1
    // pixel or more.
    surface.resize(
        std::max(1, surface.unitsToPixels(static_cast<long long>(layout_.sheetWidthMm() * 100),
                                          LengthAxis::Horizontal)),
        std::max(1, surface.unitsToPixels(static_cast<long long>(layout_.sheetHeightMm() * 100),
                                          LengthAxis::Vertical)));
    surface.clear();
    LabelPreviewSurfaces canvas{surface, *ui_->labelSurface, ui_->quickPreview->isChecked()};
    const Decorations decorations{layout_.border, layout_.cropLines, layout_.cropPoints};
    // Only the slots of this page are walked, and each label is drawn at its slot position with
    // the current decorations and quick-preview flag.
    placeSlots(layout_, page, page, [&](const SlotPlacement& slot) {
        drawLabel(canvas, job_, slot.ordinal, slot.x, slot.y, decorations);
    });
    showPreview();
}

void LabelPrintWindow::showPreview() {
    // Updates are off while the picture and the bars are reset, so the intermediate states are not
    // painted.
    setUpdatesEnabled(false);
    QScrollBar* horizontal = ui_->horizontalScroll;
    QScrollBar* vertical = ui_->verticalScroll;
    horizontal->setEnabled(true);
    vertical->setEnabled(true);
    {
        // Blocked so that resetting the bars to 0 does not run the scroll lambdas with offsets
        // from the previous zoom.
        const QSignalBlocker quietH(horizontal);
        const QSignalBlocker quietV(vertical);
        horizontal->setValue(0);
        vertical->setValue(0);
    }
    const QImage& page = ui_->pageSurface->image();
    ui_->picture->clearPicture();
    const int viewWidth = ui_->viewport->width();
    const int viewHeight = ui_->viewport->height();
    // An index of −1 (no selection) is clamped to the first choice; indexes follow kZoomChoices
    // because the combo box was filled from it in order.
    const double factor = kZoomChoices[std::max(0, ui_->zoom->currentIndex())].factor;
    // Factor 0 fills the whole viewport with the page centred at actual size, so there is nothing
    // to scroll.
    if (factor == 0) {
        offsetX_ = offsetY_ = 0;
        ui_->picture->setGeometry(0, 0, viewWidth, viewHeight);
        horizontal->setEnabled(false);
        vertical->setEnabled(false);
        ui_->picture->setCentredPicture(page);
    } else {
        const int w = static_cast<int>(page.width() * factor);
        const int h = static_cast<int>(page.height() * factor);
        // A 600×800 page at 1.5 becomes 900×1200; in a 1000×500 viewport offsetX_ is (1000 − 900)
        // / 2 = 50 and offsetY_ is 0, and the vertical bar does the scrolling.
        offsetX_ = w < viewWidth ? (viewWidth - w) / 2 : 0;
        offsetY_ = h < viewHeight ? (viewHeight - h) / 2 : 0;
        ui_->picture->setGeometry(offsetX_, offsetY_, w, h);
        ui_->picture->setStretchedPicture(page);
        // With h 1200, a bar 400 pixels high and 16 wide, the vertical range is 0..816.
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

// Redraws the page the tree last selected.
void LabelPrintWindow::redraw() { drawPreviewPage(currentPage_); }

void LabelPrintWindow::settingChanged() {
    recomputeLayout(true);
    redraw();
}

void LabelPrintWindow::paperChanged(int index) {
    // An index the panel refuses changes nothing.
    if (!ui_->settings->showPaper(index)) {
        return;
    }
    recomputeLayout(true);
    redraw();
    // Without a code list, a single-tile sheet takes its count from the new paper's slots per
    // sheet.
    if (job_.codes.isEmpty() && ui_->settings->singleTileBox()->isChecked()) {
        ui_->settings->labelCountField()->setText(QString::number(layout_.slotsPerSheet()));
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
    // A single tile fills one sheet: the count becomes the slots per sheet, and unchecking the box
    // returns it to 1.
    ui_->settings->labelCountField()->setText(checked ? QString::number(layout_.slotsPerSheet())
                                                      : QStringLiteral("1"));
    writingCount_ = false;
    recomputeLayout(true);
    // With fewer pages the current one may be gone, so the preview falls back to page 1.
    if (currentPage_ > layout_.pageCount) {
        currentPage_ = 1;
    }
    redraw();
}

void LabelPrintWindow::borderClicked(bool checked) {
    // Border and crop marks exclude each other: checking the border unchecks and disables both
    // crop boxes, and unchecking it enables them again.
    for (QCheckBox* crop : {ui_->cropLines, ui_->cropPoints}) {
        crop->setEnabled(!checked);
        if (checked) {
            crop->setChecked(false);
        }
    }
    // Decorations do not move labels, so the tree is kept.
    recomputeLayout(false);
    redraw();
}

void LabelPrintWindow::cropLinesClicked() {
    // Crop lines and crop points exclude each other.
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
    // A print command that arrives while a job runs returns a default outcome without printing.
    if (printing_) {
        return {};
    }
    printing_ = true;
    // The progress window lives only for this call, so receivers of printProgressOpened must not
    // keep the pointer past the job.
    PrintProgressWindow progress(this);
    emit printProgressOpened(&progress);
    PrintRequest request;
    request.pageList = pageList;
    request.onlyListed = onlyListed;
    request.decorations = {layout_.border, layout_.cropLines, layout_.cropPoints};
    // One preview pixel in surface units, truncated; at 96 DPI and hundredth-millimetre units that
    // is 26.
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
    // Each job gets a fresh target from the factory, which is destroyed when the job returns.
    const std::unique_ptr<PrintTarget> printer = printers_();
    return runJob(printer.get(), pageList, onlyListed);
}

PrintOutcome LabelPrintWindow::printAllPages() { return printPages({}, false); }

PrintOutcome LabelPrintWindow::printCurrentPage() {
    // The page number is passed as text with onlyListed set, so printPages prints just that page.
    return printPages({QString::number(currentPage_)}, true);
}

PrintOutcome LabelPrintWindow::writePdf(const QString& path) {
    const std::unique_ptr<PrintTarget> file = pdfTargets_(path);
    return runJob(file.get(), {}, false);
}

void LabelPrintWindow::exportPdf() {
    // Checked before the save dialog, so no file is chosen while a job runs.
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
    const PrintOutcome outcome = writePdf(*path);
    // A cancelled job is not reported; only a job that neither finished nor was cancelled shows
    // the path.
    if (!outcome.cancelled && !outcome.finished) {
        services_.dialogs.message(
            this, QStringLiteral("PDF文件写入失败：%1").arg(QDir::toNativeSeparators(*path)),
            MessageIcon::Exclamation);
    }
}

void LabelPrintWindow::showHelp() {
    // The help file is looked up in the run folder and handed to hh.exe with native separators.
    const QString help = QDir(services_.runFolder).filePath(QStringLiteral("Barcodevexel.chm"));
    services_.launcher.startProgram(QStringLiteral("hh.exe"), {QDir::toNativeSeparators(help)});
}

}  // namespace cm
