// codemaker-cli as a separate program: run without a display, and killed in the middle of an
// import.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "composer/library/product_store.h"
#include "composer/library/provisioning.h"
#include "composer/platform/records/record_database.h"
#include "tests/support/map_settings.h"

namespace cm {
namespace {

const QString kProgram = QStringLiteral(CODEMAKER_RUN_FOLDER "/codemaker-cli");

class CliProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QFile::exists(kProgram)) << "build codemaker-cli first";
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(provisionDataFolder(folder, kProductPasswordShipped, nullptr));
    }
    QList<QStringList> records() {
        RecordDatabase db;
        EXPECT_TRUE(openProductTable(db, folder, settings)) << db.lastError().toStdString();
        QList<QStringList> all;
        for (bool on = db.firstRecord(); on; on = db.skipRecord()) {
            all.append(db.readRecord());
        }
        return all;
    }
    QProcess* start(const QStringList& arguments) {
        auto* process = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            env.remove(name);
        }
        env.insert("HOME", dir.path());  // the settings store of a user who changed nothing
        env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
        process->setProcessEnvironment(env);
        process->start(kProgram, arguments);
        return process;
    }

    QTemporaryDir dir;
    DataFolder folder = DataFolder(dir.filePath("data"));
    MapSettings settings;
};

TEST_F(CliProcessTest, RunsWithoutADisplay) {
    std::unique_ptr<QProcess> process(start({"library", "--data", folder.path(), "count"}));
    ASSERT_TRUE(process->waitForFinished(-1));
    EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process->exitCode(), 0);
    EXPECT_EQ(process->readAllStandardOutput(), "0\n");
    EXPECT_EQ(process->readAllStandardError(), "");
}

TEST_F(CliProcessTest, KilledImportLeavesTheTableExactlyAsBefore) {
    {
        RecordDatabase db;
        ASSERT_TRUE(openProductTable(db, folder, settings));
        for (const char* code : {"6901234567892", "69012341", "0012345"}) {
            ASSERT_TRUE(db.addRecord(
                {"P", code, "EAN-13", "", "名称", "", "", "", "", "1", "", "", "", true}));
        }
    }
    const QList<QStringList> before = records();
    QFile table(folder.productTable());
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    const QByteArray bytesBefore = table.readAll();
    table.close();

    // The import reads from a pipe that this test feeds and never closes: once the rows are
    // taken in, the program waits inside its transaction for more, and is killed there.
    const QString fifo = dir.filePath("rows.csv");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const int fd = ::open(QFile::encodeName(fifo).constData(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    std::unique_ptr<QProcess> process(start({"library", "--data", folder.path(), "import", fifo}));
    ASSERT_TRUE(process->waitForStarted(-1));
    QByteArray text =
        "产品编号,条码号码,条码类型,厂商识别代码,产品名称,产品产地,等级,数量,进库日期,零售价格,"
        "批发价格,备注,产品图片,人民币\r\n";
    for (int i = 0; i < 60000; ++i) {
        text += "P" + QByteArray::number(i) + "," + QByteArray::number(1000000000 + i) +
                ",EAN-13,690123,一个相当长的产品名称用来填满页面,产地,一级,5,2011年3月7日,12.5,10,"
                "备注备注备注备注备注备注,,true\r\n";
    }
    for (qsizetype done = 0; done < text.size();) {
        pollfd writable{fd, POLLOUT, 0};
        // A guard against a program that stopped reading, not a measure of speed.
        ASSERT_EQ(poll(&writable, 1, 120000), 1) << "codemaker-cli stopped reading";
        const ssize_t n = ::write(fd, text.constData() + done, size_t(text.size() - done));
        ASSERT_GT(n, 0);
        done += n;
    }
    // Everything but what the pipe still holds has been read and added inside the transaction,
    // so the table file carries uncommitted pages beside its journal.
    EXPECT_EQ(process->state(), QProcess::Running);
    EXPECT_TRUE(QFile::exists(folder.productTable() + "-journal"));
    process->kill();
    ASSERT_TRUE(process->waitForFinished(-1));
    EXPECT_EQ(process->exitStatus(), QProcess::CrashExit);
    ::close(fd);

    EXPECT_EQ(records(), before);
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    EXPECT_EQ(table.readAll(), bytesBefore);
    table.close();
    EXPECT_FALSE(QFile::exists(folder.productTable() + "-journal"));

    std::unique_ptr<QProcess> count(start({"library", "--data", folder.path(), "count"}));
    ASSERT_TRUE(count->waitForFinished(-1));
    EXPECT_EQ(count->readAllStandardOutput(), "3\n");
}

}  // namespace
}  // namespace cm
