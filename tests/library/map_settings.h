#pragma once
// A settings store held in memory, for tests.

#include "composer/platform/services.h"

#include <QMap>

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
