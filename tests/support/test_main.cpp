// One main for every test program: an offscreen QApplication exists before any test runs.
#include <gtest/gtest.h>

#include <QApplication>

#include "composer/platform/system/digit_font.h"

int main(int argc, char** argv) {
    // Set here, not only in CTest's environment: test discovery runs the program without it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    // Faces resolve as they do in the program: "宋体" and "Arial" to their local twins.
    cm::installFontSubstitutions();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
