#pragma once
// Status texts of the library window.

#include <QString>

namespace cm {

// " 条码库中有 N 个条码记录"
inline QString recordCountStatus(int count) {
    return QStringLiteral(" 条码库中有 %1 个条码记录").arg(count);
}

// The status after the whole table was loaded.
inline QString libraryLoadedStatus(int count) {
    return recordCountStatus(count) +
           QStringLiteral("                 我们可以根据用户的需要，更改或增添条码库资料项目！");
}

// " 已载入 N 个条码记录"
inline QString recordsLoadedStatus(int count) {
    return QStringLiteral(" 已载入 %1 个条码记录").arg(count);
}

inline const QString kTableOpenFailedReinstall =
    QStringLiteral("条码库文件打开失败或丢失，请检查或重新安装本软件！");
inline const QString kTableOpenFailedRetry =
    QStringLiteral("条码库文件打开失败或丢失，请检查或稍后再试！");
inline const QString kCloseQueryWindowFirst = QStringLiteral("请先关闭查询窗口！！");

}  // namespace cm
