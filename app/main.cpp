#include <QApplication>
#include <QLocale>
#include <QTimer>

#include "app/CommandLine.h"
#include "core/NumberText.h"
#include "ui/Windows.h"
#include "ui/desktop/DisplayCheck.h"
#include "ui/desktop/QtTranslations.h"
#include "ui/desktop/StartHandshake.h"
#include "ui/mainwindow/MainWindow.h"

int main(int argc, char* argv[]) {
    const tpcalc::CommandLine command = tpcalc::HandleCommandLine(argc, argv);
    if (command.exit) return *command.exit;
    tpcalc::RequireDisplay();
    QApplication app(argc, argv);
    // Desktops match the window to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("ru.talmir.tpcalc"));
    tpcalc::ReadDecimalSeparator();
    tpcalc::LoadQtTranslations(QLocale::system());
    tpcalc::Windows windows(tpcalc::DialogControls::WhenShown, tpcalc::DefaultProgramControl(), command.tariffs);
    // The instance that started this one ends once the window is on screen.
    tpcalc::ReportShownToStarter(windows.Main());
    windows.Main()->show();
    // A calculation named on the command line opens as Ctrl+O opens one, once the window is up.
    if (command.open)
        QTimer::singleShot(0, windows.Main(), [&windows, path = QString::fromLocal8Bit(*command.open)] {
            windows.Main()->OpenFile(path);
        });
    return app.exec();
}
