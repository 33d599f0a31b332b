#pragma once
// The installer's own message texts and captions, written once.

namespace inst::texts {

inline constexpr char16_t kErrorCaption[] = u"错误";
inline constexpr char16_t kQuestionCaption[] = u"询问";
inline constexpr char16_t kCommandLineError[] = u"命令行错误!";
inline constexpr char16_t kPackageMissing[] = u"数据文件名不存在!";
inline constexpr char16_t kPackageNotOpened[] = u"打开数据文件失败!";
inline constexpr char16_t kPackageUnreadable[] = u"读取或解析数据文件失败!";
inline constexpr char16_t kEmptyInstallFolder[] = u"所输入安装目录不能为空。";

}  // namespace inst::texts
