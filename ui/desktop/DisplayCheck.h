#pragma once
// Without a usable display Qt aborts with an English hint to reinstall. Called just
// before the application object is made: with no display to reach, the program says in
// the user's language (Russian or English) that it needs a graphical session and which
// variable to check, and exits with status 1.
namespace tpcalc {

// Exits at once when no display is named; otherwise watches the making of the
// application and exits the same way if its window system cannot be reached.
void RequireDisplay();

// The message, in Russian when the environment's language (LC_ALL, LC_MESSAGES, LANG)
// is Russian, else in English.
const char* NoDisplayMessage();

}  // namespace tpcalc
