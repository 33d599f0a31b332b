/*
 * Tests the dialog layer in three parts. Two pure helpers turn pipe-separated filters into Qt
 * filter strings and add a default extension. QtDialogs is driven through real modal Qt dialogs,
 * and ScriptedDialogs is the test double. A real dialog is answered by whenShown, which queues a
 * zero-delay timer before the blocking call; the callback then finds the open dialog, reads what
 * it shows and closes it. ScriptedDialogs answers from a queue filled beforehand and records each
 * message and prompt.
 */
#include "composer/platform/ui/dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "composer/platform/ui/file_filter.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_run_folder.h"

namespace cm {
namespace {

struct FilterCase {
    const char* pipe;
    const char* qt;
};

class FilterConversion : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FilterConversion, BecomesQtFilter) {
    EXPECT_EQ(toQtFilter(QString::fromUtf8(GetParam().pipe)), QString::fromUtf8(GetParam().qt));
}

// Each label|pattern pair becomes 'label (patterns)', with several ';'-separated patterns joined
// by spaces. Pairs are joined with ';;', a trailing '|' is ignored, and an empty filter becomes
// the match-all '(*)'.
INSTANTIATE_TEST_SUITE_P(
    Filters, FilterConversion,
    ::testing::Values(FilterCase{"BMP位图|*.bmp|", "BMP位图 (*.bmp)"},
                      FilterCase{"文本文件(TXT)|*.txt", "文本文件(TXT) (*.txt)"},
                      FilterCase{"图片|*.bmp;*.jpg|全部|*.*|", "图片 (*.bmp *.jpg);;全部 (*.*)"},
                      FilterCase{"", "(*)"}));

struct ExtensionCase {
    const char* path;
    const char* defaultExtension;
    const char* result;
};

class DefaultExtension : public ::testing::TestWithParam<ExtensionCase> {};

TEST_P(DefaultExtension, IsAddedOnlyWhenNoneWasTyped) {
    const ExtensionCase c = GetParam();
    EXPECT_EQ(
        withDefaultExtension(QString::fromUtf8(c.path), QString::fromUtf8(c.defaultExtension)),
        QString::fromUtf8(c.result));
}

// The default may be written '*.bmp', '.bmp' or 'bmp'. A dot in a folder name does not count as an
// extension. An empty default, or an empty path, leaves the path unchanged.
INSTANTIATE_TEST_SUITE_P(
    Paths, DefaultExtension,
    ::testing::Values(ExtensionCase{"/tmp/code", "*.bmp", "/tmp/code.bmp"},
                      ExtensionCase{"/tmp/code.png", "*.bmp", "/tmp/code.png"},
                      ExtensionCase{"/tmp/a.b/code", ".bmp", "/tmp/a.b/code.bmp"},
                      ExtensionCase{"/tmp/code", "bmp", "/tmp/code.bmp"},
                      ExtensionCase{"/tmp/code", "", "/tmp/code"}, ExtensionCase{"", "*.bmp", ""}));

// Runs the action on the modal dialog as soon as the dialog's own event loop starts.
template <typename Dialog>
void whenShown(std::function<void(Dialog*)> action) {
    // A zero-delay timer fires only once an event loop runs, and here that loop is the modal
    // dialog's, so whenShown must be called before the blocking call. At that point
    // activeModalWidget is the dialog itself.
    QTimer::singleShot(0, [action] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        action(dialog);
    });
}

struct MessageCase {
    MessageButtons buttons;
    QMessageBox::StandardButton clicked;
    MessageAnswer answer;
};

class QtMessageBox : public ::testing::TestWithParam<MessageCase> {};

// Exclamation must map to the Warning icon and the caption must become the window title. Clicking
// the given standard button must come back as the matching MessageAnswer.
TEST_P(QtMessageBox, ShowsTextIconCaptionAndMapsTheAnswer) {
    const MessageCase c = GetParam();
    QString seenText, seenCaption;
    QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
    whenShown<QMessageBox>([&](QMessageBox* box) {
        seenText = box->text();
        seenCaption = box->windowTitle();
        seenIcon = box->icon();
        box->button(c.clicked)->click();
    });
    QtDialogs dialogs;
    EXPECT_EQ(dialogs.message(nullptr, QStringLiteral("请不要重复运行本程序！"),
                              MessageIcon::Exclamation, kCaption, c.buttons),
              c.answer);
    EXPECT_EQ(seenText, QStringLiteral("请不要重复运行本程序！"));
    EXPECT_EQ(seenCaption, QStringLiteral("Barcode Vexel:"));
    EXPECT_EQ(seenIcon, QMessageBox::Warning);
}

// Each button set is exercised with one of its buttons, including No and Cancel.
INSTANTIATE_TEST_SUITE_P(
    Buttons, QtMessageBox,
    ::testing::Values(
        MessageCase{MessageButtons::Ok, QMessageBox::Ok, MessageAnswer::Ok},
        MessageCase{MessageButtons::OkCancel, QMessageBox::Cancel, MessageAnswer::Cancel},
        MessageCase{MessageButtons::YesNo, QMessageBox::Yes, MessageAnswer::Yes},
        MessageCase{MessageButtons::YesNo, QMessageBox::No, MessageAnswer::No},
        MessageCase{MessageButtons::YesNoCancel, QMessageBox::Cancel, MessageAnswer::Cancel}));

