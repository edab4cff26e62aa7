// Widgets built in their own font leave the application's font the desktop's, and the
// program keeps following the desktop's font once Qt has stopped doing so itself.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QGuiApplication>
#include <QWindow>

#include "ui/widgets/BuildInFont.h"
#include "ui/widgets/Fonts.h"

namespace tpcalc {
namespace {

TEST(BuildInFont, TheApplicationsFontIsTheWidgetsOnlyWhileItIsBuilt) {
    const QFont desktop = QGuiApplication::font();
    QFont during;
    BuildInFont(SansFont(21), [&during] { during = QFont(); });
    EXPECT_EQ(during, SansFont(21));
    EXPECT_EQ(QGuiApplication::font(), desktop);

    // The desktop's font changes: a theme change brings it in.
    QGuiApplication::setFont(SansFont(11));
    QWindow window;
    QEvent themeChange(QEvent::ThemeChange);
    QCoreApplication::sendEvent(&window, &themeChange);
    EXPECT_EQ(QGuiApplication::font(), QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    QGuiApplication::setFont(desktop);
}

}  // namespace
}  // namespace tpcalc
