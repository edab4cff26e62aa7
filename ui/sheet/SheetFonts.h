#pragma once
// A sheet is written only if the fonts can draw all of it: without a font for its
// Cyrillic text the PDF would hold black bars, and the printer print them.
class QString;

namespace tpcalc {

struct CalculationSheet;

// The first character of `text` that no installed font draws in the sheet's font (Qt's
// fallback fonts included); an empty string when every one is drawn.
QString FirstUndrawable(const QString& text);

// Throws SaveError naming the font to install when the sheet cannot be drawn.
void RequireFontsFor(const CalculationSheet& sheet);

}  // namespace tpcalc
