#pragma once
// Starting a fresh instance of the program and ending this one. The composition hands it
// to the main window; tests hand one that records instead.
#include <QString>
#include <QStringList>
#include <functional>

#include "ui/desktop/StartHandshake.h"

namespace tpcalc {

struct ProgramControl {
    // Starts the executable as a new process with the arguments and waits until it has
    // shown its main window; anything else (not started, ended at once, no window in
    // time) leaves this instance running.
    std::function<StartResult(const QString& executable, const QStringList& arguments)> start;
    // Ends the application: every window closes and the event loop returns.
    std::function<void()> quit;
};

// The real one: no shell, the start handshake with ten seconds for the new window;
// QCoreApplication::exit.
ProgramControl DefaultProgramControl();

// What the error box says of a start that did not show a window.
std::string WhyNotStarted(StartResult result);

}  // namespace tpcalc
