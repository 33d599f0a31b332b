/*
 * Builds the "高级工具：" group box with the password boxes and an empty tools_ layout below them for
 * other tools to fill. Each change button opens a PasswordStore on the shared database and folder
 * for just that one change, checks it and reports the result in a message box.
 */
#include "composer/library/password_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

#include "composer/library/data_folder.h"
#include "composer/library/password_store.h"
#include "composer/platform/system/services.h"
#include "composer/platform/text/gbk_text.h"
#include "composer/platform/ui/dialogs.h"

namespace cm {

namespace {

// A password is at most 20 code-page bytes.
class PasswordLength final : public QValidator {
public:
    using QValidator::QValidator;
    // Returning Invalid rejects the edit itself, so a box never holds more than kPasswordBytes
    // bytes as gbkLength counts them; a two-byte GBK character uses two.
    State validate(QString& input, int&) const override {
        return gbkLength(input) <= kPasswordBytes ? Acceptable : Invalid;
    }
};

// Every password box hides its text and carries its own validator, which it owns as parent.
QLineEdit* passwordBox(const char* name, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromUtf8(name));
    box->setEchoMode(QLineEdit::Password);
    box->setValidator(new PasswordLength(box));
    return box;
}

}  // namespace

PasswordPanel::PasswordPanel(Services& services, RecordDatabase& db, const DataFolder& folder,
                             QWidget* parent)
    : QGroupBox(QStringLiteral("高级工具："), parent),
      services_(services),
      db_(db),
      folder_(folder) {
    setObjectName(QStringLiteral("高级工具"));
    old_ = passwordBox("旧密码", this);
    new_ = passwordBox("新密码", this);
    repeat_ = passwordBox("重复", this);
    query_ = passwordBox("查询密码", this);
    auto* changeLogin = new QPushButton(QStringLiteral("修改"), this);
    changeLogin->setObjectName(QStringLiteral("按钮1"));
    auto* changeQuery = new QPushButton(QStringLiteral("修改"), this);
    changeQuery->setObjectName(QStringLiteral("按钮2"));

    // The grid holds the login rows and the query row; tools_ sits below it, and the stretch keeps
    // both at the top.
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("更改管理库登陆密码：")), 0, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("旧密码:")), 1, 0);
    grid->addWidget(old_, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("新密码:")), 2, 0);
    grid->addWidget(new_, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("重  复:")), 3, 0);
    grid->addWidget(repeat_, 3, 1);
    grid->addWidget(changeLogin, 3, 2);
    grid->addWidget(new QLabel(QStringLiteral("查询库权限密码：")), 4, 0, 1, 3);
    grid->addWidget(query_, 5, 0, 1, 2);
    grid->addWidget(changeQuery, 5, 2);
    auto* column = new QVBoxLayout(this);
    column->addLayout(grid);
    tools_ = new QVBoxLayout;
    column->addLayout(tools_);
    column->addStretch();

    connect(changeLogin, &QPushButton::clicked, this, &PasswordPanel::changeLoginPassword);
    connect(changeQuery, &QPushButton::clicked, this, &PasswordPanel::changeQueryPassword);
}

// When the store does not open, nothing is changed and no message is shown.
void PasswordPanel::changeLoginPassword() {
    PasswordStore store(db_, folder_, services_.settings);
    if (!store.isOpen()) {
        return;
    }
    Dialogs& dialogs = services_.dialogs;
    if (!store.loginMatches(old_->text())) {
        dialogs.message(this, QStringLiteral("旧密码输入错误！"), MessageIcon::Stop);
        return;
    }
    // The comparison ignores leading and trailing blanks, but the untrimmed text is what gets
    // saved: "abc " and "abc" match, and "abc " is stored.
    if (new_->text().trimmed() != repeat_->text().trimmed()) {
        dialogs.message(this, QStringLiteral("新管理员密码校验失败！"), MessageIcon::Stop);
        return;
    }
    if (!store.setLoginPassword(new_->text())) {
        dialogs.message(this, QStringLiteral("新管理员密码保存失败！"), MessageIcon::Stop);
        return;
    }
    dialogs.message(this, QStringLiteral("新管理员密码设置成功！请牢记！！"),
                    MessageIcon::Information);
    // The boxes are cleared only after a successful save, so the user can retry after a failed
    // save.
    old_->clear();
    new_->clear();
    repeat_->clear();
}

void PasswordPanel::changeQueryPassword() {
    bool saved = false;
    {
        PasswordStore store(db_, folder_, services_.settings);
        if (!store.isOpen()) {
            return;
        }
        // The new query password is saved without asking for the old one.
        saved = store.setQueryPassword(query_->text());
    }
    if (!saved) {
        services_.dialogs.message(this, QStringLiteral("高级查询密码保存失败！"),
                                  MessageIcon::Stop);
        return;
    }
    services_.dialogs.message(this, QStringLiteral("高级查询密码设定成功！"),
                              MessageIcon::Information);
    query_->clear();
}

}  // namespace cm
