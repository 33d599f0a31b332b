#pragma once
// The wizard's texts, built from the product name.

#include <QString>

namespace inst::wizard_texts {

QString welcome(const QString& product);
QString hint(const QString& product);
QString folder(const QString& product);
QString ready(const QString& product);
QString success(const QString& product);
QString confirmQuit();
// The title drawn in the heading of a page; empty for the welcome page.
QString pageTitle(int page);

inline constexpr char16_t kBrowsePrompt[] = u"请输入欲安装到的目录:";
inline constexpr char16_t kFinishCaption[] = u"完成(&F)";
inline constexpr char16_t kSuccessTitle[] = u"安装成功!";

}  // namespace inst::wizard_texts
