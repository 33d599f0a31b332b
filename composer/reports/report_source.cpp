/*
 * Reads a Qt item model, and optionally the view that shows it, as the titles, widths, alignments
 * and cells of a report table. Titles and cells come from the model's display texts. Widths come
 * from the view's header when the view is a table or a tree, and otherwise from the header size
 * hints. The font size comes from the view. findListView finds, among a window's children, the
 * view to pass in beside the model.
 */
#include "composer/reports/report_source.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QTableView>
#include <QTreeView>

#include "composer/reports/grid/report_grid.h"

namespace cm {

namespace {

// Used when there is no table or tree header and the size hint has no positive width.
constexpr int kDefaultWidthPixels = 100;
// Used when there is no view, or when its font has no positive point size, as with a font sized in
// pixels, whose pointSizeF is -1.
constexpr double kDefaultPointSize = 9;

// Only table and tree views are known to have a horizontal header. Any other view, or none, gives
// null, so widths fall back to the model.
const QHeaderView* headerOf(const QAbstractItemView* view) {
    if (const auto* table = qobject_cast<const QTableView*>(view)) {
        return table->horizontalHeader();
    }
    if (const auto* tree = qobject_cast<const QTreeView*>(view)) {
        return tree->header();
    }
    return nullptr;
}

}  // namespace

ReportSource::ReportSource(const QAbstractItemModel& model, const QAbstractItemView* view)
    : model_(model), view_(view) {}

// A model with no columns has nothing to lay out as report columns.
bool ReportSource::reportStyle() const { return model_.columnCount() > 0; }

int ReportSource::rowCount() const { return model_.rowCount(); }

int ReportSource::columnCount() const { return model_.columnCount(); }

QString ReportSource::title(int column) const {
    return model_.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

// A view's header gives the width the user sees, including any resizing. Without one, a size hint
// of width 0 or none gives 100 pixels.
int ReportSource::widthPixels(int column) const {
    if (const QHeaderView* header = headerOf(view_)) {
        return header->sectionSize(column);
    }
    const QSize hint = model_.headerData(column, Qt::Horizontal, Qt::SizeHintRole).toSize();
    return hint.width() > 0 ? hint.width() : kDefaultWidthPixels;
}

// The first row's cell alignment overrides the header's when it is set. An unset value converts to
// 0, which reads as left. Centre is tested before right, so a value holding both flags gives the
// centre.
int ReportSource::position(int column) const {
    QVariant alignment = model_.headerData(column, Qt::Horizontal, Qt::TextAlignmentRole);
    if (model_.rowCount() > 0) {
        const QVariant cellAlignment = model_.index(0, column).data(Qt::TextAlignmentRole);
        if (cellAlignment.isValid()) {
            alignment = cellAlignment;
        }
    }
    const Qt::Alignment flags = Qt::Alignment(alignment.toInt());
    if (flags & Qt::AlignHCenter) {
        return kCentre;
    }
    if (flags & Qt::AlignRight) {
        return kMiddleRight;
    }
    return kMiddleLeft;
}

// Only the first row's first cell is checked for checkability; an empty model has no check boxes.
bool ReportSource::hasCheckBoxes() const {
    return model_.rowCount() > 0 && (model_.flags(model_.index(0, 0)) & Qt::ItemIsUserCheckable);
}

// Only Qt::Checked counts, so a partly checked row reads as unchecked.
bool ReportSource::checked(int row) const {
    return model_.index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

QString ReportSource::cell(int row, int column) const {
    return model_.index(row, column).data(Qt::DisplayRole).toString();
}

double ReportSource::fontPointSize() const {
    if (view_ && view_->font().pointSizeF() > 0) {
        return view_->font().pointSizeF();
    }
    return kDefaultPointSize;
}

// findChildren searches all descendants, and the first view whose model is this very object,
// compared by address, is returned.
const QAbstractItemView* findListView(const QObject* window, const QAbstractItemModel& model) {
    if (!window) {
        return nullptr;
    }
    for (const QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
        if (view->model() == &model) {
            return view;
        }
    }
    return nullptr;
}

}  // namespace cm
