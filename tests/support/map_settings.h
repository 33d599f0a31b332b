#pragma once
// A settings store held in memory, for tests.

#include <QMap>

#include "composer/platform/system/services.h"

namespace cm {

class MapSettings final : public SettingsStore {
public:
    QVariant value(const QString& key, const QVariant& fallback = {}) const override {
        return values.value(key, fallback);
    }
    void setValue(const QString& key, const QVariant& value) override { values.insert(key, value); }

    QMap<QString, QVariant> values;
};

}  // namespace cm
