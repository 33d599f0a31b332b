#pragma once
// Asks which separator a code list file is written with.

#include <QDialog>
#include <optional>

#include "composer/batch/code_list_file.h"

class QRadioButton;

namespace cm {

class SeparatorDialog final : public QDialog {
    Q_OBJECT
public:
    explicit SeparatorDialog(QWidget* parent = nullptr);

    // The choice once "确认(&O)" was pressed; nullopt after "取消(&C)" or closing the window.
    std::optional<Separator> chosen() const { return chosen_; }

    // Shows the dialog modally and returns its choice.
    static std::optional<Separator> ask(QWidget* parent);

private:
    QRadioButton* blank_ = nullptr;
    std::optional<Separator> chosen_;
};

}  // namespace cm
