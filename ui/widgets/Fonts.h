#pragma once
#include <QFont>

namespace tpcalc {

// "MS Sans Serif" at a character height in pixels (96 dpi geometry); where it is not
// installed, fontconfig's metric-close Cyrillic sans stands in.
QFont SansFont(int pixelHeight);

}  // namespace tpcalc
