// The About box from the report's menu: what the program is, its version, the tariff it
// calculates by with the folders tariffs are read from, and the components with their licences.
#include <QAction>
#include <QTextBrowser>

#include "tests/ui/Fixture.h"
#include "ui/mainwindow/CalculationCommands.h"
#include "ui/tariffs/AboutTariff.h"
#include "ui/tariffs/TariffFiles.h"
#include "ui/widgets/Text.h"

namespace tpcalc::test {
namespace {

using HelpWindowsTest = UiFixture;

TEST_F(HelpWindowsTest, TheAboutBoxNamesTheVersionTheTariffAndTheComponents) {
    HelpWindows& windows = mainWindow()->commands().helpWindows();
    ASSERT_EQ(windows.About(), nullptr);  // built only when asked for
    mainWindow()->commands().about->trigger();
    ASSERT_NE(windows.About(), nullptr);
    ASSERT_TRUE(WaitUntil([&] { return windows.About()->isActiveWindow(); }));
    EXPECT_EQ(windows.About()->windowTitle(), Text("О программе"));
    const QString text = windows.About()->text()->toPlainText();
    const TariffAbout tariff = AboutTariff(*BuiltinTariff());
    QStringList expected{Text("Версия " TPCALC_VERSION),
                         tariff.title,
                         tariff.company,
                         tariff.decision,
                         tariff.validity,
                         QStringLiteral("Qt ") + QString::fromLatin1(qVersion()),
                         QStringLiteral("GNU LGPL 3"),
                         QStringLiteral("libjpeg-turbo"),
                         QStringLiteral("Nettle"),
                         QStringLiteral("SIL Open Font License 1.1")};
    expected << tariff.folders;
    ASSERT_FALSE(tariff.folders.isEmpty());
    for (const QString& part : expected) EXPECT_TRUE(text.contains(part)) << part.toStdString();

    // Escape closes it, and asked for again the same window comes back.
    InfoWindow* about = windows.About();
    QTest::keyClick(about->text(), Qt::Key_Escape);
    EXPECT_FALSE(about->isVisible());
    mainWindow()->commands().about->trigger();
    EXPECT_EQ(windows.About(), about);
    EXPECT_TRUE(about->isVisible());
}

}  // namespace
}  // namespace tpcalc::test
