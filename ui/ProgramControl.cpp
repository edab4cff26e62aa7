#include "ui/ProgramControl.h"

#include <QCoreApplication>
#include <QProcess>

namespace tpcalc {

ProgramControl DefaultProgramControl() {
    return {
        [](const QString& executable, const QStringList& arguments) {
            return QProcess::startDetached(executable, arguments);
        },
        // exit(), not quit(): the dialogs refuse their close events (they only hide),
        // and quit() would ask them first and give up.
        [] { QCoreApplication::exit(0); },
    };
}

}  // namespace tpcalc
