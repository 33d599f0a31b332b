// The formula check and the per-row evaluation of formula columns.
#include "composer/reports/formula.h"

#include <gtest/gtest.h>

namespace cm {
namespace {

struct CheckCase {
    const char* formula;
    bool passes;
};

class Checks : public ::testing::TestWithParam<CheckCase> {};

TEST_P(Checks, ReferencesStandForNumbers) {
    EXPECT_EQ(checkFormula(QString::fromUtf8(GetParam().formula)), GetParam().passes);
}

INSTANTIATE_TEST_SUITE_P(
    Formulas, Checks,
    ::testing::Values(CheckCase{"[数量]*[零售价格]", true},  // tested as 5 times 5
                      CheckCase{"[数量][零售价格]", false},  // adjacent references
                      CheckCase{"[第一列]*12(52+13)/(14-3)-[第三列]", false},  // the hint's own
                      CheckCase{"[第一列]*12*(52+13)/(14-3)-[第三列]", true},
                      CheckCase{"[数量]", true}, CheckCase{"[数量]+[数量]", true},
                      CheckCase{"[数量", false},   // "[" without "]": no loop
                      CheckCase{"]数量[", false},  // "]" before "["
                      CheckCase{"[a]+]b[", false}, CheckCase{"", false}, CheckCase{"12", true},
                      CheckCase{"[a]-[b]", true},
                      CheckCase{"[a]--[b]", false},  // " 5-- 5": a decrement
                      CheckCase{"[a]5", true},       // " 55"
                      CheckCase{"abc", false}));

struct RowCase {
    const char* formula;
    QStringList titles;
    QStringList cells;
    const char* value;
};

class EvaluatesRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(EvaluatesRows, ReplacesReferencesByCells) {
    const RowCase& c = GetParam();
    EXPECT_EQ(evaluateFormula(QString::fromUtf8(c.formula), c.titles, c.cells),
              QString::fromUtf8(c.value));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, EvaluatesRows,
    ::testing::Values(
        RowCase{"[数量]*[零售价格]", {"数量", "零售价格"}, {"4", "￥12.5"}, "50"},
        RowCase{"[数量]*[零售价格]", {"数量", "零售价格"}, {"4", "$3"}, "12"},
        RowCase{"[a]-[b]", {"a", "b"}, {"5", "-3"}, "8"},
        RowCase{"[a]*[b]", {"a", "b"}, {"5", "-3"}, "-15"},
        RowCase{"[序号]*10", {"序号", "a"}, {"3", "x"}, "30"},
        // An empty cell leaves "+1", which a script engine reads as a sign and a number.
        RowCase{"[a]+1", {"a"}, {""}, "1"}, RowCase{"[a]*1", {"a"}, {""}, ""},
        RowCase{"[a]+1", {"a"}, {"word"}, ""},
        RowCase{"[c]+1", {"a", "b"}, {"1", "2"}, ""},  // a column not chosen: no value
        // Blank-padded titles are never matched by the trimmed reference.
        RowCase{"[条码号码]+1", {"   条码号码"}, {"5"}, ""},
        RowCase{"[a]/[b]", {"a", "b"}, {"1", "0"}, "Infinity"},
        RowCase{"[a]*2", {"a"}, {"3)+(4"}, ""}));

}  // namespace
}  // namespace cm
