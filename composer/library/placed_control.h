#pragma once
// Controls of the library's small windows, placed as their forms place them: at a fixed position
// and size, named when the form names them.

#include <QString>

namespace cm {

template <typename W>
W* placed(W* widget, const char* name, int x, int y, int width, int height) {
    if (name) {
        widget->setObjectName(QString::fromUtf8(name));
    }
    widget->setGeometry(x, y, width, height);
    return widget;
}

}  // namespace cm
