/*
 * Walks the whole payload once without reading file contents, checking structure and names and
 * collecting each entry's resolved relative path into a PayloadPlan. The files are read from
 * payloadOffset and the tree from where the files end. checkFiles must therefore run before
 * checkTree on the same reader, and the first failure ends the pass with nullopt.
 */
#include "installer/package/payload_check.h"

#include <QDir>
#include <QFileInfo>
#include <vector>

#include "installer/package/entry_paths.h"
#include "installer/package/package_reader.h"

namespace inst {

namespace {

bool checkFiles(PayloadReader& reader, qint64 offset, const QString& workingFolder,
                PayloadPlan& plan) {
    const auto count = reader.readFileCount(offset);
    if (!count) {
        return false;
    }
    for (qint32 i = 0; i < *count; ++i) {
        const auto entry = reader.readFile();
        // A failed read and an unsafe name both make path empty and end the check.
        const auto path = entry ? relativeEntryPath(entry->name) : std::nullopt;
        if (!path) {
            return false;
        }
        // Only entries with a negative size need a regular file in the working folder under the
        // resolved path.
        if (entry->copiesFromWorkingFolder() &&
            !QFileInfo(QDir(workingFolder).filePath(*path)).isFile()) {
            return false;
        }
        plan.filePaths.append(*path);
    }
    return true;
}

bool checkTree(PayloadReader& reader, PayloadPlan& plan) {
    const auto count = reader.readTreeCount();
    if (!count) {
        return false;
    }
    std::vector<bool> isFolder;
    for (qint32 i = 0; i < *count; ++i) {
        const auto entry = reader.readTree();
        // For entry index i, the earlier entries are numbered 1 to i, so parent must lie in 0..i
        // and name a folder. For example, the third entry (i = 2) may name parent 1 or 2. parent -
        // 1 is below isFolder.size(), so the lookup stays in range.
        if (!entry || entry->parent < 0 || entry->parent > i ||
            (entry->parent > 0 && !isFolder[entry->parent - 1])) {
            return false;
        }
        const QString base =
            entry->parent > 0 ? plan.treePaths[entry->parent - 1] + u'/' : QString();
        // The parent is already inside; the name must not climb out of it either.
        const auto own = relativeEntryPath(entry->name);
        // The parent's resolved path is joined with the entry's own resolved name and resolved
        // again. For example, parent "a" with name "b/../c" gives "a/c".
        const auto path = own ? relativeEntryPath(base + *own) : std::nullopt;
        if (!path) {
            return false;
        }
        plan.treePaths.append(*path);
        isFolder.push_back(entry->isFolder());
    }
    return true;
}

}  // namespace

std::optional<PayloadPlan> checkPayload(QIODevice& device, qint64 payloadOffset,
                                        const QString& workingFolder) {
    // false skips file contents, so only counts, names and lengths are read.
    PayloadReader reader(device, false);
    PayloadPlan plan;
    if (!checkFiles(reader, payloadOffset, workingFolder, plan) || !checkTree(reader, plan)) {
        return std::nullopt;
    }
    return plan;
}

}  // namespace inst
