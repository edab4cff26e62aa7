// Widget tests: one QApplication for the run; an error box nobody expects fails the test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryFile>

#include "core/NumberText.h"

namespace {

// Two fake screens side by side: a desk screen every window fits on at its given
// position (as under the end-to-end tests' X server), and a laptop's 1366 × 768.
constexpr char kScreens[] = R"({
    "screens": [
        {"name": "Desk", "x": 0, "y": 0, "width": 1600, "height": 1000, "logicalDpi": 96, "logicalBaseDpi": 96},
        {"name": "Laptop", "x": 1600, "y": 0, "width": 1366, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96}
    ]
})";

}  // namespace

int main(int argc, char** argv) {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM");
    QTemporaryFile screens;
    if (platform == "offscreen" && screens.open()) {
        screens.write(kScreens);
        screens.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    } else {
        qputenv("QT_QPA_PLATFORM", platform);
    }
    QApplication app(argc, argv);
    tpcalc::SetDecimalSeparator('.');
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
