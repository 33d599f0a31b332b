/*
 * Turns formula text into a result by substituting its bracketed references and handing the text
 * to evaluateExpression. checkFormula puts a sample number in for every reference to test the
 * shape; evaluateFormula puts in a row's cells, bracketing negative numbers.
 */
#include "composer/reports/formula.h"

#include <QRegularExpression>

#include "composer/reports/expression_evaluator.h"
#include "composer/reports/report_number.h"

namespace cm {

namespace {

QString evaluate(const QString& expression) {
    return QString::fromStdString(evaluateExpression(
        std::u16string_view(reinterpret_cast<const char16_t*>(expression.utf16()),
                            static_cast<std::size_t>(expression.size()))));
}

// The text a cell puts into a formula: a price without its sign, a negative number bracketed.
QString operandText(const QString& cell) {
    // Without brackets "[a]-[b]" with b = -3 would read "5--3", which the tokenizer refuses as a
    // decrement; "5-(-3)" gives 8. A cell that does not evaluate alone stays unbracketed.
    static const QRegularExpression negative(QStringLiteral("^\\s*-[0-9.]"));
    const QString text = withoutCurrencySign(cell);
    if (negative.match(text).hasMatch() && !evaluate(text).isEmpty()) {
        return QLatin1Char('(') + text + QLatin1Char(')');
    }
    return text;
}

}  // namespace

bool checkFormula(const QString& formula) {
    QString text = formula;
    while (true) {
        const qsizetype open = text.indexOf(QLatin1Char('['));
        if (open < 0) {
            break;
        }
        // The first "]" in the whole text must come after the first "[", or the formula fails.
        const qsizetype close = text.indexOf(QLatin1Char(']'));
        if (close < open) {
            return false;
        }
        // The leading space stops a reference from joining a digit next to it: "2[a]" becomes "2
        // 5" and fails instead of reading 25. Every copy of that reference goes at once, and at
        // least one "[" goes each time, so the loop ends.
        text.replace(text.mid(open, close - open + 1), QStringLiteral(" 5"));
    }
    return !evaluate(text).isEmpty();
}

QString evaluateFormula(const QString& formula, const QStringList& titles,
                        const QStringList& cells) {
    QString text = formula;
    const qsizetype k = std::min(titles.size(), cells.size());
    for (qsizetype i = 0; i < k; ++i) {
        text.replace(QLatin1Char('[') + titles[i] + QLatin1Char(']'), operandText(cells[i]));
    }
    return evaluate(text);
}

}  // namespace cm
