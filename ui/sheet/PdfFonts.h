#pragma once
// The fonts of a PDF the program writes: each face the glyph runs use embedded once, cut
// down to the glyphs drawn, as a composite font whose codes are the glyph numbers; each
// size of it a font of its own whose widths are the advances the text was laid out with,
// so that a line needs no positioning but where the layout moved a glyph (kerning).
#include <QHash>
#include <QRawFont>
#include <QString>
#include <string>
#include <vector>

namespace tpcalc {

class PdfFile;

class PdfFonts {
public:
    // The font of a glyph run: its number, as /F<number> names it.
    int Use(const QRawFont& font);
    double Size(int font) const { return sizes_[font].size; }
    // The glyph's width as the font's /W gives it, in thousandths of the size; the glyph
    // is then embedded.
    double Width(int font, unsigned glyph) {
        SizedFont& size = sizes_[font];
        if (glyph < size.widths.size() && size.widths[glyph] >= 0) return size.widths[glyph];
        return NewWidth(size, glyph);
    }
    // Characters drawn: the text the glyphs are extracted as.
    void AddCharacters(const QString& text);

    // Every font into `file`; the entries of the pages' /Font dictionary.
    std::string Write(PdfFile& file);

private:
    struct Face {
        QRawFont font;
        std::vector<bool> used;  // by glyph number
    };
    struct SizedFont {
        int face;
        QRawFont font;
        double size;
        std::vector<double> widths;  // by glyph number; negative until used
    };
    double NewWidth(SizedFont& size, unsigned glyph);
    void WriteFace(PdfFile& file, int face, std::string& resources);

    QHash<QRawFont, int> byFont_;
    QHash<QString, int> byFace_;
    std::vector<Face> faces_;
    std::vector<SizedFont> sizes_;
    std::vector<bool> bmp_ = std::vector<bool>(0x10000);
    std::vector<char32_t> beyondBmp_;
};

}  // namespace tpcalc
