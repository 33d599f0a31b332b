#pragma once
// The two small windows for formula columns: "公式设置" adds one, "修改公式设置" changes the
// selected one. Modal; they hold nothing but the edited entry's starting name.

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace cm {

class Dialogs;
class ReportSettingsWindow;

class FormulaWindow final : public QDialog {
    Q_OBJECT
public:
    FormulaWindow(ReportSettingsWindow& settings, Dialogs& dialogs, bool edit);

    // "确定": false when a check refused, the window stays open.
    bool confirm();

private:
    void appendReference(int index);

    ReportSettingsWindow& settings_;
    Dialogs& dialogs_;
    bool edit_;
    int row_ = -1;
    QString startingName_;
    QLineEdit* name_ = nullptr;
    QComboBox* references_ = nullptr;
    QPlainTextEdit* formula_ = nullptr;
};

}  // namespace cm
