/*
 * Drives the single-code composition controls of the main window through simulated keys and
 * clicks, and checks what they show and draw. Each test gets a fresh ShellRig and MainWindow from
 * SetUp and reads results through symbolLayout, compositionPanel and the rig's scripted dialogs.
 * Helpers find controls by their object names. composeEan13 types twelve digits and presses 超级按钮1,
 * so later steps start from a drawn symbol. Two parameterised suites cover kinds selected from
 * code without the kind change, and the accepted range of a typed bar height.
 */
#include "composer/shell/composition_panel.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "composer/rendering/symbol_preview.h"
#include "composer/symbology/barcode_kind.h"
#include "tests/shell/shell_fakes.h"

namespace cm::test {
namespace {

class CompositionPanelTest : public testing::Test {
protected:
    void SetUp() override {
        window_ = rig_.makeWindow();
        // Gives the font lists a known content, so the font boxes do not depend on the fonts
        // installed.
        window_->fillFontLists({QStringLiteral("DejaVu Sans")});
    }

    template <typename W>
    W* control(const char* name) {
        W* w = child<W>(*window_, name);
        // A missing control fails the test but still returns null to the caller.
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QLineEdit* digits() { return control<QLineEdit>("条码字符编辑框"); }
    QString checkCaption() { return control<QLabel>("校验码标签")->text(); }
    void click(const char* name) {
        QTest::mouseClick(control<QAbstractButton>(name), Qt::LeftButton);
    }
    void choose(const char* name, int index) {
        QComboBox* box = control<QComboBox>(name);
        chooseItem(box, index);
        // The assert stops the test when the box did not move to the requested index.
        ASSERT_EQ(box->currentIndex(), index);
    }
    void typeDigits(const QString& text) { QTest::keyClicks(digits(), text); }
    void setHeightText(const QString& text) {
        QLineEdit* edit = control<QLineEdit>("条码高编辑框");
        // Select-all and then Backspace clears the edit through key events, so the new text passes
        // the edit's own filtering like typed input.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    const SymbolLayout& layout() const { return window_->symbolLayout(); }
    void composeEan13() {
        typeDigits(QStringLiteral("690123456789"));
        // The assertion stops any test whose starting symbol failed to draw.
        click("超级按钮1");
        ASSERT_TRUE(layout().symbolShown);
    }

    ShellRig rig_;
    std::unique_ptr<MainWindow> window_;
};

TEST_F(CompositionPanelTest, TwelfthDigitShowsTheCheckDigitAndDeletingOneEmptiesIt) {
    // Eleven digits leave the check digit blank. The twelfth completes 690123456789, whose EAN-13
    // weighted sum 6+27+0+3+2+9+4+15+6+21+8+27 = 128 gives the check digit 10 − 8 = 2.
    typeDigits(QStringLiteral("69012345678"));
    EXPECT_EQ(checkCaption(), QString());
    typeDigits(QStringLiteral("9"));
    EXPECT_EQ(checkCaption(), QStringLiteral("2"));
    QTest::keyClick(digits(), Qt::Key_Backspace);
    EXPECT_EQ(checkCaption(), QString());
}

TEST_F(CompositionPanelTest, DigitBoxTakesDigitsOnlyUpToTheKindsCount) {
    // The letter and the dash are dropped, and typing stops at twelve digits, so the trailing 9s
    // are lost.
    typeDigits(QStringLiteral("69a0-12345678999"));
    EXPECT_EQ(digits()->text(), QStringLiteral("690123456789"));
}

TEST_F(CompositionPanelTest, ChoosingUpcELimitsTheDigitsAndGreysTheMarkerOption) {
    typeDigits(QStringLiteral("690123456789"));
    QCheckBox* markers = control<QCheckBox>("显示静区标志选择框");
    // The marker box is checked before the switch, to show that UPC-E greys the box but keeps its
    // tick.
    QTest::mouseClick(markers, Qt::LeftButton);
    choose("条码类型组合框1", kindIndex(BarcodeKind::UpcE));
    // The kind change empties both the digits and the check digit, and sets the six-digit limit
    // and the group caption together.
    EXPECT_EQ(digits()->text(), QString());
    EXPECT_EQ(checkCaption(), QString());
    EXPECT_EQ(digits()->maxLength(), 6);
    EXPECT_EQ(control<QGroupBox>("分组框2")->title(),
              QStringLiteral("输入6个数字,自动生成校验码:"));
    EXPECT_FALSE(markers->isEnabled());
    EXPECT_TRUE(markers->isChecked());
    // Back on EAN-8 the box is enabled again and seven digits are allowed.
    choose("条码类型组合框1", kindIndex(BarcodeKind::Ean8));
    EXPECT_TRUE(markers->isEnabled());
    EXPECT_EQ(digits()->maxLength(), 7);
}

TEST_F(CompositionPanelTest, PickingTheKindAlreadyShownKeepsTheDigits) {
    typeDigits(QStringLiteral("690123456789"));
    QComboBox* kinds = control<QComboBox>("条码类型组合框1");
    // What the drop-down's list reports when the user clicks the item already selected.
    emit kinds->activated(kindIndex(BarcodeKind::Ean13));
    // Picking the kind already shown again is not a kind change, so the twelve digits and check
    // digit 2 stay.
    EXPECT_EQ(digits()->text(), QStringLiteral("690123456789"));
    EXPECT_EQ(checkCaption(), QStringLiteral("2"));
}

TEST_F(CompositionPanelTest, KindSelectedFromCodeKeepsTheDigits) {
    typeDigits(QStringLiteral("690123"));
    // Passing false keeps the digits and the EAN-13 limit of twelve, even though UPC-E is now
    // selected.
    window_->compositionPanel().selectKind(BarcodeKind::UpcE, false);
    EXPECT_EQ(digits()->text(), QStringLiteral("690123"));
    EXPECT_EQ(digits()->maxLength(), 12);
}

// One case holds the digits typed under EAN-13, the kind then set with selectKind(…, false), and
// the check digit expected afterwards.
struct SilentKindCase {
    const char* typed;  // under EAN-13
    BarcodeKind kind;   // selected from code without the kind change
    const char* checkDigit;
};

class SilentKindTest : public CompositionPanelTest,
                       public testing::WithParamInterface<SilentKindCase> {};

TEST_P(SilentKindTest, CheckDigitFollowsTheKindTheDigitsStayUnder) {
    typeDigits(QString::fromLatin1(GetParam().typed));
    window_->compositionPanel().selectKind(GetParam().kind, false);
    EXPECT_EQ(digits()->text(), QString::fromLatin1(GetParam().typed));
    EXPECT_EQ(checkCaption(), QString::fromLatin1(GetParam().checkDigit));
}

// Twelve digits under UPC-A show no check digit. For UPC-A, 03600029145 gives the sum
// 0+3+18+0+0+0+6+9+3+4+15 = 58, so its check digit is 2. For EAN-8, 6901234 gives 18+9+0+1+6+3+12
// = 49, so its check digit is 1.
INSTANTIATE_TEST_SUITE_P(Kinds, SilentKindTest,
                         testing::Values(SilentKindCase{"690123456789", BarcodeKind::UpcA, ""},
                                         SilentKindCase{"03600029145", BarcodeKind::UpcA, "2"},
                                         SilentKindCase{"6901234", BarcodeKind::Ean8, "1"},
                                         SilentKindCase{"690123456789", BarcodeKind::Ean13, "2"}));

TEST_F(CompositionPanelTest, DigitsOfAnotherKindDrawNoSymbol) {
    typeDigits(QStringLiteral("690123456789"));
    window_->compositionPanel().selectKind(BarcodeKind::UpcA, false);
    // The twelve EAN-13 digits do not fit UPC-A, so the preview reports missing digits and draws
    // nothing.
    click("超级按钮1");
    EXPECT_EQ(messageTexts(rig_.dialogs), std::vector<QString>{kMissingDigitsMessage});
    EXPECT_FALSE(layout().symbolShown);
}

TEST_F(CompositionPanelTest, OptionAfterKindChangeRedrawsAndFindsNoDigits) {
    composeEan13();
    choose("条码类型组合框1", kindIndex(BarcodeKind::Ean8));
    EXPECT_TRUE(layout().symbolShown);  // the kind change itself does not redraw
    // Toggling an option redraws for the current kind. The kind change had already emptied the
    // digits box, so this redraw finds no digits.
    click("显示字符选择框");
    EXPECT_EQ(messageTexts(rig_.dialogs), std::vector<QString>{kMissingDigitsMessage});
    EXPECT_FALSE(layout().symbolShown);
    // (220, 187) is the centre of the 440 × 374 canvas, where the symbol was drawn before it was
    // cleared.
    EXPECT_EQ(window_->canvas().visible().image().pixelColor(220, 187), QColor(Qt::white));
}

TEST_F(CompositionPanelTest, OptionsDoNotDrawBeforeASymbolIsShown) {
    typeDigits(QStringLiteral("690123456789"));
    click("显示边框选择框");
    QTest::keyClicks(control<QLineEdit>("顶部文字编辑框"), QStringLiteral("top"));
    // With no symbol drawn, option changes neither draw nor warn.
    EXPECT_FALSE(layout().symbolShown);
    EXPECT_TRUE(rig_.dialogs.messages().empty());
}

TEST_F(CompositionPanelTest, MagnificationWritesItsHeightAndApplyGivesTheSameBars) {
    composeEan13();
    // The item data is a bar height in hundredths of a millimetre. Index 11 holds 4113, which is
    // 2285 × 1.8, and the height edit shows it as 41.13.
    window_->findChild<QComboBox*>(QStringLiteral("放大系数组合框"))->setCurrentIndex(11);
    EXPECT_EQ(control<QLineEdit>("条码高编辑框")->text(), QStringLiteral("41.13"));
    const QByteArray byDefault = layout().picture;
    EXPECT_EQ(layout().barHeight, 4113);
    // 按钮1 applies the edit's 41.13, which equals the magnified height, so the bars come out byte
    // for byte the same.
    click("按钮1");
    ASSERT_EQ(window_->compositionPanel().customBarHeight(), 4113);
    EXPECT_EQ(layout().picture, byDefault);
}

struct ApplyCase {
    const char* text;
    bool accepted;
};

class ApplyBarHeightTest : public CompositionPanelTest,
                           public testing::WithParamInterface<ApplyCase> {};

TEST_P(ApplyBarHeightTest, RedrawsWithinTheLimitsAndRefusesOutside) {
    composeEan13();
    const QByteArray before = layout().picture;
    // The typed height replaces the magnified one only when Apply is pressed.
    setHeightText(QString::fromLatin1(GetParam().text));
    click("按钮1");
    // An accepted height becomes the custom height, and because it differs from 22.85 it changes
    // the picture.
    if (GetParam().accepted) {
        EXPECT_TRUE(rig_.dialogs.messages().empty());
        EXPECT_EQ(layout().barHeight, window_->compositionPanel().customBarHeight());
        EXPECT_NE(layout().picture, before);
    } else {
        ASSERT_EQ(rig_.dialogs.messages().size(), 1u);
        const auto& m = rig_.dialogs.messages().front();
        EXPECT_EQ(m.text, QStringLiteral("条码高度超出生成极限！"));
        EXPECT_EQ(m.icon, MessageIcon::Exclamation);
        EXPECT_EQ(m.caption, QStringLiteral("Barcode Vexel:"));
        // A refused height clears any custom height and leaves the drawn picture untouched.
        EXPECT_EQ(window_->compositionPanel().customBarHeight(), std::nullopt);
        EXPECT_EQ(layout().picture, before);
    }
}

// 8 mm and 50 mm are both accepted, so the limits are inclusive. 7.99 and 50.01 lie just outside
// them, and they and an empty edit are refused.
INSTANTIATE_TEST_SUITE_P(Limits, ApplyBarHeightTest,
                         testing::Values(ApplyCase{"8", true}, ApplyCase{"50", true},
                                         ApplyCase{"7.99", false}, ApplyCase{"50.01", false},
                                         ApplyCase{"", false}));

TEST_F(CompositionPanelTest, ApplyWithNothingComposedShowsThePreviewsMessage) {
    click("按钮1");
    EXPECT_EQ(messageTexts(rig_.dialogs), std::vector<QString>{kMissingDigitsMessage});
    // The message comes from the preview step, yet the edit's default 22.85 is still kept as the
    // custom height 2285.
    EXPECT_EQ(window_->compositionPanel().customBarHeight(), 2285);
}

TEST_F(CompositionPanelTest, CustomHeightSurvivesOptionsButNotAMagnification) {
    composeEan13();
    setHeightText(QStringLiteral("30"));
    click("按钮1");
    // 30 mm is stored as 3000 hundredths.
    ASSERT_EQ(layout().barHeight, 3000);

    const QByteArray black = layout().picture;
    // The queued colour answers the dialog that 颜色选择器1 opens, so the redraw uses that colour.
    rig_.dialogs.queue(Rgb{0x123456});
    click("颜色选择器1");
    EXPECT_NE(layout().picture, black);
    click("显示字符选择框");
    click("显示静区标志选择框");
    click("显示边框选择框");
    QTest::keyClicks(control<QLineEdit>("顶部文字编辑框"), QStringLiteral("A"));
    QTest::keyClicks(control<QLineEdit>("底部文字编辑框"), QStringLiteral("B"));
    control<QComboBox>("字体组合框")->setCurrentText(QStringLiteral("DejaVu Sans"));
    control<QComboBox>("字体组合框1")->setCurrentText(QStringLiteral("Arial"));
    // None of these option changes, the fonts included, resets the custom height or raises a
    // message.
    EXPECT_EQ(layout().barHeight, 3000);
    EXPECT_TRUE(rig_.dialogs.messages().empty());
    EXPECT_EQ(window_->compositionPanel().style().colour, 0x123456u);

    control<QComboBox>("放大系数组合框")->setCurrentIndex(4);
    EXPECT_EQ(window_->compositionPanel().customBarHeight(), std::nullopt);
    // A magnification drops the custom height. Index 4 holds 2514, about 2285 × 1.1.
    EXPECT_EQ(layout().barHeight, 2514);
}

TEST_F(CompositionPanelTest, StyleReadsEveryControl) {
    typeDigits(QStringLiteral("690123456789"));
    click("显示字符选择框");
    click("显示静区标志选择框");
    click("显示边框选择框");
    typeText(control<QLineEdit>("顶部文字编辑框"), QStringLiteral("上"));
    typeText(control<QLineEdit>("底部文字编辑框"), QStringLiteral("下"));
    // Choosing a magnification without pressing Apply leaves customBarHeight empty.
    control<QComboBox>("放大系数组合框")->setCurrentIndex(13);
    const SymbolStyle style = window_->compositionPanel().style();
    EXPECT_EQ(style.kind, BarcodeKind::Ean13);
    EXPECT_EQ(style.digits, QStringLiteral("690123456789"));
    EXPECT_EQ(style.checkDigit, QStringLiteral("2"));
    EXPECT_EQ(style.magnificationIndex, 13);
    EXPECT_EQ(style.customBarHeight, std::nullopt);
    // The font fields hold the initial choices of the two boxes, not the single font listed in
    // SetUp.
    EXPECT_EQ(style.digitFont, QStringLiteral("Arial"));
    EXPECT_EQ(style.textFont, QStringLiteral("宋体"));
    EXPECT_EQ(style.colour, kBlack);
    // showDigits starts checked, so one click turns it off; the other two options start unchecked
    // and end on.
    EXPECT_FALSE(style.showDigits);
    EXPECT_TRUE(style.quietZoneMarkers);
    EXPECT_TRUE(style.showBorder);
    EXPECT_EQ(style.topText, QStringLiteral("上"));
    EXPECT_EQ(style.bottomText, QStringLiteral("下"));
    // The composed code is the twelve digits with the check digit 2 appended.
    EXPECT_EQ(window_->compositionPanel().composedCode(), QStringLiteral("6901234567892"));
}

TEST_F(CompositionPanelTest, CancelledColourChoiceChangesNothing) {
    composeEan13();
    const QByteArray before = layout().picture;
    // No colour is queued for the dialog, so the choice ends without a colour, and both black and
    // the picture stay.
    click("颜色选择器1");
    EXPECT_EQ(window_->compositionPanel().style().colour, kBlack);
    EXPECT_EQ(layout().picture, before);
}

}  // namespace
}  // namespace cm::test
