// check-digit and modules, the exit codes and the one-line refusals of every subcommand, and
// --help everywhere.
#include <gtest/gtest.h>

#include <QFile>

#include "composer/symbology/barcode_kind.h"
#include "tests/cli/cli_binary.h"

namespace cm {
namespace {

class CliSymbologyTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QFile::exists(CliBinary::program())) << "build codemaker-cli first";
        ASSERT_TRUE(cli.isValid());
    }
    CliBinary cli;
};

// printed is the whole expected stdout, newline included.
struct CheckDigitCase {
    const char* kind;
    const char* digits;
    const char* printed;
};

// Published figures: GS1 sample codes and the UPC-A of a well-known tin.
const CheckDigitCase kCheckDigits[] = {
    {"EAN-13", "690123456789", "2\n"}, {"EAN-8", "6901234", "1\n"},
    {"UPC-A", "03600029145", "2\n"},   {"UPC-E", "123456", "5\n"},
    {"ean-13", "000000000000", "0\n"},
};

// The last case shows the kind's name is matched without regard to case; on success stderr must
// stay empty.
TEST_F(CliSymbologyTest, PrintsTheCheckDigit) {
    for (const CheckDigitCase& c : kCheckDigits) {
        const CliRun run = cli.run({"check-digit", c.kind, c.digits});
        EXPECT_EQ(run.exitCode, 0) << c.digits;
        EXPECT_EQ(run.out, QByteArray(c.printed)) << c.digits;
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    }
}

// begins and ends are a prefix and a suffix of the module string, checked beside the full
// comparison.
struct ModulesCase {
    BarcodeKind kind;
    const char* code;
    const char* begins;
    const char* ends;
};

const ModulesCase kModules[] = {
    // Start guard, then 9 in set 1 (first digit 6 starts with set 1); 2 in set 3, end guard.
    {BarcodeKind::Ean13, "6901234567892", "1010001011", "1101100101"},
    {BarcodeKind::Ean8, "69012341", "101", "101"},
    {BarcodeKind::UpcA, "036000291452", "1010001101", "101"},
    {BarcodeKind::UpcE, "1234565", "101", "010101"},
};

// The output is compared in full with encodeModules on the same code, and its length with the
// kind's moduleCount, before the guard ends are checked. trimmed drops the newline before
// endsWith.
TEST_F(CliSymbologyTest, PrintsTheModuleStringOfTheCore) {
    for (const ModulesCase& c : kModules) {
        const CliRun run = cli.run({"modules", QString::fromUtf8(kindInfo(c.kind).name), c.code});
        ASSERT_EQ(run.exitCode, 0) << c.code << run.err.toStdString();
        const std::string modules = encodeModules(c.kind, c.code);
        EXPECT_EQ(run.out.toStdString(), modules + "\n");
        EXPECT_EQ(static_cast<int>(modules.size()), kindInfo(c.kind).moduleCount);
        EXPECT_TRUE(run.out.startsWith(c.begins)) << c.code;
        EXPECT_TRUE(run.out.trimmed().endsWith(c.ends)) << c.code;
    }
}

struct RefusalCase {
    QStringList arguments;
    // Only a part is matched, so the prefix and any quoting around it are free.
    const char* saying;  // part of the one line on stderr
};

