#pragma once
// Widgets built in their own font. QLineEdit and QPlainTextEdit lay their (empty) text out
// in the application's font while they are constructed, before they can take another: that
// loads the desktop font's engine and file for nothing (4.9 M instructions at start-up).
// The application's font is therefore theirs for the construction and the desktop's again
// at once; the desktop's font changes keep reaching the program (FollowDesktopFont).
#include <QFont>
#include <functional>

namespace tpcalc {

// Runs `build` while the application's font is `font`.
void BuildInFont(const QFont& font, const std::function<void()>& build);

// Qt stops taking the desktop's font on a theme change once the application's font has
// been set: from then on the program takes it itself. Installed by BuildInFont.
void FollowDesktopFont();

}  // namespace tpcalc
