#pragma once
// Fusion's frame of a group without title or check box, drawn from the picture Fusion
// draws it from, pixel for pixel as Fusion draws it.
#include <QRect>

class QPainter;
class QPixmap;

namespace tpcalc {

// The picture, decoded once; null where Qt has none.
const QPixmap& FusionGroupBoxPicture();

// The frame over `rect`: the picture's corners and edges as Fusion stretches them, its
// middle (one colour) repeated at its own size.
void DrawFusionGroupBoxFrame(QPainter* painter, const QRect& rect);

}  // namespace tpcalc
