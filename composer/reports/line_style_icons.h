#pragma once
// The pictures of the four line-style buttons: a small table ruled as each style rules it.

#include <QIcon>

namespace cm {

// style 1 full grid, 2 frame and title rule, 3 horizontal rules, 4 vertical rules.
QIcon lineStyleIcon(int style);

}  // namespace cm
