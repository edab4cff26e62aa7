#pragma once
// What a desktop user's hands expect of every window of the program: Enter presses the
// focused button (as Space does), Shift+F10 opens the focused control's context menu (as
// the Menu key does), and an edit that gets the focus by the keyboard or as
// its window comes up has its whole text selected, so typing replaces the initial "0".
// A mouse click into an edit still places the caret.

namespace tpcalc {

// Installs the behaviour once for the whole application.
void InstallDeskKeys();

}  // namespace tpcalc
