#pragma once
// A font cut down to the glyphs a document draws, for embedding: every other glyph left
// empty, the glyph numbers kept, so that a PDF names a glyph by its number in the font.
#include <QByteArray>
#include <vector>

class QRawFont;

namespace tpcalc {

// The TrueType file of `font` holding `glyphs` (and the glyphs they are built of). Throws
// SaveError when the subsetting library cannot be loaded or fails.
QByteArray SubsetFont(const QRawFont& font, const std::vector<unsigned>& glyphs);

}  // namespace tpcalc
