#pragma once
// Starting a fresh instance of the program and ending this one; tests replace both.
#include <QString>
#include <functional>

namespace tpcalc {

struct ProgramControl {
    // Starts the executable as a new process with no arguments; the outcome is ignored.
    std::function<void(const QString& executable)> start;
    // Ends the application: every window closes and the event loop returns.
    std::function<void()> quit;
};

ProgramControl& Program();

// Replaces the process control; returns the previous one.
ProgramControl SetProgramControl(ProgramControl control);

}  // namespace tpcalc
