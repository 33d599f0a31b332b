/*
 * Builds a status bar of four labels from a fixed table. Icon parts show a centred picture, and
 * text parts take text through setPartText. Parts are addressed by index 0..3.
 */
#include "composer/shell/status_bar.h"

#include <QLabel>

namespace cm {

namespace {

struct PartLook {
    const char* icon;  // resource path, or nullptr for a text part
    int width;
    int stretch;
};

// A width of 0 sets no fixed width, and stretch 1 makes the last part take all the remaining
// space.
constexpr std::array<PartLook, PanelStatusBar::kPartCount> kParts{{
    {":/assets/pictures/printer.png", 24, 0},
    {nullptr, 300, 0},
    {":/assets/pictures/calendar.png", 24, 0},
    {nullptr, 0, 1},
}};

}  // namespace

PanelStatusBar::PanelStatusBar(QWidget* parent) : QStatusBar(parent) {
    setObjectName(QStringLiteral("状态条1"));
    setSizeGripEnabled(false);
    for (int i = 0; i < kPartCount; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("状态条1_%1").arg(i));
        if (kParts[i].icon != nullptr) {
            label->setPixmap(QPixmap(QString::fromLatin1(kParts[i].icon)));
            label->setAlignment(Qt::AlignCenter);
        }
        if (kParts[i].width > 0) {
            label->setFixedWidth(kParts[i].width);
        }
        addWidget(label, kParts[i].stretch);
        parts_[i] = label;
    }
}

// at() checks the index, so a part outside 0..3 throws std::out_of_range instead of reading past
// the array.
void PanelStatusBar::setPartText(int part, const QString& text) { parts_.at(part)->setText(text); }

QString PanelStatusBar::partText(int part) const { return parts_.at(part)->text(); }

}  // namespace cm
