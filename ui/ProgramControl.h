#pragma once
// Starting a fresh instance of the program and ending this one. The composition hands it
// to the main window; tests hand one that records instead.
#include <QString>
#include <QStringList>
#include <functional>

namespace tpcalc {

struct ProgramControl {
    // Starts the executable as a new process with these arguments; false when it could not
    // be started (deleted, or replaced by a file that does not run).
    std::function<bool(const QString& executable, const QStringList& arguments)> start;
    // Ends the application: every window closes and the event loop returns.
    std::function<void()> quit;
};

// The real one: QProcess, no shell; QCoreApplication::exit.
ProgramControl DefaultProgramControl();

}  // namespace tpcalc
