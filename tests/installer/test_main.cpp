// The installer's tests have their own main: the installer shares no code with the composer.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    // Set here, not only in CTest's environment: test discovery runs the program without it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