// accept closes the box without clicking any button; only the mapping of Stop to Critical is
// checked.
TEST(QtDialogs, StopIconIsCritical) {
    QMessageBox::Icon seen = QMessageBox::NoIcon;
    whenShown<QMessageBox>([&](QMessageBox* box) {
        seen = box->icon();
        box->accept();
    });
    QtDialogs().message(nullptr, QStringLiteral("密码错误！"), MessageIcon::Stop, kCaption,
                        MessageButtons::Ok);
    EXPECT_EQ(seen, QMessageBox::Critical);
}

// A masked request sets Password echo mode, and the value put into the dialog is what input
// returns.
TEST(QtDialogs, MaskedInputHidesTheTypedText) {
    QLineEdit::EchoMode seen = QLineEdit::Normal;
    whenShown<QInputDialog>([&](QInputDialog* box) {
        seen = box->textEchoMode();
        box->setTextValue(QStringLiteral("secret"));
        box->accept();
    });
    EXPECT_EQ(QtDialogs().input(nullptr, QStringLiteral("请输入密码："), kCaption, {}, true),
              QStringLiteral("secret"));
    EXPECT_EQ(seen, QLineEdit::Password);
}

// Rejecting gives an empty optional, not an empty string.
TEST(QtDialogs, CancelledInputGivesNothing) {
    whenShown<QInputDialog>([](QInputDialog* box) { box->reject(); });
    EXPECT_FALSE(QtDialogs().input(nullptr, QStringLiteral("x"), kCaption, {}, false).has_value());
}

// The typed name 'code' has no extension, so the default from the filter's second entry turns it
// into code.bmp. The dialog shows the converted Qt filter.
TEST(QtDialogs, SaveDialogUsesTheFilterAndAddsTheDefaultExtension) {
    TempRunFolder folder;
    QStringList seenFilters;
    whenShown<QFileDialog>([&](QFileDialog* dialog) {
        seenFilters = dialog->nameFilters();
        dialog->selectFile(folder.filePath(QStringLiteral("code")));
        QMetaObject::invokeMethod(dialog, "accept");
    });
    const auto chosen = QtDialogs().saveFile(
        nullptr, QStringLiteral("保存"),
        {QStringLiteral("BMP位图|*.bmp|"), QStringLiteral("*.bmp")}, folder.path());
    EXPECT_EQ(chosen, folder.filePath(QStringLiteral("code.bmp")));
    EXPECT_EQ(seenFilters, QStringList{QStringLiteral("BMP位图 (*.bmp)")});
}

TEST(QtDialogs, CancelledOpenDialogGivesNothing) {
    whenShown<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    EXPECT_FALSE(QtDialogs().openFile(nullptr, QStringLiteral("打开"), {}, {}).has_value());
}

// Every message is recorded with its text, icon and buttons, whether or not its answer came from
// the queue. allAnswersUsed is true once the single queued answer has been taken.
TEST(ScriptedDialogs, RecordsMessagesAndAnswersFromTheQueue) {
    ScriptedDialogs dialogs;
    dialogs.queue(MessageAnswer::No);
    EXPECT_EQ(dialogs.message(nullptr, QStringLiteral("q"), MessageIcon::Question, kCaption,
                              MessageButtons::YesNo),
              MessageAnswer::No);
    // With the queue empty a message answers its first button.
    EXPECT_EQ(dialogs.message(nullptr, QStringLiteral("y"), MessageIcon::Question, kCaption,
                              MessageButtons::YesNo),
              MessageAnswer::Yes);
    EXPECT_EQ(dialogs.message(nullptr, QStringLiteral("o"), MessageIcon::Information, kCaption,
                              MessageButtons::OkCancel),
              MessageAnswer::Ok);
    ASSERT_EQ(dialogs.messages().size(), 3u);
    EXPECT_EQ(dialogs.messages()[0].text, QStringLiteral("q"));
    EXPECT_EQ(dialogs.messages()[2].icon, MessageIcon::Information);
    EXPECT_EQ(dialogs.messages()[2].buttons, MessageButtons::OkCancel);
    EXPECT_TRUE(dialogs.allAnswersUsed());
}

// One mixed queue serves input, file and colour dialogs in call order. A Cancel entry makes the
// next dialog return nothing, and a queued save path still gets the filter's default extension.
// prompts holds the titles of the input and file dialogs only; the colour and font calls take no
// title.
TEST(ScriptedDialogs, AnswersOtherDialogsOrCancelsThem) {
    ScriptedDialogs dialogs;
    dialogs.queue(QStringLiteral("1234"));
    dialogs.queue(ScriptedDialogs::Cancel{});
    dialogs.queue(QStringLiteral("/tmp/out"));
    dialogs.queue(Rgb{0x102030u});
    EXPECT_EQ(dialogs.input(nullptr, QStringLiteral("请输入密码："), kCaption, {}, true),
              QStringLiteral("1234"));
    EXPECT_FALSE(dialogs.openFile(nullptr, QStringLiteral("打开"), {}, {}).has_value());
    EXPECT_EQ(dialogs.saveFile(nullptr, QStringLiteral("保存"),
                               {QStringLiteral("BMP位图|*.bmp|"), QStringLiteral("*.bmp")}, {}),
              QStringLiteral("/tmp/out.bmp"));
    EXPECT_EQ(dialogs.chooseColour(nullptr, kBlack), Rgb{0x102030u});
    EXPECT_FALSE(dialogs.chooseFont(nullptr, QFont()).has_value());  // empty queue cancels
    EXPECT_EQ(dialogs.prompts(),
              (std::vector<QString>{QStringLiteral("请输入密码："), QStringLiteral("打开"),
                                    QStringLiteral("保存")}));
}

}  // namespace
}  // namespace cm
