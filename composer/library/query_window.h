#pragma once
// "条码查询窗口": a product looked up by its code, typed or read by a scanner that types the digits
// and Enter. The record shows read-only with its picture; prices show only in the advanced mode,
// which the query password opens.

#include <QString>
#include <QWidget>
#include <array>
#include <functional>

#include "composer/library/data_folder.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace cm {

class RecordDatabase;
struct Services;

class QueryWindow final : public QWidget {
    Q_OBJECT
public:
    // Asks the query password over the given window; true when it was right.
    using PasswordCheck = std::function<bool(QWidget* parent)>;

    QueryWindow(Services& services, RecordDatabase& db, PasswordCheck checkPassword,
                QWidget* parent = nullptr);
    ~QueryWindow() override;

    // Opens the product table and shows the window. False when the table did not open: the user
    // has been told and the window is closed.
    bool start();

    bool advancedMode() const { return advanced_; }
    // The file name in the picture folder of the picture on show, or empty.
    QString enlargeTarget() const { return enlargeTarget_; }

signals:
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    void chooseMode(int index);
    bool codeKey(const QString& text, bool enter);
    void clearRecord();
    void clearFields();
    void lookUp();
    void enlarge();

    Services& services_;
    RecordDatabase& db_;
    PasswordCheck checkPassword_;
    DataFolder folder_;
    bool advanced_ = false;
    QString enlargeTarget_;

    QComboBox* mode_ = nullptr;             // 组合框2
    QLineEdit* code_ = nullptr;             // 编辑框1
    QComboBox* kind_ = nullptr;             // 组合框1
    QDateEdit* date_ = nullptr;             // 进库日期
    QLabel* picture_ = nullptr;             // 图片框1
    QLabel* noPicture_ = nullptr;           // 预览
    QPushButton* enlargeButton_ = nullptr;  // 载入图片
    QToolButton* closeButton_ = nullptr;    // 超级按钮1
    // The labels of fields 1, 4 to 8 and 10 to 12, by field position; the others are null.
    std::array<QLabel*, 15> labels_{};
};

}  // namespace cm
