#pragma once
// JPEG decoding with libjpeg, called directly: it needs none of Qt's image plugins.
#include <QByteArray>
#include <QImage>

namespace tpcalc {

// Decodes a JPEG (as RGB888); a null image when the data is not a readable JPEG.
QImage DecodeJpeg(const QByteArray& data);

}  // namespace tpcalc
