/*
 * Drives LibraryHost's batch add and single-code add against a LibraryRig. Each test queues
 * scripted dialog answers, presses a button and then inspects the stored records, shown messages,
 * prompts and list checkmarks. Stored codes are reported and unchecked before any login. Equal
 * neighbouring codes raise a warning and end the run. An open library window or query window
 * blocks the buttons. A separate pair of tests starts this test binary again as a child process
 * and kills it in the middle of a batch, to check that the product table is left unchanged.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QThread>

#include "composer/library/batch_records.h"
#include "composer/library/library_list_model.h"
#include "composer/library/library_texts.h"
#include "composer/library/load_progress_window.h"
#include "composer/library/password_store.h"
#include "tests/library/library_rig.h"

namespace cm::test {
namespace {

const QString kRepeated = QStringLiteral("由于编制的条码是重复的，便于管理实际只添加一条记录！");

class LibraryBatchTest : public testing::Test {
protected:
    void SetUp() override {
        // The store exists, so every login below is one typed password.
        ASSERT_EQ(ensurePasswordStore(rig_.folder, rig_.settings, rig_.run.path()),
                  StoreState::Created);
    }
    // Replaces the composer's whole code list, giving each code the kind EAN-13.
    void batch(const QStringList& codes) { rig_.composer.list.replaceAll(codes, "EAN-13"); }
    // Answers the scan's warning, when one is expected, then the login.
    void pressBatch(bool withPassword = true, bool repeatWarning = false) {
        if (repeatWarning) {
            rig_.dialogs.queue(MessageAnswer::Ok);
        }
        if (withPassword) {
            rig_.dialogs.queue(QString("590217"));
        }
        host_.addBatch();
    }
    QStringList storedCodes() {
        QStringList codes;
        for (const ProductRecord& r : rig_.stored()) {
            codes << r.code;
        }
        return codes;
    }
    // One flag per list row, in row order, so a test can compare which rows are still checked
    // after a press.
    std::vector<bool> checks() {
        std::vector<bool> flags;
        for (int r = 0; r < rig_.composer.list.rowCount(); ++r) {
            flags.push_back(rig_.composer.list.isChecked(r));
        }
        return flags;
    }

    LibraryRig rig_;
    LibraryHost host_{rig_.services, rig_.composer};
};

TEST_F(LibraryBatchTest, CopyModeAddsOneRecordAfterTheWarning) {
    // Three equal codes in a row produce one warning, and then exactly one stored record.
    batch({"6901234567892", "6901234567892", "6901234567892"});
    pressBatch(true, true);
    EXPECT_EQ(rig_.messageTexts(), QStringList({kRepeated}));
    EXPECT_EQ(storedCodes(), QStringList({"6901234567892"}));
    ASSERT_NE(host_.libraryWindow(), nullptr);
    EXPECT_EQ(host_.libraryWindow()->listModel().rowCount(), 1);
}

TEST_F(LibraryBatchTest, StoredCodesAreUncheckedAndReportedThenTheSecondPressAddsTheRest) {
    rig_.seed({product("6901234567809"), product("6920000000015")});
    batch({"6901234567892", "6901234567809", "6901234567816", "6920000000015"});
    // No password is queued: the check against the library runs before the login. Here it finds
    // two stored codes, so no prompt is reached.
    pressBatch(false);
    EXPECT_EQ(rig_.messageTexts(), QStringList({"2 个条码已经在库中存在，便于管理请不要重复添加！\n"
                                                "系统已经取消重复的选择！"}));
    // Rows 1 and 3 hold the seeded codes, so only those two are unchecked.
    EXPECT_EQ(checks(), std::vector<bool>({true, false, true, false}));
    EXPECT_EQ(rig_.storedCount(), 2);
    EXPECT_EQ(host_.libraryWindow(), nullptr);
    // The product table is closed again once the check has reported.
    EXPECT_FALSE(rig_.db.isOpen(kProductAlias));

    rig_.dialogs.reset();
    pressBatch();
    EXPECT_TRUE(rig_.dialogs.messages().empty());
    // The new records follow the two seeded ones in storage order.
    EXPECT_EQ(storedCodes(),
              QStringList({"6901234567809", "6920000000015", "6901234567892", "6901234567816"}));
    const ProductRecord added = rig_.stored()[2];
    EXPECT_EQ(added.kind, "EAN-13");
    EXPECT_EQ(added.stockDate, "2011年3月7日");
    EXPECT_EQ(added.name, "");
    EXPECT_FALSE(added.yuan);
    LibraryWindow* window = host_.libraryWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->listModel().rowCount(), 4);
    EXPECT_EQ(window->statusText(), recordCountStatus(4));
    EXPECT_EQ(window->progressWindow().label(), "正在加入批量编制的条码...");
    // The maximum is 2, the number of checked rows that were added, not the 4 rows of the list.
    EXPECT_EQ(window->progressWindow().maximum(), 2);
    EXPECT_FALSE(window->progressWindow().isVisible());
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(LibraryBatchTest, EqualCodesNotNextToEachOtherAreBothAdded) {
    batch({"6901234567892", "6901234567809", "6901234567892"});
    pressBatch();
    EXPECT_TRUE(rig_.dialogs.messages().empty());
    // Only equal codes that sit next to each other trigger the warning. Here the two equal codes
    // have another code between them, so all three are stored.
    EXPECT_EQ(storedCodes(), QStringList({"6901234567892", "6901234567809", "6901234567892"}));
}

TEST_F(LibraryBatchTest, UncheckedRowsAreNeitherTestedNorAddedButAnEqualNeighbourEndsTheRun) {
    rig_.seed({product("6901234567809")});
    batch({"6901234567809", "6901234567892", "6901234567892", "6901234567816"});
    // Row 0 holds a seeded code, but because it is unchecked no message about it appears. Rows 1
    // and 2 are equal neighbours, so after the warning only row 1's code is added, and row 3 is
    // never stored.
    rig_.composer.list.setChecked(0, false);
    pressBatch(true, true);
    EXPECT_EQ(rig_.messageTexts(), QStringList({kRepeated}));
    EXPECT_EQ(storedCodes(), QStringList({"6901234567809", "6901234567892"}));
}

TEST_F(LibraryBatchTest, EmptyListAndWrongPasswordAddNothing) {
    // With an empty list the button stops before any prompt.
    pressBatch(false);
    EXPECT_TRUE(rig_.dialogs.prompts().empty());
    batch({"6901234567892"});
    rig_.dialogs.queue(QString("wrong"));
    host_.addBatch();
    EXPECT_EQ(rig_.messageTexts(), QStringList({"密码错误！"}));
    EXPECT_EQ(rig_.storedCount(), 0);
}

TEST_F(LibraryBatchTest, NothingCheckedIsToldAfterTheLogin) {
    batch({"6901234567892"});
    rig_.composer.list.setChecked(0, false);
    pressBatch();
    // The empty selection is reported only after a correct login.
    EXPECT_EQ(rig_.messageTexts(), QStringList({"没有选择要添加的条码！"}));
    EXPECT_EQ(rig_.storedCount(), 0);
}

TEST_F(LibraryBatchTest, WithTheLibraryOpenBatchDoesNothingAndSingleFillsTheForm) {
    rig_.dialogs.queue(QString("590217"));
    // With the library window already open, addBatch stores nothing. addComposedCode shows no
    // dialog and only fills the window's code box.
    ASSERT_TRUE(host_.loginAndOpenLibrary(LibraryPurpose::Browse));
    rig_.dialogs.reset();
    batch({"6901234567892"});
    host_.addBatch();
    EXPECT_EQ(rig_.storedCount(), 0);
    rig_.composer.kind = BarcodeKind::Ean8;
    rig_.composer.digits = "6901234";
    rig_.composer.checkDigit = "1";
    host_.addComposedCode();
    EXPECT_TRUE(rig_.dialogs.messages().empty());
    EXPECT_TRUE(rig_.dialogs.prompts().empty());
    EXPECT_EQ(rig_.storedCount(), 0);
    LibraryWindow* window = host_.libraryWindow();
    // The box holds the digits followed by the check digit: the 7 digits plus 1 make the 8-digit
    // EAN-8 code.
    EXPECT_EQ(window->findChild<QLineEdit*>("条码号码")->text(), "69012341");
    EXPECT_TRUE(rig_.composer.window.isMinimized());
}

TEST_F(LibraryBatchTest, SingleCodeChecksTheLibraryBeforeTheLogin) {
    rig_.seed({product("6901234567892")});
    rig_.composer.digits = "690123456789";
    // With no check digit the code is incomplete, and the press shows nothing at all.
    host_.addComposedCode();  // incomplete: nothing
    EXPECT_TRUE(rig_.dialogs.messages().empty());
    rig_.composer.checkDigit = "2";
    // The completed code matches a seeded record, so the refusal comes without a login and leaves
    // the table closed.
    host_.addComposedCode();
    EXPECT_EQ(rig_.messageTexts(),
              QStringList({"6901234567892 已经存在，便于管理请不要重复添加！"}));
    EXPECT_TRUE(rig_.dialogs.prompts().empty());
    EXPECT_FALSE(rig_.db.isOpen(kProductAlias));

    rig_.dialogs.reset();
    rig_.composer.digits = "690123456780";
    rig_.composer.checkDigit = "9";
    rig_.dialogs.queue(QString("590217"));
    host_.addComposedCode();
    ASSERT_NE(host_.libraryWindow(), nullptr);
    EXPECT_EQ(host_.libraryWindow()->findChild<QLineEdit*>("条码号码")->text(), "6901234567809");
    // The count is still 1, the seeded record: the single add fills the form but does not store
    // the code.
    EXPECT_EQ(rig_.storedCount(), 1);
}

TEST_F(LibraryBatchTest, OpenQueryWindowRefusesEveryLibraryButton) {
    host_.setQueryWindowOpen(true);
    batch({"6901234567892"});
    rig_.composer.digits = "690123456789";
    rig_.composer.checkDigit = "2";
    host_.manageLibrary();
    host_.addComposedCode();
    host_.addBatch();
    // Each of the three buttons shows the same refusal, one message per press.
    EXPECT_EQ(rig_.messageTexts(), QStringList(3, "请先关闭查询窗口！！"));
    EXPECT_EQ(rig_.dialogs.messages()[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(host_.libraryWindow(), nullptr);
}

TEST_F(LibraryBatchTest, MissingTableStopsBothAddsWithTheRetryMessage) {
    QFile::remove(rig_.folder.productTable());
    batch({"6901234567892"});
    rig_.composer.digits = "690123456789";
    rig_.composer.checkDigit = "2";
    host_.addComposedCode();
    host_.addBatch();
    // Without the table file, both the single add and the batch add stop with the retry message,
    // one for each press.
    EXPECT_EQ(rig_.messageTexts(), QStringList(2, kTableOpenFailedRetry));
}

// The child side of the kill test: adds a long batch and holds still midway, inside the
// transaction, until it is killed. Runs only when the parent starts it.
TEST(LibraryBatchKill, ChildAddsUntilKilled) {
    const QString run = qEnvironmentVariable("CODEMAKER_BATCH_KILL_RUN");
    if (run.isEmpty()) {
        GTEST_SKIP() << "started by BatchKilledMidwayLeavesTheTableAsItWas";
    }
    const DataFolder folder = DataFolder::ofRunFolder(run);
    MapSettings settings;
    RecordDatabase db;
    ASSERT_TRUE(openProductTable(db, folder, settings));
    CodeList list;
    QStringList codes;
    for (int i = 0; i < 5000; ++i) {
        // 5000 distinct 13-digit codes, so a run stopped at 2500 would leave half of them if the
        // writes survived.
        codes << QString::number(6900000000000LL + i);
    }
    list.replaceAll(codes, "EAN-13");
    addBatchRecords(db, list, batchRowsToAdd(list), QDate(2011, 3, 7),
                    [&](int count, const QStringList&) {
                        // The marker tells the parent that 2500 records are written, and the
                        // endless sleep keeps the batch unfinished until the kill.
                        if (count == 2500) {
                            QFile marker(run + "/midway");
                            marker.open(QIODevice::WriteOnly);
                            marker.close();
                            for (;;) {
                                QThread::msleep(50);
                            }
                        }
                    });
}

TEST(LibraryBatchKill, BatchKilledMidwayLeavesTheTableAsItWas) {
    LibraryRig rig;
    rig.seed({product("6901234567892"), product("6901234567809")});
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The run folder's path is passed to the child through the environment; without it the child
    // test skips.
    env.insert("CODEMAKER_BATCH_KILL_RUN", rig.run.path());
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=LibraryBatchKill.ChildAddsUntilKilled"});
    ASSERT_TRUE(child.waitForStarted());
    // EXPECT rather than ASSERT, so the child is still killed and reaped if the marker never shows
    // within 60 seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return rig.run.exists("midway"); }, 60000));
    child.kill();
    // The parent waits for the child to end before it reads the table.
    child.waitForFinished();
    // Only the two seeded records remain; none of the 2500 written before the kill were kept.
    EXPECT_EQ(rig.storedCount(), 2);
    auto window = rig.openWindow();
    EXPECT_EQ(window->listModel().rowCount(), 2);
    EXPECT_EQ(window->listModel().code(1), "6901234567809");
    // The table takes writes again.
    window->findChild<QLineEdit*>("条码号码")->setText("6920000000015");
    window->addRecord();
    EXPECT_EQ(rig.storedCount(), 3);
}

}  // namespace
}  // namespace cm::test
