#pragma once
// Computed report columns: a name and an arithmetic formula over "[column title]" references.

#include <QString>
#include <QStringList>
#include <vector>

namespace cm {

struct FormulaColumn {
    QString name;
    QString formula;
};

using FormulaColumns = std::vector<FormulaColumn>;

// Every reference stands for a number (5) and the result must evaluate. A "[" without a "]"
// after it fails instead of looping.
bool checkFormula(const QString& formula);

// The references to columns 1..k replaced by that row's cells, then evaluated; empty when the
// result is no expression. A cell that is a price ("￥12.5", "$3") stands for its number, and a
// negative number stands in parentheses, so "[a]-[b]" with b = -3 subtracts -3.
QString evaluateFormula(const QString& formula, const QStringList& titles,
                        const QStringList& cells);

}  // namespace cm
