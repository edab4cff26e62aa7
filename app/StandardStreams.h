#pragma once
// Standard output and error for the command line, written through C's stdio as std::cout
// and std::cerr write them. Without <iostream>: its start-up object sets the standard
// streams up at every start of the program, the windows' too.
#include <ostream>

namespace tpcalc {

// As std::cout: unbuffered onto stdout's buffer, in the classic locale.
std::ostream& Out();
// As std::cerr: onto stderr, standard output flushed before each write and itself after it.
std::ostream& Err();

}  // namespace tpcalc
