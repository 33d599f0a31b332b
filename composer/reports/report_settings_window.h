#pragma once
// The report settings window: what to print and how, checked and optionally kept, then handed
// to the report builder. Opened from the library window with its list.

#include <QPointer>
#include <QWidget>

#include "composer/reports/report_preview_window.h"
#include "composer/reports/report_request.h"
#include "composer/reports/report_settings.h"

class QAbstractItemModel;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;

namespace cm {

struct Services;

class ReportSettingsWindow final : public QWidget, public ReportRequester {
    Q_OBJECT
public:
    enum Tab { BasicTab = 0, ColumnsTab = 1, TotalsTab = 2 };

    ReportSettingsWindow(QWidget* sourceWindow, const QAbstractItemModel& sourceList,
                         Services& services);

    // "打印预览": checks, keeps the settings, and builds the report. False when a check refused.
    bool requestPreview();
    // The request the controls describe now.
    ReportRequest request() const;
    ReportSettings currentSettings() const;

    // For the formula windows.
    QStringList printColumnTitles(bool tickedOnly) const;
    const FormulaColumns& formulaColumns() const { return formulas_; }
    int selectedFormulaRow() const;
    void addFormula(const FormulaColumn& column);
    void replaceFormula(int row, const FormulaColumn& column);
    void deleteSelectedFormula();
    void rebuildStatisticsList();
    // Opens the add (or, with a row selected, the edit) window, modal.
    void openFormulaWindow(bool edit);

    void setTexts(const QString& title, const QString& header, const QString& footer,
                  const QString& remark);

    // ReportRequester
    void hideForBuild() override;
    void showAgain(bool basicTab) override;
    void closeForPreview() override;

private:
    QWidget* basicTab();
    QWidget* columnsTab();
    QWidget* totalsTab();
    void startUp();
    void loadSettings(const ReportSettings& settings);
    void colourBoxToggled(QCheckBox* box, bool ticked);
    void totalsChanged();
    void tickAllColumns(bool ticked);
    void chooseTitleFont();
    bool refuse(const QString& text, Tab tab, QWidget* focus, bool error = false);
    Rgb pickerColour(const QPushButton* picker) const;
    void setPickerColour(QPushButton* picker, Rgb colour);

    QPointer<QWidget> sourceWindow_;
    const QAbstractItemModel& source_;
    Services& services_;
    FormulaColumns formulas_;
    TitleFont titleFont_;

    QTabWidget* tabs_ = nullptr;
    QLineEdit* title_ = nullptr;
    QLineEdit* header_ = nullptr;
    QLineEdit* footer_ = nullptr;
    QPlainTextEdit* remark_ = nullptr;
    QComboBox* paper_ = nullptr;
    QRadioButton* portrait_ = nullptr;
    QRadioButton* landscape_ = nullptr;
    QButtonGroup* lineStyles_ = nullptr;
    QComboBox* pageNumber_ = nullptr;
    QLineEdit* rowsPerPage_ = nullptr;
    QLineEdit* fontSize_ = nullptr;
    QCheckBox* centre_ = nullptr;
    QCheckBox* allColumns_ = nullptr;
    QListWidget* columns_ = nullptr;
    QCheckBox* serial_ = nullptr;
    QLineEdit* formulaDecimals_ = nullptr;
    QCheckBox* formulaThousands_ = nullptr;
    QTreeWidget* formulaList_ = nullptr;
    QMenu* formulaMenu_ = nullptr;
    QRadioButton* noTotals_ = nullptr;
    QRadioButton* totals_ = nullptr;
    QRadioButton* statistics_ = nullptr;
    QListWidget* statisticsList_ = nullptr;
    QCheckBox* allStatistics_ = nullptr;
    QLineEdit* statisticsDecimals_ = nullptr;
    QCheckBox* statisticsThousands_ = nullptr;
    QCheckBox* defaultColour_ = nullptr;
    QCheckBox* builtInColour_ = nullptr;
    QCheckBox* customRows_ = nullptr;
    QCheckBox* customColumns_ = nullptr;
    QPushButton* rowPickers_[3] = {};
    QPushButton* columnPickers_[3] = {};
    QCheckBox* keep_ = nullptr;
};

// Opens the settings window over the source list (closing one already open), then writes the
// four texts into it over whatever the start-up loaded.
ReportSettingsWindow* openReportSettings(QWidget* sourceWindow,
                                         const QAbstractItemModel& sourceList, const QString& title,
                                         const QString& header, const QString& footer,
                                         const QString& remark, Services& services);

// The library window's "打印报表": refuses an empty list with "没有要打印的报表记录！", else
// opens the settings with the company header and today's date as the footer.
ReportSettingsWindow* openLibraryReport(QWidget* libraryWindow,
                                        const QAbstractItemModel& libraryList, Services& services);

}  // namespace cm
