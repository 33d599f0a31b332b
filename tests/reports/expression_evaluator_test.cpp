// The evaluator against what a script engine gives for the same text (values taken from an
// ECMAScript engine's own output), and the texts it must refuse.
#include "composer/reports/expression_evaluator.h"

#include <gtest/gtest.h>

#include <string>

namespace cm {
namespace {

// One input text and the exact string evaluateExpression must return for it, compared as text, so
// number formatting matters as much as the value.
struct Case {
    const char16_t* text;
    const char* value;  // "" for refused
};

class Evaluates : public ::testing::TestWithParam<Case> {};

// The streamed length of the input only labels a failure, so cases that differ only in invisible
// separators such as the ideographic or no-break space can be told apart in the output.
TEST_P(Evaluates, AsAScriptEngineWould) {
    EXPECT_EQ(evaluateExpression(GetParam().text), GetParam().value)
        << std::u16string(GetParam().text).size();
}

// The accepted cases cover several rules. Legacy octal holds: 010 is 8, while 08 and 019.5 fall
// back to decimal. Integers past 2^53 round to the nearest double, and 1e21 switches to exponent
// form. Separators beyond ASCII spaces are allowed. Among the refusals, 5--3 and --5 are rejected
// as increment tokens while 5- -3 is read as two signs, and an octal-looking literal with a
// fraction is rejected.
INSTANTIATE_TEST_SUITE_P(
    Expressions, Evaluates,
    ::testing::Values(
        Case{u"5*5", "25"}, Case{u" 5 * 5 ", "25"}, Case{u"0.1+0.2", "0.30000000000000004"},
        Case{u"1/3", "0.3333333333333333"}, Case{u"(52+13)/(14-3)", "5.909090909090909"},
        Case{u"1/0", "Infinity"}, Case{u"-1/0", "-Infinity"}, Case{u"0/0", "NaN"}, Case{u"-0", "0"},
        Case{u"1e21", "1e+21"}, Case{u"1e-7", "1e-7"},
        Case{u"123456789012345680000", "123456789012345680000"}, Case{u".5", "0.5"},
        Case{u"5.", "5"}, Case{u"0x1F", "31"}, Case{u"0XfF", "255"}, Case{u"010", "8"},
        Case{u"08", "8"}, Case{u"019.5", "19.5"}, Case{u"00", "0"}, Case{u"2E3", "2000"},
        Case{u"5*-3", "-15"}, Case{u"5- -3", "8"}, Case{u"+-3", "-3"}, Case{u"- - 3", "3"},
        Case{u"((((7))))", "7"}, Case{u"2*(3+4)*5", "70"}, Case{u"10-2-3", "5"},
        Case{u"12/4/3", "1"}, Case{u"5\n-3", "2"}, Case{u"\u30005\u3000+\u00A03", "8"},
        Case{u"9007199254740993", "9007199254740992"},
        Case{u"0x20000000000001", "9007199254740992"},
        // Refused: names, calls, strings, unknown characters, increments, comments, empties.
        Case{u"", ""}, Case{u"   ", ""}, Case{u"()", ""}, Case{u"5 5", ""}, Case{u"5(3)", ""},
        Case{u"12(52+13)", ""}, Case{u"5--3", ""}, Case{u"5++3", ""}, Case{u"--5", ""},
        Case{u"5//2", ""}, Case{u"5/*x*/", ""}, Case{u"alert(1)", ""}, Case{u"Math.PI", ""},
        Case{u"Infinity", ""}, Case{u"NaN", ""}, Case{u"'5'", ""}, Case{u"5;6", ""},
        Case{u"5,6", ""}, Case{u"5%2", ""}, Case{u"2**3", ""}, Case{u"0b101", ""},
        Case{u"0o17", ""}, Case{u"1_000", ""}, Case{u"3in", ""}, Case{u"0x", ""}, Case{u"07.5", ""},
        Case{u"1.2.3", ""}, Case{u"1e", ""}, Case{u"1e+", ""}, Case{u".", ""}, Case{u"(5", ""},
        Case{u"5)", ""}, Case{u"5+", ""}, Case{u"*5", ""}, Case{u"x=5", ""}, Case{u"5+=1", ""},
        Case{u"￥12", ""}, Case{u"５", ""}));

// Both inputs nest 100000 levels, one in brackets and one in unary minus signs, and each must come
// back as a refusal without crashing the test process.
TEST(Evaluator, DeepNestingIsRefusedWithoutExhaustingTheStack) {
    std::u16string text(100000, u'(');
    text += u"1";
    text += std::u16string(100000, u')');
    EXPECT_EQ(evaluateExpression(text), "");
    EXPECT_EQ(evaluateExpression(std::u16string(100000, u'-') + u"1"), "");
}

}  // namespace
}  // namespace cm
