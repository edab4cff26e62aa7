#pragma once
// The application's style with a focus indicator that can be seen: a solid outline in the
// palette's highlight, darkened until the focused control's pixels stand out from what they
// were at 3:1 at least (Qt's own is a faint, half-transparent line, about 1.7:1; an edit's,
// a list's and a button's highlighted frame not much more). On a dark window a radio button's
// ring is drawn light enough to see (3:1). Nothing else is drawn differently.
class QStyle;

namespace tpcalc {

// A new instance of the desktop's style with that focus indicator; the caller owns it.
QStyle* NewFocusStyle();

// Makes it the application's style, once, before the first window is built.
void InstallFocusStyle();

}  // namespace tpcalc
