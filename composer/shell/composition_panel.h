#pragma once
// The group "条码编制选项:" of the tab "单个编制": kind, digits, check digit and every appearance
// option of the symbol. Its controls are the SymbolStyle the preview reads; it asks the main
// window to draw through its signals.

#include <QGroupBox>
#include <optional>

#include "composer/platform/drawing/surface.h"
#include "composer/rendering/symbol_style.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace cm {

class Dialogs;

class CompositionPanel final : public QGroupBox {
    Q_OBJECT
public:
    CompositionPanel(Dialogs& dialogs, QWidget* parent = nullptr);

    SymbolStyle style() const;
    // The composed code: the digits followed by the check digit caption.
    QString composedCode() const;
    std::optional<int> customBarHeight() const { return customBarHeight_; }

    // Selects a kind as code does: the kind change runs only when asked for; the check digit
    // always follows the kind.
    void selectKind(BarcodeKind kind, bool runKindChange);
    // Like typing: the check digit follows.
    void setDigits(const QString& digits);
    // Both font lists get the same items; the digit font and the text font are then selected.
    void fillFontLists(const QStringList& families);

signals:
    // "预览条码", or a bar height that was applied: draw whether or not a symbol is shown.
    void drawRequested();
    // An appearance option changed: draw only while a symbol is shown.
    void optionChanged();
    void addToLibraryRequested();

private:
    BarcodeKind currentKind() const;
    void buildControls();
    void connectEvents();
    void runKindChange();
    void updateCheckDigit();
    void magnificationChosen();
    void applyBarHeight();
    void chooseColour();
    void showColour();

    Dialogs& dialogs_;
    std::optional<int> customBarHeight_;
    Rgb colour_ = kBlack;

    QComboBox* kindBox_ = nullptr;
    QGroupBox* digitGroup_ = nullptr;
    QLineEdit* digitEdit_ = nullptr;
    QLabel* checkDigitLabel_ = nullptr;
    QCheckBox* showDigitsBox_ = nullptr;
    QCheckBox* showBorderBox_ = nullptr;
    QCheckBox* markersBox_ = nullptr;
    QComboBox* magnificationBox_ = nullptr;
    QLineEdit* heightEdit_ = nullptr;
    QComboBox* digitFontBox_ = nullptr;
    QPushButton* colourButton_ = nullptr;
    QLineEdit* topTextEdit_ = nullptr;
    QLineEdit* bottomTextEdit_ = nullptr;
    QComboBox* textFontBox_ = nullptr;
};

}  // namespace cm
