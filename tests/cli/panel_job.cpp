/*
 * Builds the print job that tests compare against. It draws the style onto a 440×374 preview
 * canvas at the window screen DPI, with scripted dialogs and a null last argument. It then
 * snapshots the layout and style into a PrintJob and replaces the job's codes with the given list.
 */
#include "tests/cli/panel_job.h"

#include "composer/rendering/preview_canvas.h"
#include "composer/rendering/symbol_preview.h"
#include "tests/cli/cli_binary.h"
#include "tests/support/scripted_dialogs.h"

namespace cm {

PrintJob panelJob(const SymbolStyle& style, const QStringList& codes) {
    PreviewCanvas canvas(440, 374, windowScreenDpi());
    SymbolLayout layout;
    ScriptedDialogs dialogs;
    drawSymbolPreview(style, canvas, layout, dialogs, nullptr);
    PrintJob job;
    snapshotPrintJob(job, layout, style);
    job.codes = codes;
    return job;
}

}  // namespace cm
