/*
 * Builds the sort window from the field names of the product table and, on confirm, has the
 * product table rewritten in the chosen field's order. The combo box and the first radio button
 * are the only state kept; confirm reads them, runs sortProductTable under a wait cursor, then
 * closes the window and emits sorted.
 */
#include "composer/library/sort_window.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "composer/library/placed_control.h"
#include "composer/library/product_store.h"
#include "composer/library/table_sort.h"
#include "composer/platform/records/record_database.h"
#include "composer/platform/ui/wait_cursor.h"

namespace cm {

SortWindow::SortWindow(RecordDatabase& db, const DataFolder& folder, const SettingsStore& settings,
                       QWidget* parent)
    : QWidget(parent, Qt::Window), db_(db), folder_(folder), settings_(settings) {
    setObjectName(QStringLiteral("SortWindow"));
    setWindowTitle(QStringLiteral("Barcode Vexel 排序设置"));
    setFixedSize(300, 170);
    setAttribute(Qt::WA_DeleteOnClose);

    placed(new QLabel(QStringLiteral("请选择排序字段："), this), nullptr, 16, 14, 130, 24);
    field_ = placed(new QComboBox(this), "组合框1", 146, 14, 136, 24);
    // fieldCount and fieldName read the current table, so the product alias must be made current
    // before the list is filled.
    db_.setCurrentTable(kProductAlias);
    // Fields are numbered from 1 to fieldCount inclusive; a table with no fields leaves the combo
    // box empty.
    for (int k = 1; k <= db_.fieldCount(); ++k) {
        field_->addItem(db_.fieldName(k));
    }
    placed(new QLabel(QStringLiteral("请选择排序方式："), this), nullptr, 16, 52, 130, 24);
    ascending_ =
        placed(new QRadioButton(QStringLiteral("从小到大"), this), "单选框1", 146, 52, 90, 24);
    // This button is not kept: the two buttons share a parent and exclude each other, so
    // descending is read as the first button being unchecked.
    placed(new QRadioButton(QStringLiteral("从大到小"), this), "单选框2", 146, 78, 90, 24);
    ascending_->setChecked(true);

    auto* ok = placed(new QPushButton(QStringLiteral("确认(&E)"), this), "按钮1", 50, 122, 90, 30);
    auto* cancel =
        placed(new QPushButton(QStringLiteral("取消(&Q)"), this), "按钮2", 160, 122, 90, 30);
    connect(ok, &QPushButton::clicked, this, &SortWindow::confirm);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
}

void SortWindow::confirm() {
    const QString field = field_->currentText();
    // A table without fields offers none to choose: nothing to sort by.
    if (!field.isEmpty()) {
        // The busy cursor lasts only while the sort runs.
        const WaitCursor wait;
        sortProductTable(db_, folder_, settings_, field, ascending_->isChecked());
    }
    // The window deletes itself on close, but the signal still goes out before that deletion.
    close();
    emit sorted();
}

}  // namespace cm
