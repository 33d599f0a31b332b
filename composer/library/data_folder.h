#pragma once
// The data folder beside the program: the product table with its code index, the pictures, the
// password store and the temporary tables of searches and sorting.

#include <QString>

namespace cm {

class DataFolder {
public:
    explicit DataFolder(const QString& path) : path_(path) {}
    static DataFolder ofRunFolder(const QString& runFolder) {
        return DataFolder(runFolder + QStringLiteral("/data"));
    }

    QString path() const { return path_; }
    QString productTable() const { return file(QStringLiteral("data.edb")); }
    QString productMemo() const { return file(QStringLiteral("data.edt")); }
    QString indexFolder() const { return file(QStringLiteral("enx")); }
    QString codeIndex() const { return file(QStringLiteral("enx/条码号码.enx")); }
    QString pictures() const { return file(QStringLiteral("pic")); }
    QString passwordStore() const { return file(QStringLiteral("admin.edb")); }
    QString searchTable() const { return file(QStringLiteral("datatemp.edb")); }
    QString searchMemo() const { return file(QStringLiteral("datatemp.EDT")); }
    QString sortTable() const { return file(QStringLiteral("Dtemp.edb")); }
    QString sortMemo() const { return file(QStringLiteral("Dtemp.edt")); }

private:
    QString file(const QString& name) const { return path_ + '/' + name; }

    QString path_;
};

}  // namespace cm
