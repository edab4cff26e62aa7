#pragma once
// Windows keep the screen positions they are given, except where a window would not fit
// on the screen (a small screen, or positions scaled up with a high-DPI screen): there it
// moves just enough to fit, and is never resized.
#include <QPoint>
#include <QRect>

#include <QMargins>

class QWidget;

namespace tpcalc {

// The frame the window manager has put round a top-level window; none before it is framed.
QMargins FrameMargins(const QWidget* window);

// The top-left corner for a window frame `frame` inside the area `available`: the same
// where it fits, else moved just enough; a frame larger than the area keeps its top-left
// corner (title bar and close box) inside it.
QPoint FitOnScreen(const QRect& frame, const QRect& available);

// From its first showing on, `window` fits the available area of the main window's
// screen (its owner's, or its own when it has none): at once, and again once the
// window manager has framed it. Where the given position fits it is kept to the pixel.
void KeepOnScreen(QWidget* window);

}  // namespace tpcalc
