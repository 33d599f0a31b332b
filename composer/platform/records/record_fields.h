#pragma once
// The field list of a table and the conditions that select its records.

#include <QList>
#include <QString>

namespace cm {

enum class FieldType { Text = 1, Memo = 2, Flag = 3 };

struct FieldSpec {
    QString name;
    FieldType type = FieldType::Text;
    // Declared maximum length in code-page bytes, for the forms that edit the field; 0 = no limit.
    // Texts are stored whole: the table never cuts what it is given.
    int width = 0;
};

// One test of a record: the field's text against a value. Flags read as "true" / "false".
// A condition is plain data evaluated in C++; it never becomes query text.
struct FieldTest {
    enum class Op { Equal, NotEqual };
    QString field;
    Op op = Op::Equal;
    QString value;
    bool ignoreLatinCase = false;  // folds a-z only; double-byte characters stay whole
};

// A record meets the condition when every test holds; no tests select every record.
struct RecordCondition {
    QList<FieldTest> tests;
};

}  // namespace cm
