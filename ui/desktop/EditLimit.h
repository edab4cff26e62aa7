#pragma once
// A single-line edit keeps a limited number of characters, and Qt cuts what goes beyond
// without a word: pasted zeros followed by "15" would read as 0. Here text that does not
// fit is refused whole, the edit keeps what it held, and the error box says why.
class QLineEdit;

namespace tpcalc {

inline constexpr int kEditTextLimit = 32767;

// Watches the edit: a change that makes its text longer than kEditTextLimit is undone and
// reported once the change is over.
void RefuseTextThatDoesNotFit(QLineEdit* edit);

}  // namespace tpcalc
