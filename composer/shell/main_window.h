#pragma once
// The composer's main window: title area, symbol preview, the two composition tabs, the print
// and library buttons and the status bar.

#include <QWidget>
#include <memory>

#include "composer/library/composer_port.h"
#include "composer/platform/system/services.h"
#include "composer/rendering/preview_canvas.h"
#include "composer/rendering/symbol_style.h"
#include "composer/shell/print_window_host.h"

class QLabel;
class QTabWidget;

namespace cm {

class BatchPanel;
class CompositionPanel;
class LibraryHost;
class QueryHost;
class PanelStatusBar;
class RandomSource;
class SymbolView;
struct MakerInfo;

class MainWindow final : public QWidget, public ComposerPort {
    Q_OBJECT
public:
    // The print resolution of pictures is the setting "picture/dpi".
    MainWindow(Services& services, RandomSource& random, QWidget* parent = nullptr);
    ~MainWindow() override;

    CompositionPanel& compositionPanel() { return *panel_; }
    BatchPanel& batchPanel() { return *batch_; }
    const SymbolLayout& symbolLayout() const { return layout_; }
    const PreviewCanvas& canvas() const { return *canvas_; }
    // The library windows: "条码库管理" and the two "加入条码库" buttons go there.
    LibraryHost& library() { return *library_; }
    // "查询条码库".
    QueryHost& query() { return *query_; }

    // Start-up steps that follow the splash.
    void fillFontLists(const QStringList& families);
    void writeStatusBar();

    void drawSymbolPreview();
    void redrawIfShown();
    void savePicture();
    void printSingle();
    void printSelection();

    // What the library asks of this window.
    QWidget* composerWindow() override { return this; }
    QString typedDigits() const override;
    QString composedCode() const override;
    bool composedCodeComplete() const override;
    BarcodeKind composedKind() const override;
    CodeList& batchList() override;
    void printCode(BarcodeKind kind, const QString& digits, QWidget* over) override;
    void closePrintWindow() override { printWindow_.closeOpenWindow(); }

    // Where print jobs go; the system's default printer unless replaced.
    void setPrinterFactory(PrinterFactory printers) {
        printWindow_.setPrinterFactory(std::move(printers));
    }

signals:
    // "图形按钮3": the program ends with exit code 0.
    void exitRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTitleArea(const MakerInfo& maker);
    void buildPreviewArea();
    void buildTabs(RandomSource& random);
    void connectBatchPanel();
    void showHelp();
    void openHomePage();
    void selectBatchCode(const QString& code);
    void printSingleOver(QWidget* over);

    Services& services_;
    std::unique_ptr<PreviewCanvas> canvas_;
    SymbolLayout layout_;
    PrintWindowHost printWindow_;

    QLabel* noticeLabel_ = nullptr;
    QLabel* homePageLink_ = nullptr;
    QString homePage_;
    QLabel* sizeLabel_ = nullptr;
    SymbolView* view_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    CompositionPanel* panel_ = nullptr;
    BatchPanel* batch_ = nullptr;
    PanelStatusBar* statusBar_ = nullptr;
    std::unique_ptr<LibraryHost> library_;
    QueryHost* query_ = nullptr;
};

}  // namespace cm
