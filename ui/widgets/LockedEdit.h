#pragma once
// An answered input that nothing may change any more.
class QLineEdit;

namespace tpcalc {

// Disables the edit and makes it read-only. A disabled line edit still takes text from an
// accessibility client, so any change that arrives all the same is undone at once.
void LockEdit(QLineEdit* edit);

}  // namespace tpcalc
