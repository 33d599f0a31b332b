/*
 * Gives every batch test one BatchPanel built on fakes. panel is declared last, so dialogs,
 * launcher and random are constructed before it receives them. Helpers reach widgets by object
 * name, adding the name to the failure when a lookup finds nothing.
 */
#pragma once
// A batch tab on scripted dialogs, a recording launcher and a scripted random source, with
// helpers that drive its controls by name.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <utility>
#include <vector>

#include "composer/batch/batch_panel.h"
#include "composer/batch/code_list.h"
#include "composer/platform/system/services.h"
#include "tests/batch/scripted_random.h"
#include "tests/support/scripted_dialogs.h"

namespace cm {

class RecordingLauncher final : public Launcher {
public:
    // startProgram is never honoured; openDocument records every request and answers with opens.
    bool startProgram(const QString&, const QStringList&) override { return false; }
    bool openDocument(const QString& fileOrUrl) override {
        opened.append(fileOrUrl);
        return opens;
    }
    bool opens = true;  // false: no program for any document
    QStringList opened;
};

using Message = std::pair<QString, MessageIcon>;

class BatchPanelTest : public ::testing::Test {
protected:
    template <typename T>
    T* find(const char* name) {
        // findChild searches the whole widget tree under the panel by object name and exact type.
        auto* widget = panel.findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    void click(const char* name) { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }

    // Fills the start box, the quantity and the mode, then presses "生成".
    void generate(int kind, const QString& start, const QString& quantity,
                  const char* mode = "递增单选框") {
        find<QComboBox>("条码类型组合框2")->setCurrentIndex(kind);
        find<QLineEdit>("起始编辑框")->setText(start);
        find<QLineEdit>("数量编辑框")->setText(quantity);
        find<QRadioButton>(mode)->setChecked(true);
        // The dialogs are reset just before pressing "生成", so only the messages from this run are
        // recorded.
        dialogs.reset();
        click("生成");
    }
    std::vector<Message> messages() const {
        std::vector<Message> shown;
        for (const auto& m : dialogs.messages()) {
            // Every message must carry the panel's fixed caption; callers then compare only text
            // and icon.
            EXPECT_EQ(m.caption, "Barcode Vexel:");
            shown.emplace_back(m.text, m.icon);
        }
        return shown;
    }
    QStringList rows() const {
        QStringList codes;
        for (int row = 0; row < list().rowCount(); ++row) codes.append(list().code(row));
        return codes;
    }
    // codeList() is reached through a non-const panel, so the const helpers cast the const away.
    const CodeList& list() const { return const_cast<BatchPanel&>(panel).codeList(); }

    ScriptedDialogs dialogs;
    RecordingLauncher launcher;
    ScriptedRandom random;
    BatchPanel panel{dialogs, launcher, random};
};

}  // namespace cm
