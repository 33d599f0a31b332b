#pragma once
// Controls placed as the window forms place them: by name, at a fixed position and size.

#include <QString>

namespace cm {

template <typename W>
W* place(W* widget, const char* name, int x, int y, int width, int height) {
    widget->setObjectName(QString::fromUtf8(name));
    widget->setGeometry(x, y, width, height);
    return widget;
}

}  // namespace cm
