#include <QApplication>

#include "core/NumberText.h"
#include "ui/Unit1.h"
#include "ui/Windows.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    tpcalc::ReadDecimalSeparator();
    tpcalc::CreateWindows();
    tpcalc::App().Form1->show();
    return app.exec();
}
