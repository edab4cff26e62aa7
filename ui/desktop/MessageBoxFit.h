#pragma once
// An error box never larger than the screen's free area: a long message (a pasted text
// of thousands of characters) is laid out in lines the box has room for, and what does
// not fit is left out with a note saying how much, so the button always shows.
class QMessageBox;
class QRect;
class QString;

namespace tpcalc {

// Gives the box `text` (plain) as it fits `room`; a text that fits is given unchanged.
void SetTextToFit(QMessageBox& box, const QString& text, const QRect& room);

}  // namespace tpcalc
