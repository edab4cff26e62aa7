#include "ui/widgets/Fonts.h"

#include <QFontDatabase>
#include <QHash>

namespace tpcalc {
namespace {

// The family asked for, then its stand-ins in order of preference.
const char* const kFamilies[] = {"MS Sans Serif", "Liberation Sans", "Arial", "DejaVu Sans"};

// For a font whose first family is missing, or that names more than one, Qt works out
// fontconfig's whole fallback list up front: milliseconds per size at start-up. The first
// installed family alone leaves that to the first character it lacks.
QString FirstInstalledFamily() {
    const QStringList installed = QFontDatabase::families();
    for (const char* family : kFamilies)
        if (installed.contains(QLatin1String(family), Qt::CaseInsensitive)) return QString::fromLatin1(family);
    return QString::fromLatin1(kFamilies[0]);
}

}  // namespace

QFont SansFont(int pixelHeight) {
    static const QString family = FirstInstalledFamily();
    static QHash<int, QFont> fonts;
    auto font = fonts.find(pixelHeight);
    if (font == fonts.end()) {
        font = fonts.insert(pixelHeight, QFont(family));
        font->setStyleHint(QFont::SansSerif);
        font->setPixelSize(pixelHeight);
    }
    return *font;
}

}  // namespace tpcalc
