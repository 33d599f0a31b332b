#pragma once
// The modal label-sheet window: sheet settings, page preview, page tree and the print commands.

#include <QDialog>
#include <QStringList>
#include <memory>

#include "composer/platform/system/services.h"
#include "composer/platform/ui/event_pump.h"
#include "composer/printing/page_printing.h"
#include "composer/printing/print_job.h"
#include "composer/printing/print_target.h"
#include "composer/printing/sheet_layout.h"

namespace cm {

class PrintProgressWindow;
struct LabelPrintWindowUi;

class LabelPrintWindow final : public QDialog {
    Q_OBJECT
public:
    // Messages and the save dialog go through services.dialogs. An empty factory prints to the
    // system's default printer.
    LabelPrintWindow(PrintJob& job, Services& services, PrinterFactory printers = {},
                     QWidget* parent = nullptr);
    // Empties the job's codes, so a later single print has no list.
    ~LabelPrintWindow() override;

    int currentPage() const { return currentPage_; }
    int pageCount() const { return layout_.pageCount; }
    const SheetLayout& sheetLayout() const { return layout_; }
    QString statusMessage() const;
    QString statusDate() const;
    // The page surface's picture: the page last drawn.
    const QImage& pagePicture() const;
    // Centring offsets of the last zoomed display.
    QPoint previewOffset() const { return {offsetX_, offsetY_}; }

    // All pages with an empty list and onlyListed false; the listed page numbers otherwise.
    PrintOutcome printPages(const QStringList& pageList, bool onlyListed);
    PrintOutcome printAllPages();
    PrintOutcome printCurrentPage();
    // The same sheets as the printer gets, through the same walk, into a PDF file.
    PrintOutcome writePdf(const QString& path);
    // Where "输出PDF文件" writes; a PDF file target unless a test says otherwise.
    void setPdfTargetFactory(PdfTargetFactory factory) { pdfTargets_ = std::move(factory); }

signals:
    // A print job opened its progress window.
    void printProgressOpened(cm::PrintProgressWindow* window);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void connectEvents();
    void relayout();
    // Returns the status bar's height.
    int placeStatusBar();
    void recomputeLayout(bool rebuildTree);
    void readLayout();
    void setStatus(const QString& message);
    void rebuildPageTree();
    void drawPreviewPage(int page);
    void showPreview();
    void redraw();
    void settingChanged();
    void paperChanged(int index);
    void labelCountChanged();
    void singleTileClicked(bool checked);
    void borderClicked(bool checked);
    void cropLinesClicked();
    void cropPointsClicked();
    void quickPreviewClicked();
    void pageTreeSelectionChanged();
    void exportPdf();
    void showHelp();
    PrintOutcome runJob(PrintTarget* target, const QStringList& pageList, bool onlyListed);

    PrintJob& job_;
    Services& services_;
    PrinterFactory printers_;
    PdfTargetFactory pdfTargets_ = pdfFileTarget;
    std::unique_ptr<LabelPrintWindowUi> ui_;
    EventPump pump_;
    SheetLayout layout_;
    int currentPage_ = 1;
    int offsetX_ = 0;
    int offsetY_ = 0;
    int lastClientWidth_ = -1;
    bool writingCount_ = false;
    bool printing_ = false;
};

}  // namespace cm
