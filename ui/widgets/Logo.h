#pragma once
// The program's pictures: the logo in the main window's corner and the window icon.
#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QSize>

namespace tpcalc {

// Decodes a JPEG with libjpeg; a null image when the data is not a readable JPEG.
QImage DecodeJpeg(const QByteArray& data);

// The image scaled down to fit the box, keeping its proportions; a smaller one unchanged.
QImage FitDown(const QImage& image, QSize box);

// The logo picture from the resources, decoded; null when it cannot be decoded.
QImage LogoImage();

// The program's icon in every size it is installed in; every window carries it.
QIcon WindowIcon();

}  // namespace tpcalc
