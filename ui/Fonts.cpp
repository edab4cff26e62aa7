/*
 * Makes a sans-serif font sized in pixels, not points; the families are tried in order until one
 * is found.
 */
#include "ui/Fonts.h"

#include <QStringList>

namespace tpcalc {

QFont SansFont(int pixelHeight) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    return font;
}

}  // namespace tpcalc
