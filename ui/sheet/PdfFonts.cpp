/*
 * Collects what the pages draw and turns it into PDF font objects. Callers get a font number from
 * Use(), ask Width() for each glyph and hand the drawn text to AddCharacters(); these fill the
 * shared lists of faces, sizes, used glyphs and characters. Write() then reads those lists, so it
 * has to come after the last page's content: a glyph first measured later would be missing from
 * the file. The outlines, descriptor and ToUnicode map are written once for a face, then a pair of
 * font objects for each size that uses it.
 */
#include "ui/sheet/PdfFonts.h"

#include <QList>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include "ui/sheet/FontSubset.h"
#include "ui/sheet/PdfFile.h"

namespace tpcalc {
namespace {

// Big-endian fields of the font's tables; 0 past a table's end.
unsigned U16(const QByteArray& table, int at) {
    // A table the font lacks arrives empty and so reads as zeros, which callers rely on: with no
    // OS/2 table the version test in WriteFace fails and the cap height falls back to the ascent.
    if (at + 2 > table.size()) return 0;
    // Without the casts a byte above 0x7F could be sign-extended and spoil the upper bits; 01 F4
    // gives 500.
    return std::uint8_t(table[at]) << 8 | std::uint8_t(table[at + 1]);
}
// Descents, box corners and angles may be negative: FF38 reads as 65336 and becomes -200.
int S16(const QByteArray& table, int at) { return static_cast<std::int16_t>(U16(table, at)); }

// The PostScript name (name 6) from the font's naming table, as viewers list the font.
QString PostScriptName(const QRawFont& font) {
    const QByteArray names = font.fontTable("name");
    const unsigned count = U16(names, 2), strings = U16(names, 4);
    for (unsigned i = 0; i < count; ++i) {
        // Records of 12 bytes follow a header of 6, so the third starts at byte 30. Its string
        // offset counts from the start of the string storage, not of the table.
        const int record = 6 + static_cast<int>(i) * 12;
        if (U16(names, record + 6) != 6) continue;
        const unsigned platform = U16(names, record), length = U16(names, record + 8);
        const int at = static_cast<int>(strings + U16(names, record + 10));
        // A string reaching past the table's end is skipped whole, and a later record may still
        // supply the name.
        if (at + static_cast<int>(length) > names.size()) continue;
        QString name;
        // Platforms 0 and 3 store two bytes a character, platform 1 a single one. Another platform
        // leaves the name empty, so the search goes on.
        if (platform == 3 || platform == 0) {
            for (unsigned c = 0; c + 1 < length; c += 2) name += QChar(char16_t(U16(names, at + static_cast<int>(c))));
        } else if (platform == 1) {
            name = QString::fromLatin1(names.constData() + at, length);
        }
        // Only the characters a PDF name takes as they are.
        QString plain;
        for (const QChar c : name)
            if (c.unicode() > 32 && c.unicode() < 127 && !QStringLiteral("()<>[]{}/%#").contains(c)) plain += c;
        if (!plain.isEmpty()) return plain;
    }
    // Reached when no record leaves a usable character: "Liberation Sans" with the style "Bold
    // Italic" becomes LiberationSans-BoldItalic.
    QString fallback = font.familyName() + u'-' + font.styleName();
    fallback.remove(u' ');
    return fallback;
}

// Six capitals naming the subset: another subset of the face gets other letters.
std::string SubsetTag(const std::vector<unsigned>& glyphs) {
    std::uint32_t hash = 2166136261u;
    for (const unsigned g : glyphs) hash = (hash ^ g) * 16777619u;
    std::string tag;
    // The hash's base-26 digits, lowest first: 27 would give BBAAAA. The same glyph list gives the
    // same tag in every run.
    for (int i = 0; i < 6; ++i, hash /= 26) tag += char('A' + hash % 26);
    return tag + '+';
}

// What the glyphs are extracted as: each glyph's character.
std::string ToUnicode(const std::map<unsigned, char32_t>& characters) {
    std::string cmap =
        "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
        "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
        "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
        "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    // The map hands the codes out in ascending order: 250 characters make blocks of 100, 100 and
    // 50, and an empty map makes none.
    auto next = characters.begin();
    while (next != characters.end()) {
        // At most a hundred to a block.
        const auto count = std::min<std::size_t>(100, std::distance(next, characters.end()));
        cmap += std::to_string(count) + " beginbfchar\n";
        for (std::size_t i = 0; i < count; ++i, ++next) {
            cmap += '<';
            AppendHex4(cmap, next->first);
            cmap += "> <";
            const char32_t c = next->second;
            if (c < 0x10000) {
                AppendHex4(cmap, c);
            } else {
                // Beyond 0xFFFF the value is a surrogate pair: U+1F600 leaves 0xF600, whose upper
                // bits give D83D and lower ten DE00.
                AppendHex4(cmap, 0xD800 + ((c - 0x10000) >> 10));
                AppendHex4(cmap, 0xDC00 + ((c - 0x10000) & 0x3FF));
            }
            cmap += ">\n";
        }
        cmap += "endbfchar\n";
    }
    return cmap + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

}  // namespace

// Looks for this very font first, then for its face whatever the size, so that two sizes share one
// embedded subset. The results are indexes, which stay good when the vectors grow and move their
// elements.
int PdfFonts::Use(const QRawFont& font) {
    const auto known = byFont_.constFind(font);
    if (known != byFont_.cend()) return *known;
    // The line breaks keep family and style apart: "A" with "BC" must not read as "AB" with "C".
    const QString faceKey = font.familyName() + u'\n' + font.styleName() + u'\n' + QString::number(font.weight());
    auto face = byFace_.constFind(faceKey);
    if (face == byFace_.cend()) {
        // The size before push_back is the index the new face is about to get, so these two lines
        // belong in this order.
        face = byFace_.insert(faceKey, static_cast<int>(faces_.size()));
        faces_.push_back({font, {}});
    }
    // The size as the content writes it.
    sizes_.push_back({*face, font, std::llround(font.pixelSize() * 1000) / 1000.0, {}});
    return *byFont_.insert(font, static_cast<int>(sizes_.size() - 1));
}

// Runs on a glyph's first use in a size: marks it for embedding in the face and stores its width.
// An advance of 7.224 pixels at size 13 is 555.6923 thousandths, kept as 555.692.
double PdfFonts::NewWidth(SizedFont& size, unsigned glyph) {
    // The -1 marks the glyphs in between as unused; WriteFace leaves those out of /W.
    if (glyph >= size.widths.size()) size.widths.resize(glyph + 1, -1);
    std::vector<bool>& used = faces_[size.face].used;
    if (glyph >= used.size()) used.resize(glyph + 1);
    used[glyph] = true;
    const QList<QPointF> advance = size.font.advancesForGlyphIndexes(QList<quint32>{glyph});
    // As /W writes it (AppendNumber's thousandths): what the viewer adds up is what the
    // writer adds up.
    return size.widths[glyph] = std::llround(advance.value(0).x() * 1000 / size.size * 1000) / 1000.0;
}

void PdfFonts::AddCharacters(const QString& text) {
    // Every text drawn, as often as a long sheet repeats it: marked one UTF-16 unit at a
    // time, a surrogate pair decoded only where one comes.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        // A high surrogate that ends the text has no partner and is marked as it stands; WriteFace
        // passes over surrogates.
        if (!QChar::isHighSurrogate(unit) || i + 1 == text.size()) {
            bmp_[unit] = true;
            continue;
        }
        const char32_t c = QChar::surrogateToUcs4(unit, text[++i].unicode());
        if (std::find(beyondBmp_.begin(), beyondBmp_.end(), c) == beyondBmp_.end()) beyondBmp_.push_back(c);
    }
}

void PdfFonts::WriteFace(PdfFile& file, int faceIndex, std::string& resources) {
    const Face& face = faces_[faceIndex];
    std::vector<unsigned> glyphs;
    for (unsigned g = 0; g < face.used.size(); ++g)
        if (face.used[g]) glyphs.push_back(g);

    // Each glyph drawn as the character the cmap maps to it.
    std::map<unsigned, char32_t> characters;
    // The order settles which character a shared glyph is extracted as, since emplace below keeps
    // the first: those beyond 0xFFFF, then the lowest code. Where space and U+00A0 share a glyph,
    // space wins.
    std::vector<char32_t> drawn(beyondBmp_);
    for (char32_t c = 0x20; c < 0x10000; ++c)
        if (bmp_[c] && !QChar::isSurrogate(c)) drawn.push_back(c);
    const QString all = QString::fromUcs4(drawn.data(), static_cast<qsizetype>(drawn.size()));
    const QList<quint32> mapped = face.font.glyphIndexesForString(all);
    const QList<uint> codes = all.toUcs4();
    for (qsizetype i = 0; i < mapped.size() && i < codes.size(); ++i) {
        const unsigned g = mapped[i];
        if (g < face.used.size() && face.used[g]) characters.emplace(g, codes[i]);
    }

    const QByteArray head = face.font.fontTable("head"), hhea = face.font.fontTable("hhea"),
                     os2 = face.font.fontTable("OS/2"), post = face.font.fontTable("post");
    // Turns font units into thousandths of the size: at 2048 units to the em an ascent of 1854
    // becomes 905.27. The max keeps a missing head table from dividing by zero.
    const double unit = 1000.0 / std::max(1u, U16(head, 18));
    std::string name = SubsetTag(glyphs);
    name.insert(0, 1, '/');
    name += PostScriptName(face.font).toStdString();

    // Outlines in CFF (an OpenType font that is not TrueType) are embedded as OpenType,
    // whose glyphs a CID font numbers by themselves.
    const bool cff = !face.font.fontTable("CFF ").isEmpty();
    if (cff) file.RequireVersion(6);
    const QByteArray subset = SubsetFont(face.font, glyphs);
    const int fontFile = file.NewObject();
    file.Stream(fontFile, cff ? std::string("/Subtype/OpenType") : "/Length1 " + std::to_string(subset.size()),
                std::string_view(subset.constData(), subset.size()));

    const int descriptor = file.NewObject();
    const double ascent = S16(hhea, 4) * unit, descent = S16(hhea, 6) * unit;
    // The cap height field exists only from version 2 of the OS/2 table.
    const double capHeight = U16(os2, 0) >= 2 ? S16(os2, 88) * unit : ascent;
    const unsigned weight = U16(os2, 4);
    // A 16.16 fixed number whose fraction always adds: -12.5 is stored as -13 and 0x8000.
    const double italic = S16(post, 4) + U16(post, 6) / 65536.0;
    // 4 marks the font symbolic, and 64 more marks it italic.
    std::string d = "<</Type/FontDescriptor/FontName" + name + "/Flags " + (italic != 0 ? "68" : "4") + "/FontBBox[";
    for (int at = 36; at <= 42; at += 2) {
        AppendNumber(d, S16(head, at) * unit);
        d += at < 42 ? " " : "]";
    }
    d += "/ItalicAngle ";
    AppendNumber(d, italic);
    d += "/Ascent ";
    AppendNumber(d, ascent);
    d += "/Descent ";
    AppendNumber(d, descent);
    d += "/CapHeight ";
    AppendNumber(d, capHeight);
    // The stem's width matters only to a viewer without the font: guessed from the weight.
    d += "/StemV ";
    AppendNumber(d, weight >= 600 ? 140 : 80);
    d += cff ? "/FontFile3 " : "/FontFile2 ";
    AppendReference(d, fontFile);
    d += ">>";
    file.Object(descriptor, d);

    const int toUnicode = file.NewObject();
    file.Stream(toUnicode, "", ToUnicode(characters));

    for (std::size_t s = 0; s < sizes_.size(); ++s) {
        const SizedFont& size = sizes_[s];
        if (size.face != faceIndex) continue;
        const int cidFont = file.NewObject(), type0 = file.NewObject();
        std::string w =
            (cff ? "<</Type/Font/Subtype/CIDFontType0/BaseFont" : "<</Type/Font/Subtype/CIDFontType2/BaseFont") + name +
            "/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)/Supplement 0>>/FontDescriptor ";
        AppendReference(w, descriptor);
        // Codes are used as glyph numbers directly, so the subset must keep the original
        // numbering.
        if (!cff) w += "/CIDToGIDMap/Identity";
        w += "/W[";
        // Neighbouring used glyphs share one bracket: widths at 3, 4 and 7 come out as 3[500
        // 600]7[250]. The inner loop moves g on by at least one, so the outer one ends.
        for (unsigned g = 0; g < size.widths.size();) {
            if (size.widths[g] < 0) {
                ++g;
                continue;
            }
            w += std::to_string(g) + "[";
            for (bool first = true; g < size.widths.size() && size.widths[g] >= 0; ++g, first = false) {
                if (!first) w += ' ';
                AppendNumber(w, size.widths[g]);
            }
            w += "]";
        }
        w += "]>>";
        file.Object(cidFont, w);
        std::string t = "<</Type/Font/Subtype/Type0/BaseFont" + name + "/Encoding/Identity-H/DescendantFonts[";
        AppendReference(t, cidFont);
        t += "]/ToUnicode ";
        AppendReference(t, toUnicode);
        t += ">>";
        file.Object(type0, t);
        // The index into sizes_ is the number Use() returned and the page content names, so it
        // must not be renumbered within the face.
        resources += "/F" + std::to_string(s) + " ";
        AppendReference(resources, type0);
    }
}

std::string PdfFonts::Write(PdfFile& file) {
    std::string resources;
    for (std::size_t f = 0; f < faces_.size(); ++f) WriteFace(file, static_cast<int>(f), resources);
    return resources;
}

}  // namespace tpcalc
