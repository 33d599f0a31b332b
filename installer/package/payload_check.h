#pragma once
// The checking pass over the whole payload, run before the first file or folder is written:
// every count and length must fit, every name must stay inside the install folder, every tree
// parent must be an earlier folder and every file copied from the working folder must exist.

#include <QIODevice>
#include <QString>
#include <QStringList>
#include <optional>

namespace inst {

// The relative "/"-separated path of every entry, in payload order.
struct PayloadPlan {
    QStringList filePaths;
    QStringList treePaths;
};

std::optional<PayloadPlan> checkPayload(QIODevice& device, qint64 payloadOffset,
                                        const QString& workingFolder);

}  // namespace inst
