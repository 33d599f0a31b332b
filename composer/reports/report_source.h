#pragma once
// The rows a report prints, read from a Qt item model as its list view shows them: column titles
// from the header, cells from the display texts, widths, alignment and font from the view when
// there is one.

#include <QFont>
#include <QString>

class QAbstractItemModel;
class QAbstractItemView;

namespace cm {

class ReportSource {
public:
    // The view is optional; without it widths come from the header's size hints (100 pixels when
    // there are none) and the font is a 9-point one.
    explicit ReportSource(const QAbstractItemModel& model, const QAbstractItemView* view = nullptr);

    // A table of columns that a report can be made from.
    bool reportStyle() const;
    int rowCount() const;
    int columnCount() const;
    QString title(int column) const;
    int widthPixels(int column) const;
    // 4 left, 5 centre, 6 right: the placement a column's cells take in the report.
    int position(int column) const;
    bool hasCheckBoxes() const;
    bool checked(int row) const;
    QString cell(int row, int column) const;
    double fontPointSize() const;

    const QAbstractItemModel& model() const { return model_; }

private:
    const QAbstractItemModel& model_;
    const QAbstractItemView* view_;
};

// The view that shows the model among the window's children, or null.
const QAbstractItemView* findListView(const QObject* window, const QAbstractItemModel& model);

}  // namespace cm
