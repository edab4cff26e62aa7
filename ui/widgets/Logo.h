#pragma once
// The program's pictures: the logo in the main window's corner and the window icon.
#include <QIcon>
#include <QImage>
#include <QSize>

namespace tpcalc {

// The image scaled down to fit the box, keeping its proportions; a smaller one unchanged.
QImage FitDown(const QImage& image, QSize box);

// The logo picture (resources/logo.jpg, decoded when the program was built).
QImage LogoImage();

// The program's icon in every size it is installed in; every window carries it.
QIcon WindowIcon();

}  // namespace tpcalc
