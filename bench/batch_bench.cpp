// A run of 100,000 codes: generated, shuffled, and put into the list, alone and through the tab.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

#include "composer/batch/batch_panel.h"
#include "composer/batch/batch_run.h"
#include "composer/batch/code_list.h"
#include "composer/batch/random_source.h"
#include "composer/platform/system/services.h"
#include "composer/platform/ui/event_pump.h"
#include "composer/platform/ui/unattended_dialogs.h"
#include "composer/symbology/barcode_kind.h"

namespace cm {
namespace {

// Each benchmark in this file reports items as iterations times this count, so its rate reads as
// codes per second.
constexpr int kRunLength = 100000;
// Shared starting digits: the two direct benchmarks generate from them, and the tab benchmark
// types them into its start field.
const QString kStart = QStringLiteral("690123400000");

// Every message answered Ok without a window, every other dialog cancelled.

class NoLauncher final : public Launcher {
public:
    // Both calls report failure and do nothing else, so the panel can be built without any outside
    // program being involved.
    bool startProgram(const QString&, const QStringList&) override { return false; }
    bool openDocument(const QString&) override { return false; }
};

// The list and its view are built once and outlive the loop, so each iteration times generation
// plus replacing every row of a model already attached to a shown view.
void generateAndFill(benchmark::State& state) {
    CodeList list;
    QTreeView view;
    // Uniform row heights let the view skip measuring each of the 100,000 rows one by one.
    view.setUniformRowHeights(true);
    view.setModel(&list);
    view.show();
    for (auto _ : state) {
        // A fresh pump is made each iteration and reaches generateRun only through the lambda
        // passed as its callback.
        EventPump pump;
        const BatchRun run = generateRun(BarcodeKind::Ean13, kStart, kRunLength, RunMode::Ascending,
                                         [&pump] { pump.letEventsRun(); });
        list.replaceAll(run.codes, QStringLiteral("EAN-13"));
        // Drains the events queued during the replacement, so handling them counts in this
        // iteration and not in the next one.
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * kRunLength);
}
BENCHMARK(generateAndFill)->Unit(benchmark::kMillisecond);

void shuffle(benchmark::State& state) {
    const BatchRun run = generateRun(BarcodeKind::Ean13, kStart, kRunLength, RunMode::Ascending);
    ClockSeededRandom random;
    for (auto _ : state) {
        // The shuffle works on a copy, so each iteration starts from the same ascending order; the
        // copy's cost is part of the timing.
        QStringList codes = run.codes;
        shuffleRun(codes, random);
        benchmark::DoNotOptimize(codes);
    }
    state.SetItemsProcessed(state.iterations() * kRunLength);
}
BENCHMARK(shuffle)->Unit(benchmark::kMillisecond);

// The whole press of "生成" on a shown tab, shuffled or not.
void generateOnTheTab(benchmark::State& state) {
    UnattendedDialogs dialogs;
    NoLauncher launcher;
    ClockSeededRandom random;
    BatchPanel panel(dialogs, launcher, random);
    panel.show();
    panel.findChild<QLineEdit*>(QStringLiteral("起始编辑框"))->setText(kStart);
    panel.findChild<QLineEdit*>(QStringLiteral("数量编辑框"))->setText(QString::number(kRunLength));
    // Arg(0) leaves the shuffle box unchecked and Arg(1) checks it, which gives the two variants
    // registered below.
    panel.findChild<QAbstractButton*>(QStringLiteral("打乱选择框"))->setChecked(state.range(0));
    auto* generate = panel.findChild<QPushButton*>(QStringLiteral("生成"));
    for (auto _ : state) {
        // click() runs the button's handlers at once; processEvents then handles whatever they
        // queued before the next press is timed.
        generate->click();
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * kRunLength);
}
BENCHMARK(generateOnTheTab)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cm
