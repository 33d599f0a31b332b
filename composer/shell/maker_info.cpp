/*
 * Reads the maker's notice, home page and mail address from the settings store, each under a
 * "maker/" key, and falls back to the shipped text when a key is absent.
 */
#include "composer/shell/maker_info.h"

#include "composer/platform/system/services.h"

namespace cm {

MakerInfo readMakerInfo(const SettingsStore& settings) {
    // The braced initializer fills notice, homePage and mail in declaration order, so the three
    // values must stay in this order.
    return {
        settings.value(QStringLiteral("maker/notice"), QStringLiteral("codemaker 开发组 版权所有"))
            .toString(),
        settings
            .value(QStringLiteral("maker/homePage"), QStringLiteral("https://codemaker.invalid/"))
            .toString(),
        settings.value(QStringLiteral("maker/mail"), QStringLiteral("team@codemaker.invalid"))
            .toString(),
    };
}

}  // namespace cm
