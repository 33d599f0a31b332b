#pragma once
// The report grid's print preview, titled "打印预览": one page at a time drawn on demand, so the
// first page of a long report shows at once; from here the user prints to the default printer,
// changes the page set-up, or writes a PDF file.

#include <QDialog>
#include <functional>
#include <memory>

#include "composer/reports/grid/report_grid.h"
#include "composer/reports/grid/report_pages.h"

class QLabel;
class QComboBox;
class QScrollArea;

namespace cm {

class Dialogs;
class PrinterSurface;

inline const QString kPreviewTitle = QStringLiteral("打印预览");

class ReportPreviewDialog final : public QDialog {
    Q_OBJECT
public:
    // Makes the printer for "打印": the system's default one unless a test says otherwise.
    using PrinterMaker = std::function<std::unique_ptr<PrinterSurface>()>;

    ReportPreviewDialog(ReportGrid& grid, Dialogs& dialogs, QWidget* parent = nullptr,
                        PrinterMaker printer = {});
    ~ReportPreviewDialog() override;

    int pageCount() const { return static_cast<int>(pagination_.pages.size()); }
    int currentPage() const { return page_; }  // from 0
    void showPage(int page);
    // The page as shown, for tests and screenshots.
    QImage pageImage(int page, double dpi) const;

    bool printToPrinter();
    bool writePdf(const QString& path);

private:
    void repaginate();
    void pageSetup();
    void choosePdf();
    void render();

    ReportGrid& grid_;
    Dialogs& dialogs_;
    PrinterMaker printer_;
    ReportPagination pagination_;
    int page_ = 0;
    double zoom_ = 1.0;
    QLabel* picture_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    QComboBox* zoomBox_ = nullptr;
    QScrollArea* scroll_ = nullptr;
};

}  // namespace cm
