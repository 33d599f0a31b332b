// One main for every test program: an offscreen QApplication exists before any test runs.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Set here, not only in CTest's environment: test discovery runs the program without it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
