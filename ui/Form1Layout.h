#pragma once
// The controls of the main window: names, geometry, fonts, texts, initial state, tab order.
namespace tpcalc {

class TForm1;

// Creates every control of the form and fills the form's control members.
void LayOutForm1(TForm1& form);

}  // namespace tpcalc
