/*
 * Shows a report grid one page at a time as an image in a scroll area, with a toolbar for
 * printing, page set-up, PDF output, paging, zoom and closing. The dialog registers itself as the
 * grid's change listener, so a change to the grid repaginates and redraws, and the destructor
 * removes it. Each redraw paints the current page into an image at the screen's logical DPI times
 * the zoom. Printing and PDF output both go through printReport and report failure with a message.
 */
#include "composer/reports/grid/report_preview_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>
#include <cmath>

#include "composer/platform/drawing/image_surface.h"
#include "composer/platform/drawing/printer_surface.h"
#include "composer/platform/ui/dialogs.h"
#include "composer/platform/ui/wait_cursor.h"
#include "composer/reports/grid/report_page_painter.h"
#include "composer/reports/grid/report_paper.h"

namespace cm {

namespace {

constexpr double kMmPerInch = 25.4;
constexpr int kPreviewWidth = 900;
constexpr int kPreviewHeight = 700;
const QString kHint = QStringLiteral("提示");

// The list entry of a page size, or 0 when the size is none of the list.
int paperIndexOf(const QSizeF& portraitMm) {
    for (int i = 1; i < static_cast<int>(kReportPapers.size()); ++i) {
        if (std::abs(kReportPapers[i].widthTenthMm - portraitMm.width() * 10) < 10 &&
            std::abs(kReportPapers[i].heightTenthMm - portraitMm.height() * 10) < 10) {
            return i;
        }
    }
    return 0;
}

}  // namespace

ReportPreviewDialog::ReportPreviewDialog(ReportGrid& grid, Dialogs& dialogs, QWidget* parent,
                                         PrinterMaker printer)
    : QDialog(parent), grid_(grid), dialogs_(dialogs), printer_(std::move(printer)) {
    // Without a maker, printing uses a default-constructed PrinterSurface.
    if (!printer_) {
        printer_ = [] { return std::make_unique<PrinterSurface>(); };
    }
    setWindowTitle(kPreviewTitle);
    setObjectName(QStringLiteral("打印预览窗口"));
    // With this flag the dialog deletes itself when closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    auto* tools = new QToolBar(this);
    auto add = [&](const QString& name, auto slot) {
        QAction* action = tools->addAction(name, this, slot);
        action->setObjectName(name);
        return action;
    };
    add(QStringLiteral("打印"), [this] { printToPrinter(); });
    add(QStringLiteral("页面设置"), [this] { pageSetup(); });
    add(QStringLiteral("输出PDF"), [this] { choosePdf(); });
    tools->addSeparator();
    add(QStringLiteral("上一页"), [this] { showPage(page_ - 1); });
    add(QStringLiteral("下一页"), [this] { showPage(page_ + 1); });
    pageLabel_ = new QLabel(tools);
    pageLabel_->setObjectName(QStringLiteral("页码"));
    tools->addWidget(pageLabel_);
    zoomBox_ = new QComboBox(tools);
    zoomBox_->setObjectName(QStringLiteral("缩放"));
    for (int percent : {50, 75, 100, 125, 150, 200}) {
        zoomBox_->addItem(QStringLiteral("%1%").arg(percent), percent);
    }
    // Index 2 is 100%, matching the initial zoom_ of 1.0.
    zoomBox_->setCurrentIndex(2);
    connect(zoomBox_, &QComboBox::currentIndexChanged, this, [this] {
        zoom_ = zoomBox_->currentData().toInt() / 100.0;
        render();
    });
    tools->addWidget(zoomBox_);
    tools->addSeparator();
    add(QStringLiteral("关闭"), [this] { close(); });

    picture_ = new QLabel;
    picture_->setObjectName(QStringLiteral("预览页"));
    scroll_ = new QScrollArea(this);
    scroll_->setWidget(picture_);
    scroll_->setAlignment(Qt::AlignCenter);
    scroll_->setBackgroundRole(QPalette::Dark);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tools);
    layout->addWidget(scroll_, 1);
    resize(kPreviewWidth, kPreviewHeight);

    // Repaginates on every change to the grid, while the dialog is open.
    grid_.setChangeListener([this] { repaginate(); });
    repaginate();
}

// Removing the listener stops the grid from calling into a destroyed dialog.
ReportPreviewDialog::~ReportPreviewDialog() { grid_.setChangeListener({}); }

void ReportPreviewDialog::repaginate() {
    pagination_ = paginate(grid_);
    // paginate always returns at least one page, so the clamp range is valid; it pulls page_ back
    // when the page count shrinks.
    page_ = std::clamp(page_, 0, pageCount() - 1);
    render();
}

