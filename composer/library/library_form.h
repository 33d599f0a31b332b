#pragma once
// The group "条码资料填写：" of the library window: one product's data, its picture and the
// command buttons. It reads and writes a ProductRecord; the window runs the commands.

#include <QDate>
#include <QGroupBox>

#include "composer/library/product_store.h"

class QComboBox;
class QDateEdit;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace cm {

class LibraryForm final : public QGroupBox {
    Q_OBJECT
public:
    explicit LibraryForm(const QDate& today, QWidget* parent = nullptr);

    // The form's values with the given picture name; the kind is the text of "组合框1", the
    // date the text of "进库日期".
    ProductRecord record(const QString& picture) const;
    // Every box from the record; the kind keeps its item when the record names no kind, the
    // date its day when the record's date does not read as one.
    void showRecord(const ProductRecord& record);
    // Empties the ten text boxes that "删除" empties.
    void clearTexts();

    QString code() const;
    // The code whole, even when longer than the kind's limit.
    void setCode(const QString& code);
    int kindIndex() const;
    QString kindName() const;
    // Selects the kind as the user does: the code is emptied and limited to the kind's length.
    void chooseKind(int kind);
    QDate stockDate() const;

    // The picture box shows the file, or "没有图片" when the path is empty or unreadable.
    void showPicture(const QString& path);

    QPushButton* button(const char* name) const;
    // A row of the form left for the search controls.
    QHBoxLayout* searchRow() const { return searchRow_; }

signals:
    void kindChosen(int kind);

private:
    void limitCodeLength(int kind, int atLeast);

    QComboBox* kindBox_ = nullptr;
    QLineEdit* code_ = nullptr;
    QLineEdit* manufacturer_ = nullptr;
    QLineEdit* number_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLineEdit* origin_ = nullptr;
    QLineEdit* grade_ = nullptr;
    QLineEdit* quantity_ = nullptr;
    QDateEdit* date_ = nullptr;
    QLineEdit* retail_ = nullptr;
    QLineEdit* wholesale_ = nullptr;
    QRadioButton* yuan_ = nullptr;
    QRadioButton* dollar_ = nullptr;
    QLineEdit* remark_ = nullptr;
    QLabel* picture_ = nullptr;
    QLabel* noPicture_ = nullptr;
    QHBoxLayout* searchRow_ = nullptr;
};

// "2011年3月7日" as a date; invalid when the text is no such date.
QDate dateOfText(const QString& text);

}  // namespace cm
