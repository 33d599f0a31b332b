#pragma once
// The side panel "高级工具：" of the library window: changing the login and the query password,
// and room below for the other tools.

#include <QGroupBox>

class QLineEdit;
class QVBoxLayout;

namespace cm {

class DataFolder;
class RecordDatabase;
struct Services;

class PasswordPanel final : public QGroupBox {
    Q_OBJECT
public:
    PasswordPanel(Services& services, RecordDatabase& db, const DataFolder& folder,
                  QWidget* parent = nullptr);

    // Below the password boxes, for the backup, restore and sort tools.
    QVBoxLayout* toolsArea() const { return tools_; }

    // "按钮1": the login password from 旧密码 / 新密码 / 重复.
    void changeLoginPassword();
    // "按钮2": the query password from 查询密码; the old one is not asked.
    void changeQueryPassword();

private:
    Services& services_;
    RecordDatabase& db_;
    const DataFolder& folder_;
    QLineEdit* old_ = nullptr;
    QLineEdit* new_ = nullptr;
    QLineEdit* repeat_ = nullptr;
    QLineEdit* query_ = nullptr;
    QVBoxLayout* tools_ = nullptr;
};

}  // namespace cm
