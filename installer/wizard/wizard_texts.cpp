/*
 * Builds the wizard's fixed Chinese texts by splicing the product name into set phrases, and maps
 * a page index to the title drawn in that page's heading.
 */
#include "installer/wizard/wizard_texts.h"

namespace inst::wizard_texts {

QString welcome(const QString& p) { return u"欢迎使用“"_qs + p + u"”！"_qs; }

QString hint(const QString& p) {
    return u"本程序将安装“"_qs + p +
           u"”到您的计算机，强烈建议您在运行本安装程序之前退出所有其它运行中的程序。\r\n\r\n"
           u"单击“取消”可以关闭本程序。\r\n单击“下一步”继续进行安装。\r\n\r\n\r\n\r\n"_qs;
}

QString folder(const QString& p) {
    return u"安装程序将安装“"_qs + p +
           u"”到下面的目录中。\r\n\r\n若想安装到不同的目录，请直接在编辑框中输入新的目录路径。"
           u"\r\n\r\n您可以选择“取消”退出安装程序从而不安装“"_qs +
           p + u"”"_qs;
}

QString ready(const QString& p) {
    return u"现在准备安装“"_qs + p +
           u"”。\r\n\r\n单击“下一步”按钮开始安装或单击“上一步”按钮重新输入安装信息。"_qs;
}

QString success(const QString& p) {
    return u"“"_qs + p + u"”已经被成功安装。\r\n\r\n单击“完成”按钮退出安装程序。"_qs;
}

QString confirmQuit() {
    return u"您确定要退出吗？\r\n\r\n安装还没有完成，如果您现在关闭安装程序，本软件将不会被安装到您"
           u"的"
           u"计算机中。\r\n\r\n您也可以稍后运行安装程序来完成安装。\r\n\r\n要继续安装，请单击“否”"
           u"按钮。\r\n要退出安装，请单击“是”按钮。"_qs;
}

// Entries line up with the tab order 0 to 6: 0 (welcome) is empty, 4 and 5 share "开始安装", and 6
// reuses kSuccessTitle. Any index outside 0..6, such as -1 or 7, returns an empty QString instead
// of reading past the array.
QString pageTitle(int page) {
    static const char16_t* const kTitles[] = {u"",         u"许可协议", u"自述文本",  u"安装目录",
                                              u"开始安装", u"开始安装", kSuccessTitle};
    return page >= 0 && page < 7 ? QString::fromUtf16(kTitles[page]) : QString();
}

}  // namespace inst::wizard_texts
