#include "ui/sheet/SheetFonts.h"

#include <QSet>
#include <QString>
#include <QTextLayout>

#include "ui/Fonts.h"
#include "ui/sheet/SheetPdf.h"
#include "ui/sheet/SheetText.h"

namespace tpcalc {
namespace {

// True when the font, or a font Qt falls back to, has a glyph for every character.
bool Drawn(const QString& characters, const QFont& font) {
    QTextLayout layout(characters, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns())
        for (const quint32 glyph : run.glyphIndexes())
            if (glyph == 0) return false;
    return true;
}

}  // namespace

QString FirstUndrawable(const QString& text) {
    const QFont font = SansFont(13);
    QSet<char32_t> seen;
    for (const char32_t ch : text.toUcs4()) {
        if (ch <= 0x20 || seen.contains(ch)) continue;
        seen.insert(ch);
        const QString character = QString::fromUcs4(&ch, 1);
        if (!Drawn(character, font)) return character;
    }
    return {};
}

void RequireFontsFor(const CalculationSheet& sheet) {
    // Everything the pages show: the sheet's text and the page numbers at the foot.
    const QString missing = FirstUndrawable(SheetPlainText(sheet) + QString::fromUtf8("Страница 0123456789 из"));
    if (missing.isEmpty()) return;
    const QString text = QString::fromUtf8(
        "Расчетный лист не записан: ни один установленный шрифт не рисует символ «%1» его текста. "
        "Нужен шрифт «%2» или его замена «Liberation Sans» (пакет fonts-liberation2)")
                             .arg(missing, SansFont(13).family());
    throw SaveError(text.toStdString());
}

}  // namespace tpcalc
