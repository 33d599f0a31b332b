/*
 * Checks SeparatorDialog, which asks whether a code list is split by blanks or line breaks.
 * Controls are found by object name, so renaming them breaks these tests, and the blank choice
 * starts checked. Confirming makes chosen return the checked separator, while cancelling or
 * closing the window makes it return nullopt. Every answer hides the dialog.
 */
#include "composer/batch/separator_dialog.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace cm {
namespace {

TEST(SeparatorDialogTest, CaptionsAndBlankChosenAtFirst) {
    SeparatorDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "Barcode Vexel");
    auto* group = dialog.findChild<QGroupBox*>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->title(), "请选择分割符号：");
    const std::pair<const char*, const char*> controls[] = {{"单选框1", "以空格分割"},
                                                            {"单选框2", "以换行分割"},
                                                            {"按钮1", "确认(&O)"},
                                                            {"按钮2", "取消(&C)"}};
    for (const auto& [name, caption] : controls) {
        auto* control = dialog.findChild<QAbstractButton*>(QString::fromUtf8(name));
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(control->text(), QString::fromUtf8(caption));
    }
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("单选框1")->isChecked());
}

struct AnswerCase {
    const char* label;
    const char* radio;   // nullptr: leave the first choice
    const char* button;  // nullptr: close the window
    std::optional<Separator> chosen;
};

class SeparatorAnswerTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(SeparatorAnswerTest, ButtonsDecide) {
    const AnswerCase& c = GetParam();
    SeparatorDialog dialog;
    // The dialog is shown first so the test can check that each answer hides it again.
    dialog.show();
    if (c.radio) dialog.findChild<QRadioButton*>(QString::fromUtf8(c.radio))->setChecked(true);
    if (c.button) {
        // A simulated mouse click fires the button's clicked signal, as a user's click would.
        QTest::mouseClick(dialog.findChild<QPushButton*>(QString::fromUtf8(c.button)),
                          Qt::LeftButton);
    } else {
        dialog.close();
    }
    EXPECT_FALSE(dialog.isVisible());
    // Cancel picks line breaks before refusing, so an unconfirmed choice must not leak into
    // chosen.
    EXPECT_EQ(dialog.chosen(), c.chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, SeparatorAnswerTest,
    ::testing::Values(AnswerCase{"ConfirmBlank", nullptr, "按钮1", Separator::Blank},
                      AnswerCase{"ConfirmLineBreak", "单选框2", "按钮1", Separator::LineBreak},
                      AnswerCase{"Cancel", "单选框2", "按钮2", std::nullopt},
                      AnswerCase{"Closed", nullptr, nullptr, std::nullopt}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace cm