// Each case breaks one rule. "69O1234" holds a letter O, so it fails the seven-digit rule though
// its length is seven. Both "0.95" and "3" fall outside the steps, and 7.99 and 50.01 sit just
// past the 8 to 50 mm bounds.
const RefusalCase kRefusals[] = {
    {{"check-digit", "EAN-14", "690123456789"}, "unknown kind \"EAN-14\""},
    {{"check-digit", "EAN-13", "69012345678"}, "EAN-13 takes 12 digits"},
    {{"check-digit", "EAN-8", "69O1234"}, "EAN-8 takes 7 digits"},
    {{"check-digit", "EAN-13"}, "expected 2 argument(s) but got 1"},
    {{"check-digit", "EAN-13", "690123456789", "--verbose"}, "Unknown option 'verbose'"},
    {{"modules", "EAN-13", "6901234567893"},
     "not a standard EAN-13 code: its check digit would be 2"},
    {{"modules", "UPC-E", "123456"}, "a complete UPC-E code has 7 digits"},
    {{"symbol", "EAN-13", "690123456789"}, "-o FILE is required"},
    {{"symbol", "EAN-13", "690123456789", "-o", "a.gif"}, "does not end in .bmp, .png or .pdf"},
    {{"symbol", "EAN-13", "690123456789", "-o", "a.bmp", "--magnification", "0.95"},
     "magnification 0.95 is not one of the 14 steps"},
    {{"symbol", "EAN-13", "690123456789", "-o", "a.bmp", "--magnification", "3"},
     "magnification 3 is not one of the 14 steps"},
    {{"symbol", "EAN-13", "690123456789", "-o", "a.bmp", "--bar-height", "7.99"},
     "bar height 7.99 mm is outside 8 to 50 mm"},
    {{"symbol", "EAN-13", "690123456789", "-o", "a.bmp", "--bar-height", "50.01"},
     "bar height 50.01 mm is outside 8 to 50 mm"},
    {{"symbol", "EAN-13", "690123456789", "-o", "a.bmp", "--color", "12345G"},
     "colour 12345G is not six hexadecimal digits"},
    {{"symbol", "UPC-A", "03600029145", "-o", "a.bmp", "--markers"},
     "markers exist only for EAN-13 and EAN-8"},
    {{"symbol", "EAN-13", "690123456789", "-o", "a.bmp", "--digit-font", "No Such Face 17"},
     "the font \"No Such Face 17\" is not installed"},
    {{"symbol", "EAN-13", "690123456789", "-o", "a.bmp", "--dpi", "20"},
     "resolution 20 dpi is outside 50 to 1200"},
    {{"symbols", "EAN-13", "--codes", "missing.txt", "-o", "out"},
     "cannot read the code list file"},
    {{"batch", "EAN-13", "690123456789"}, "--count N is required"},
    {{"batch", "EAN-13", "690123456789", "--count", "0"}, "--count takes a whole number"},
    {{"batch", "EAN-13", "690123456789", "--count", "3", "--mode", "sideways"},
     "--mode takes up|down|copy, not sideways"},
    {{"sheet", "--code", "6901234567892"}, "-o FILE.pdf or --print is required"},
    {{"sheet", "-o", "s.pdf"}, "--code CODE or --codes FILE is required"},
    {{"sheet", "--code", "69012345678", "-o", "s.pdf"}, "is no complete code"},
    {{"sheet", "--code", "6901234567892", "-o", "s.bmp"}, "does not end in .pdf"},
    {{"sheet", "--code", "6901234567892", "-o", "s.pdf", "--paper", "A9"}, "unknown paper \"A9\""},
    {{"sheet", "--code", "6901234567892", "-o", "s.pdf", "--paper-size", "30x30"},
     "does not fit on the paper"},
    {{"sheet", "--code", "6901234567892", "-o", "s.pdf", "--border", "--crop-points"},
     "--border, --crop-points cannot be used together"},
    {{"sheet", "--code", "6901234567892", "-o", "s.pdf", "--gaps", "2"},
     "--gaps takes two lengths in mm"},
    {{"sheet", "--code", "6901234567892", "-o", "s.pdf", "--start", "0"},
     "--start takes a whole number from 1"},
    {{"nonsense"}, "unknown command nonsense"},
};

// A refusal prints nothing on stdout and exactly one line on stderr, and exits 2. After all the
// cases, none of a.bmp, s.pdf or out may exist.
TEST_F(CliSymbologyTest, BadInputGetsOneLineAndExitCodeTwo) {
    for (const RefusalCase& c : kRefusals) {
        const QString shown = c.arguments.join(QLatin1Char(' '));
        const CliRun run = cli.run(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << shown.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << shown.toStdString();
        EXPECT_EQ(run.err.count('\n'), 1) << shown.toStdString() << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.saying))
            << shown.toStdString() << ": " << run.err.toStdString();
    }
    for (const char* name : {"a.bmp", "s.pdf", "out"}) {
        EXPECT_FALSE(QFile::exists(cli.path(name))) << name;
    }
}

// Each subcommand's --help exits 0, writes nothing on stderr, and prints a usage line that starts
// with its own name and a space. The general --help must name all six subcommands.
TEST_F(CliSymbologyTest, EverySubcommandHasHelp) {
    for (const char* command : {"check-digit", "modules", "symbol", "symbols", "batch", "sheet"}) {
        const CliRun run = cli.run({command, "--help"});
        EXPECT_EQ(run.exitCode, 0) << command;
        EXPECT_TRUE(run.out.startsWith(QByteArray("usage: codemaker-cli ") + command + " "))
            << run.out.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << command;
    }
    const CliRun overview = cli.run({"--help"});
    for (const char* command : {"check-digit", "modules", "symbol", "symbols", "batch", "sheet"}) {
        EXPECT_TRUE(overview.out.contains(command)) << command;
    }
}

}  // namespace
}  // namespace cm
