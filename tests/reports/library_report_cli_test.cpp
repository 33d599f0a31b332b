// codemaker-cli library report, run as its own process on a library it filled itself, with the
// PDF read back by poppler's tools.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "tests/cli/cli_binary.h"
#include "tests/support/pdf_info.h"
#include "tests/support/tool_output.h"

namespace cm {
namespace {

// Initialises an empty library in the CLI's working directory and imports 25 records from a CSV
// written here, so every test starts from the same data. A failing init, write or import stops the
// test in SetUp.
class LibraryReportCli : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(cli.isValid());
        ASSERT_EQ(cli.run({"library", "--data", data(), "init"}).exitCode, 0);
        QFile csv(cli.path(QStringLiteral("records.csv")));
        ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
        // The header names every library field plus a currency flag column. Records fill number,
        // code, type, name, quantity, entry date and retail price, and leave the other fields
        // empty.
        csv.write(
            "产品编号,条码号码,条码类型,厂商识别代码,产品名称,产品产地,等级,数量,进库日期,"
            "零售价格,批发价格,备注,产品图片,人民币\n");
        for (int i = 1; i <= 25; ++i) {
            // Quantity i; retail price i.5 in yuan, or in dollars for every fifth record.
            csv.write(QStringLiteral("P%1,69%2,EAN-13,,产品%1,,,%1,2011年3月7日,%1.5,,,,%3\n")
                          .arg(i)
                          .arg(i, 11, 10, QLatin1Char('0'))
                          .arg(i % 5 == 0 ? "FALSE" : "TRUE")
                          .toUtf8());
        }
        // Import reads the file by name, so it is closed first to flush what was written.
        csv.close();
        ASSERT_EQ(cli.run({"library", "--data", data(), "import", csv.fileName()}).exitCode, 0);
    }

    QString data() const { return cli.path(QStringLiteral("data")); }

    // Extracts one page with its layout kept, so a row's cells stay on one line. If the tool
    // fails, the result is an empty string, and every contains check then fails rather than the
    // test crashing.
    QString pageText(const QString& pdf, int page) const {
        const auto text = toolOutput(
            QStringLiteral("pdftotext"),
            {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
             QString::number(page), QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        return text ? QString::fromUtf8(*text) : QString();
    }

    CliBinary cli;
};

TEST_F(LibraryReportCli, EveryPageCarriesTitleHeaderAndColumnTitlesAndItsRows) {
    const QString pdf = cli.path(QStringLiteral("report.pdf"));
    // Ten rows per page over 25 records gives pages of 10, 10 and 5. The serial and formula
    // columns add to the three printed ones, and thousands grouping shows in the amount total.
    const CliRun run = cli.run({"library",
                                "--data",
                                data(),
                                "report",
                                "-o",
                                pdf,
                                "--columns",
                                "产品编号,数 量,零售价格",
                                "--serial",
                                "--formula",
                                "金额=[数 量]*[零售价格]",
                                "--stats",
                                "数 量,零售价格,金额",
                                "--title",
                                "库存日报",
                                "--header",
                                "左部|中部|右部",
                                "--footer",
                                "第一仓库",
                                "--rows-per-page",
                                "10",
                                "--paper",
                                "2",
                                "--thousands"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("wrote 3 pages, 25 records"));
    const auto info = readPdfInfo(pdf);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->pages, 3);
    // A4 width: 210 mm times 72 points per inch over 25.4 mm per inch, about 595 points.
    EXPECT_NEAR(info->pageSizePoints.width(), 210 * 72 / 25.4, 2);

    // The title, the three header parts, the column titles including serial and formula, and the
    // footer must all repeat on every page.
    for (int page = 1; page <= 3; ++page) {
        const QString text = pageText(pdf, page);
        for (const char* expected : {"库存日报", "左部", "中部", "右部", "序号", "产品编号",
                                     "数 量", "零售价格", "金额", "第一仓库"}) {
            EXPECT_TRUE(text.contains(QString::fromUtf8(expected)))
                << "page " << page << " lacks " << expected;
        }
        for (int i = 1; i <= 25; ++i) {
            // Record i belongs on page (i - 1) / 10 + 1, so record 11 is on page 2 and record 21
            // on page 3. The word-boundary pattern keeps P1 from matching inside P10.
            const bool here = (i - 1) / 10 + 1 == page;
            const QRegularExpression row(QStringLiteral("\\bP%1\\b").arg(i));
            EXPECT_EQ(text.contains(row), here) << "record " << i << " on page " << page;
        }
    }
    const QString last = pageText(pdf, 3);
    // The prices read through their signs: ￥1.5 ... $25.5 add up to 337.5; quantity 325;
    // amounts sum of i * (i + 0.5) = 5525 + 162.5.
    EXPECT_TRUE(last.contains(QStringLiteral("统计")));
    EXPECT_TRUE(last.contains(QStringLiteral("325.00")));
    EXPECT_TRUE(last.contains(QStringLiteral("337.50")));
    EXPECT_TRUE(last.contains(QStringLiteral("5,687.50")));
    // Record 5 is a dollar record on the first page, and its price prints as imported, sign
    // included.
    EXPECT_TRUE(pageText(pdf, 1).contains(QStringLiteral("$5.5")));
    EXPECT_TRUE(pageText(pdf, 1).contains(QStringLiteral("27.50")));  // 5 x $5.5
}

// Options appended to an otherwise valid report command, and a fragment the single error line must
// contain.
struct Refusal {
    QStringList options;
    const char* says;
};

class RefusesWithOneLine : public LibraryReportCli,
                           public ::testing::WithParamInterface<Refusal> {};

// Every refusal exits with status 2, writes exactly one line to standard error and creates no PDF.
TEST_P(RefusesWithOneLine, AndWritesNothing) {
    const QString pdf = cli.path(QStringLiteral("refused.pdf"));
    const CliRun run =
        cli.run(QStringList{"library", "--data", data(), "report", "-o", pdf} + GetParam().options);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(QString::fromUtf8(run.err).contains(QString::fromUtf8(GetParam().says)))
        << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(pdf));
}

// Cases cover malformed formulas, duplicate-named formulas and a formula without a name separator.
// They also cover unknown columns, statistics on a column not printed, out-of-range or non-numeric
// options, totals combined with statistics, a header of four parts, and an unknown option.
INSTANTIATE_TEST_SUITE_P(
    Options, RefusesWithOneLine,
    ::testing::Values(Refusal{{"--formula", "金额=[数 量][零售价格]"}, "not a formula"},
                      Refusal{{"--formula", "金额=[数 量"}, "not a formula"},
                      Refusal{{"--formula", "零售价格=[数 量]*2"}, "exists"},
                      Refusal{{"--formula", "金额"}, "NAME=FORMULA"},
                      Refusal{{"--columns", "产品编号,价格"}, "unknown column \"价格\""},
                      Refusal{{"--stats", "备注2"}, "not a printed column"},
                      Refusal{{"--paper", "9"}, "--paper"}, Refusal{{"--lines", "5"}, "--lines"},
                      Refusal{{"--decimals", "4"}, "--decimals"},
                      Refusal{{"--formula-decimals", "x"}, "--formula-decimals"},
                      Refusal{{"--rows-per-page", "-1"}, "--rows-per-page"},
                      Refusal{{"--totals", "--stats", "数 量"}, "cannot be used together"},
                      Refusal{{"--header", "a|b|c|d"}, "three parts"},
                      Refusal{{"--colour"}, "Unknown option"}));

}  // namespace
}  // namespace cm
