#pragma once
// A checked calculation typed again into fresh windows, through the handlers a user's
// clicks reach: the power, the three steps, then for each measure its list item,
// "Добавить мероприятие", and the dialog's row, length and "Добавить".
#include <functional>

#include "ui/reopen/Reopening.h"

namespace tpcalc {

class MeasureDialog;
class TForm1;

void Replay(const Reopening& reopening, TForm1& form1, const std::function<MeasureDialog*(const DialogSpec&)>& dialogs);

}  // namespace tpcalc