void ReportPreviewDialog::showPage(int page) {
    if (page < 0 || page >= pageCount()) {
        return;
    }
    page_ = page;
    render();
}

// Tenths of a millimetre become inches and then pixels: 2100 at 96 dpi gives 210 / 25.4 * 96 ≈
// 793.7, so 794 pixels. Each side is at least 1 pixel.
QImage ReportPreviewDialog::pageImage(int page, double dpi) const {
    const int width = static_cast<int>(std::lround(grid_.pageWidth() / 10.0 / kMmPerInch * dpi));
    const int height = static_cast<int>(std::lround(grid_.pageHeight() / 10.0 / kMmPerInch * dpi));
    ImageSurface surface(std::max(1, width), std::max(1, height), dpi);
    surface.clear();
    paintReportPage(grid_, pagination_, page, surface);
    return surface.image();
}

void ReportPreviewDialog::render() {
    // Zoom scales the DPI, so 200% doubles the image in each direction.
    const double dpi = logicalDpiX() * zoom_;
    picture_->setPixmap(QPixmap::fromImage(pageImage(page_, dpi)));
    picture_->adjustSize();
    pageLabel_->setText(QStringLiteral(" 第 %1 / %2 页 ").arg(page_ + 1).arg(pageCount()));
}

bool ReportPreviewDialog::printToPrinter() {
    const WaitCursor wait;
    std::unique_ptr<PrinterSurface> printer = printer_();
    // A maker that returns no printer is reported with the same message as a failed job.
    if (!printer || !printReport(grid_, *printer)) {
        dialogs_.message(this, QStringLiteral("打印失败：没有可用的打印机，或打印机拒绝了任务！"),
                         MessageIcon::Information, kHint);
        return false;
    }
    return true;
}

bool ReportPreviewDialog::writePdf(const QString& path) {
    const WaitCursor wait;
    PrinterSurface pdf(path);
    if (!printReport(grid_, pdf)) {
        dialogs_.message(this, QStringLiteral("无法写入文件 %1！").arg(path),
                         MessageIcon::Information, kHint);
        return false;
    }
    return true;
}

void ReportPreviewDialog::choosePdf() {
    const auto path =
        dialogs_.saveFile(this, QStringLiteral("输出PDF"),
                          FileFilter{QStringLiteral("PDF文件|*.pdf|"), QStringLiteral("*.pdf")});
    if (path) {
        writePdf(*path);
    }
}

// The grid's settings are loaded into a QPrinter, converting tenths of a millimetre to
// millimetres, and the page set-up dialog is shown. If it is cancelled, nothing changes. On
// acceptance, a size in the list stores its index with zero custom sizes; any other size stores
// index 0 with the size in tenths. Orientation and margins are converted back and all are written
// to the grid together.
void ReportPreviewDialog::pageSetup() {
    QPrinter printer;
    const ReportPrintSettings settings = grid_.printSettings();
    const PaperSize paper = grid_.portraitPaper();
    printer.setPageLayout(
        QPageLayout(QPageSize(QSizeF(paper.widthTenthMm / 10.0, paper.heightTenthMm / 10.0),
                              QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch),
                    settings.orientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait,
                    QMarginsF(settings.leftMargin / 10.0, settings.topMargin / 10.0,
                              settings.rightMargin / 10.0, settings.bottomMargin / 10.0),
                    QPageLayout::Millimeter));
    QPageSetupDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    const QPageLayout layout = printer.pageLayout();
    ReportPrintSettings changed = settings;
    const QSizeF mm = layout.pageSize().size(QPageSize::Millimeter);
    changed.paper = paperIndexOf(mm);
    changed.customPaperWidth =
        changed.paper == 0 ? static_cast<int>(std::lround(mm.width() * 10)) : 0;
    changed.customPaperHeight =
        changed.paper == 0 ? static_cast<int>(std::lround(mm.height() * 10)) : 0;
    changed.orientation = layout.orientation() == QPageLayout::Landscape ? 1 : 0;
    const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
    changed.leftMargin = static_cast<int>(std::lround(margins.left() * 10));
    changed.topMargin = static_cast<int>(std::lround(margins.top() * 10));
    changed.rightMargin = static_cast<int>(std::lround(margins.right() * 10));
    changed.bottomMargin = static_cast<int>(std::lround(margins.bottom() * 10));
    grid_.setPrintSettings(changed);
}

}  // namespace cm
