#include "ui/sheet/SheetFonts.h"

#include <QFontDatabase>
#include <QRawFont>
#include <QSet>
#include <QString>
#include <QTextLayout>
#include <optional>
#include <vector>

#include "ui/sheet/SheetPdf.h"
#include "ui/sheet/SheetText.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/Text.h"

namespace tpcalc {
namespace {

// True when the font, or a font Qt falls back to, has a glyph for the character.
bool Drawn(const QString& character, const QFont& font) {
    QTextLayout layout(character, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.isEmpty()) return false;
    for (const QGlyphRun& run : runs) {
        if (!run.rawFont().isValid() || !run.rawFont().supportsCharacter(character.toUcs4().value(0))) return false;
        for (const quint32 glyph : run.glyphIndexes())
            if (glyph == 0) return false;
    }
    return true;
}

}  // namespace

QString FirstUndrawable(const QString& text) {
    const QFont font = SansFont(13);
    // What the sheet's own font draws Qt takes from no other: only the rest is laid out.
    const QRawFont own = QRawFont::fromFont(font);
    // With no font for Cyrillic installed at all Qt lays the text out in boxes that pass
    // for glyphs: ask the font database first.
    std::optional<bool> cyrillicFont;
    std::vector<bool> seen(0x10000);
    QSet<char32_t> seenBeyond;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t ch = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ch = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (ch <= 0x20) continue;
        if (ch < 0x10000 ? seen[ch] : seenBeyond.contains(ch)) continue;
        if (ch < 0x10000)
            seen[ch] = true;
        else
            seenBeyond.insert(ch);
        if (ch >= 0x400 && ch <= 0x4FF) {
            if (!cyrillicFont) cyrillicFont = !QFontDatabase::families(QFontDatabase::Cyrillic).isEmpty();
            if (!*cyrillicFont) return QString::fromUcs4(&ch, 1);
        }
        if (own.supportsCharacter(ch)) continue;
        const QString character = QString::fromUcs4(&ch, 1);
        if (!Drawn(character, font)) return character;
    }
    return {};
}

void RequireFontsFor(const CalculationSheet& sheet) {
    // Everything the pages show: the sheet's text and the page numbers at the foot.
    const QString missing = FirstUndrawable(SheetPlainText(sheet) + Text("Страница 0123456789 из"));
    if (missing.isEmpty()) return;
    const QString text = Text(
                             "Расчетный лист не записан: ни один установленный шрифт не рисует символ «%1» его текста. "
                             "Нужен шрифт «%2» или его замена «Liberation Sans» (пакет fonts-liberation2)")
                             .arg(missing, SansFont(13).family());
    // Without fonts the box shows boxes too: the words go to the terminal or journal as well.
    qWarning("%s", qPrintable(text));
    throw SaveError(text.toStdString());
}

}  // namespace tpcalc
