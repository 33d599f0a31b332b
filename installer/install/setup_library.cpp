/*
 * Wraps the "setup" library loaded at run time: each call resolves its export by name when needed
 * and passes strings as UTF-8. When the library or an export is missing, reg does nothing, regocx
 * returns false and viewDir returns nullopt.
 */
#include "installer/install/setup_library.h"

#include <QDir>

namespace inst {

namespace {

using RegOcx = int (*)(const char*, const char*);
using Reg = void (*)(const char*, const char*, const char*, int, int, int);
using ViewDir = void (*)(void*, const char*, char*);
// ViewDir fills a caller buffer of this size.
constexpr int kViewDirBuffer = 256;

}  // namespace

LoadedSetupLibrary::LoadedSetupLibrary(const QString& programFolder) {
    // Beside the installer first, as Windows looks for a DLL; then the system's library path.
    library_.setFileName(QDir(programFolder).filePath(u"setup"_qs));
    if (!library_.load()) {
        library_.setFileName(u"setup"_qs);
        library_.load();
    }
}

bool LoadedSetupLibrary::regocx(const QString& file, const QString& text) {
    const auto call = reinterpret_cast<RegOcx>(library_.resolve("regocx"));
    // False both when the export is missing and when it returns zero.
    return call && call(file.toUtf8().constData(), text.toUtf8().constData()) != 0;
}

void LoadedSetupLibrary::reg(const QString& productName, const QString& installDir,
                             const QString& mainProgram, bool startMenu, bool desktop,
                             bool uninstall) {
    if (const auto call = reinterpret_cast<Reg>(library_.resolve("reg"))) {
        call(productName.toUtf8().constData(), installDir.toUtf8().constData(),
             mainProgram.toUtf8().constData(), startMenu ? 1 : 0, desktop ? 1 : 0,
             uninstall ? 1 : 0);
    }
}

std::optional<QString> LoadedSetupLibrary::viewDir(void* owner, const QString& prompt) {
    const auto call = reinterpret_cast<ViewDir>(library_.resolve("ViewDir"));
    if (!call) {
        return std::nullopt;
    }
    char buffer[kViewDirBuffer] = {};
    call(owner, prompt.toUtf8().constData(), buffer);
    // The last byte is forced to zero so an unterminated fill still ends inside the buffer.
    buffer[kViewDirBuffer - 1] = '\0';
    return QString::fromUtf8(buffer);
}

}  // namespace inst
