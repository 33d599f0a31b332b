/*
 * Builds the formula dialog and, when editing, fills it from the selected row of the owning
 * ReportSettingsWindow's formula list. Picking a column in the combo box appends its bracketed
 * title to the formula text. "确定" runs confirm, which checks name, formula and uniqueness, writes
 * the entry back through addFormula or replaceFormula, and only then lets the dialog accept.
 */
#include "composer/reports/formula_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "composer/platform/ui/dialogs.h"
#include "composer/reports/report_builder.h"
#include "composer/reports/report_settings_window.h"

namespace cm {

namespace {

constexpr int kWidth = 413;
constexpr int kHeight = 168;

}  // namespace

FormulaWindow::FormulaWindow(ReportSettingsWindow& settings, Dialogs& dialogs, bool edit)
    : QDialog(&settings), settings_(settings), dialogs_(dialogs), edit_(edit) {
    setObjectName(edit ? QStringLiteral("FormulaEditWindow") : QStringLiteral("FormulaAddWindow"));
    setWindowTitle(edit ? QStringLiteral("修改公式设置") : QStringLiteral("公式设置"));
    setModal(true);

    name_ = new QLineEdit;
    name_->setObjectName(QStringLiteral("新列名编辑框"));
    references_ = new QComboBox;
    references_->setObjectName(QStringLiteral("列内容"));
    references_->addItems(settings.printColumnTitles(true));
    // No item is preselected, and activated fires on every pick, even of the same column again, so
    // each pick appends one reference.
    references_->setCurrentIndex(-1);
    connect(references_, &QComboBox::activated, this, &FormulaWindow::appendReference);
    formula_ = new QPlainTextEdit;
    formula_->setObjectName(QStringLiteral("公式编辑框"));
    // Two lines of formula text plus a small margin.
    formula_->setFixedHeight(2 * fontMetrics().lineSpacing() + 12);
    auto* ok = new QPushButton(QStringLiteral("确定"));
    ok->setObjectName(QStringLiteral("确定"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("取消"));
    cancel->setObjectName(QStringLiteral("取消"));
    // The dialog closes only once confirm has stored the entry; after a refusal it stays open
    // behind the message.
    connect(ok, &QPushButton::clicked, this, [this] {
        if (confirm()) {
            accept();
        }
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* grid = new QGridLayout(this);
    grid->setVerticalSpacing(4);
    grid->addWidget(new QLabel(QStringLiteral("运算符号说明:“+”、“-”、“*”、“/”、括号嵌套。")), 0, 0,
                    1, 4);
    grid->addWidget(new QLabel(QStringLiteral("公式样式:[第一列]*12(52+13)/(14-3)-[第三列]")), 1, 0,
                    1, 4);
    grid->addWidget(new QLabel(QStringLiteral("新增列名:")), 2, 0);
    grid->addWidget(name_, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("相关计算列:")), 2, 2);
    grid->addWidget(references_, 2, 3);
    grid->addWidget(new QLabel(QStringLiteral("公式:")), 3, 0, Qt::AlignTop);
    grid->addWidget(formula_, 3, 1, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 4, 0, 1, 4);
    resize(kWidth, kHeight);

    // A selected row outside the formula list leaves both fields empty.
    if (edit) {
        row_ = settings.selectedFormulaRow();
        if (row_ >= 0 && row_ < static_cast<int>(settings.formulaColumns().size())) {
            startingName_ = settings.formulaColumns()[row_].name;
            name_->setText(startingName_);
            formula_->setPlainText(settings.formulaColumns()[row_].formula);
        }
    }
    name_->setFocus();
}

void FormulaWindow::appendReference(int index) {
    // The reference always goes at the end of the text, wherever the cursor was, and the cursor is
    // then moved there.
    formula_->setPlainText(formula_->toPlainText() + QLatin1Char('[') +
                           references_->itemText(index) + QLatin1Char(']'));
    formula_->setFocus();
    formula_->moveCursor(QTextCursor::End);
}

bool FormulaWindow::confirm() {
    const QString name = name_->text();
    const QString formula = formula_->toPlainText();
    if (name.isEmpty() || formula.isEmpty()) {
        dialogs_.message(this, QStringLiteral("自定义列标题或者公式填写错误！"), MessageIcon::Stop,
                         kReportHint);
        return false;
    }
    // Only the shape is tested, with every reference standing for a number; whether the bracketed
    // titles exist is not checked here.
    if (!checkFormula(formula)) {
        dialogs_.message(this, QStringLiteral("公式设置有误！"), MessageIcon::Information,
                         kReportHint);
        formula_->setFocus();
        return false;
    }
    // An edited entry that keeps its name would otherwise clash with itself. A new name may match
    // neither a title from printColumnTitles(false) nor any formula column's name.
    if (!edit_ || name != startingName_) {
        bool taken = settings_.printColumnTitles(false).contains(name);
        for (const FormulaColumn& column : settings_.formulaColumns()) {
            taken = taken || column.name == name;
        }
        if (taken) {
            dialogs_.message(this, QStringLiteral("存在同名列！"), MessageIcon::Stop, kReportError);
            return false;
        }
    }
    if (edit_) {
        settings_.replaceFormula(row_, {name, formula});
    } else {
        settings_.addFormula({name, formula});
    }
    return true;
}

}  // namespace cm
