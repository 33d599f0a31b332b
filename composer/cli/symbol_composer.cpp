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

// What a window on the primary screen sees: whole logical dots per inch, times the pixel ratio.
struct ScreenResolution {
    double dpi = 96;
    double pixelRatio = 1;
};

ScreenResolution primaryScreenResolution() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return {};
    }
    const double ratio = screen->devicePixelRatio();
    return {qRound(screen->logicalDotsPerInchX()) * ratio, ratio};
}

}  // namespace

double screenDpi() { return primaryScreenResolution().dpi; }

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

SymbolComposer::SymbolComposer(double printDpi) : printDpi_(printDpi) {
    const ScreenResolution screen = primaryScreenResolution();
    canvas_ = std::make_unique<Canvas>(static_cast<int>(kPreviewWidth * screen.pixelRatio),
                                       static_cast<int>(kPreviewHeight * screen.pixelRatio),
                                       screen.dpi, printDpi);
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
