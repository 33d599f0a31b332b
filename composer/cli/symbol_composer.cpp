#include "composer/cli/symbol_composer.h"

#include <QGuiApplication>
#include <QScreen>

#include "composer/cli/cli_failure.h"
#include "composer/platform/dialogs.h"
#include "composer/platform/digit_font.h"
#include "composer/platform/services.h"
#include "composer/rendering/preview_canvas.h"
#include "composer/rendering/symbol_preview.h"

namespace cm {

namespace {

// The main window's preview (画板1), in its own pixels.
constexpr int kPreviewWidth = 440;
constexpr int kPreviewHeight = 374;

// Nobody answers on a command line: a message becomes the refusal, every question is cancelled.
class NoUserDialogs final : public Dialogs {
public:
    QString lastMessage;

    MessageAnswer message(QWidget*, const QString& text, MessageIcon, const QString&,
                          MessageButtons) override {
        lastMessage = text;
        return MessageAnswer::Cancel;
    }
    std::optional<QString> input(QWidget*, const QString&, const QString&, const QString&,
                                 bool) override {
        return std::nullopt;
    }
    std::optional<QString> openFile(QWidget*, const QString&, const FileFilter&,
                                    const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> saveFile(QWidget*, const QString&, const FileFilter&,
                                    const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> chooseFolder(QWidget*, const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<QFont> chooseFont(QWidget*, const QFont&) override { return std::nullopt; }
    std::optional<Rgb> chooseColour(QWidget*, Rgb) override { return std::nullopt; }
};

double primaryScreenPixelRatio() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen == nullptr ? 1.0 : screen->devicePixelRatio();
}

}  // namespace

int screenLogicalDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen == nullptr ? 96 : qRound(screen->logicalDotsPerInchX());
}

double printDpiSetting(const SettingsStore& settings) {
    const double dpi = settings.value(QStringLiteral("picture/dpi"), kDefaultPrintDpi).toDouble();
    return dpi > 0 ? dpi : kDefaultPrintDpi;
}

void prepareFonts(const QString& runFolder) {
    installFontSubstitutions();
    setUpDigitFont(runFolder, systemFontFolders());
}

struct SymbolComposer::Canvas {
    Canvas(int widthPixels, int heightPixels, double screenDpi, double printDpi)
        : preview(widthPixels, heightPixels, screenDpi, printDpi) {}
    PreviewCanvas preview;
    NoUserDialogs dialogs;
};

SymbolComposer::SymbolComposer(double printDpi) {
    // As the main window makes its preview: in device pixels, so a scaled desktop keeps true size.
    const double ratio = primaryScreenPixelRatio();
    canvas_ = std::make_unique<Canvas>(static_cast<int>(kPreviewWidth * ratio),
                                       static_cast<int>(kPreviewHeight * ratio),
                                       screenLogicalDpi() * ratio, printDpi);
}

SymbolComposer::~SymbolComposer() = default;

const SymbolLayout& SymbolComposer::compose(const SymbolStyle& style) {
    canvas_->dialogs.lastMessage.clear();
    drawSymbolPreview(style, canvas_->preview, layout_, canvas_->dialogs, nullptr);
    if (!layout_.symbolShown) {
        refuse(canvas_->dialogs.lastMessage);
    }
    return layout_;
}

const QImage& SymbolComposer::picture() const { return canvas_->preview.picture().image(); }

}  // namespace cm
