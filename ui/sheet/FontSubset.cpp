#include "ui/sheet/FontSubset.h"

#include <hb-subset.h>

#include <QLibrary>
#include <QRawFont>
#include <map>

#include "ui/sheet/SheetPdf.h"
#include "ui/widgets/Text.h"

namespace tpcalc {
namespace {

// HarfBuzz's subsetter, loaded by the first save: start-up does not pay for a library
// only saving needs. Its face and blob functions come with it from the shaping library.
struct Subsetter {
    decltype(&hb_blob_create) blobCreate;
    decltype(&hb_blob_destroy) blobDestroy;
    decltype(&hb_blob_get_data) blobData;
    decltype(&hb_face_create_for_tables) faceForTables;
    decltype(&hb_face_reference_blob) faceBlob;
    decltype(&hb_face_destroy) faceDestroy;
    decltype(&hb_set_add) setAdd;
    decltype(&hb_subset_input_create_or_fail) inputCreate;
    decltype(&hb_subset_input_destroy) inputDestroy;
    decltype(&hb_subset_input_glyph_set) inputGlyphs;
    decltype(&hb_subset_input_set) inputSet;
    decltype(&hb_subset_input_set_flags) inputFlags;
    decltype(&hb_subset_or_fail) subset;
};

constexpr const char* kLibrary = "libharfbuzz-subset.so.0";

[[noreturn]] void Fail(const QString& why) {
    throw SaveError(Text("Расчет не сохранен: шрифты не встроены в PDF (%1)").arg(why).toStdString());
}

QFunctionPointer Symbol(const char* name) {
    static QLibrary library(QString::fromLatin1(kLibrary));
    return library.resolve(name);
}

template <class Function>
Function Resolve(const char* name) {
    const auto function = reinterpret_cast<Function>(Symbol(name));
    if (!function)
        Fail(Text("нет библиотеки %1: установите пакет libharfbuzz-subset0").arg(QString::fromLatin1(kLibrary)));
    return function;
}
// The function of the library's that `function` declares.
#define TPCALC_HB(function) Resolve<decltype(&function)>(#function)

Subsetter Resolved() {
    return {TPCALC_HB(hb_blob_create),
            TPCALC_HB(hb_blob_destroy),
            TPCALC_HB(hb_blob_get_data),
            TPCALC_HB(hb_face_create_for_tables),
            TPCALC_HB(hb_face_reference_blob),
            TPCALC_HB(hb_face_destroy),
            TPCALC_HB(hb_set_add),
            TPCALC_HB(hb_subset_input_create_or_fail),
            TPCALC_HB(hb_subset_input_destroy),
            TPCALC_HB(hb_subset_input_glyph_set),
            TPCALC_HB(hb_subset_input_set),
            TPCALC_HB(hb_subset_input_set_flags),
            TPCALC_HB(hb_subset_or_fail)};
}
#undef TPCALC_HB

// Saves run on a thread of their own: the first one loads it (a failed load is tried again).
const Subsetter& Load() {
    static const Subsetter subsetter = Resolved();
    return subsetter;
}

// The font's tables as the subsetter asks for them, each read once and kept while it works.
struct Tables {
    const QRawFont& font;
    const Subsetter& hb;
    std::map<hb_tag_t, QByteArray> read;
};

hb_blob_t* Table(hb_face_t*, hb_tag_t tag, void* data) {
    auto& tables = *static_cast<Tables*>(data);
    auto known = tables.read.find(tag);
    if (known == tables.read.end()) {
        const char name[5] = {char(tag >> 24), char(tag >> 16), char(tag >> 8), char(tag), 0};
        known = tables.read.emplace(tag, tables.font.fontTable(name)).first;
    }
    const QByteArray& bytes = known->second;
    if (bytes.isEmpty()) return nullptr;
    return tables.hb.blobCreate(bytes.constData(), static_cast<unsigned>(bytes.size()), HB_MEMORY_MODE_READONLY,
                                nullptr, nullptr);
}

}  // namespace

QByteArray SubsetFont(const QRawFont& font, const std::vector<unsigned>& glyphs) {
    // A font of another kind (Type 1) has no tables to cut down: Qt's fallback may pick
    // one for a character the sheet's font lacks.
    if (font.fontTable("head").isEmpty())
        Fail(Text("шрифт «%1», которым заменены недостающие знаки, не TrueType и не OpenType и не встраивается; "
                  "установите шрифт TrueType с этими знаками, например из пакета fonts-dejavu-core")
                 .arg(font.familyName()));
    const Subsetter& hb = Load();
    Tables tables{font, hb, {}};
    hb_face_t* face = hb.faceForTables(Table, &tables, nullptr);
    hb_subset_input_t* input = hb.inputCreate();
    QByteArray file;
    if (input) {
        for (const unsigned glyph : glyphs) hb.setAdd(hb.inputGlyphs(input), glyph);
        // Without the hinting instructions, half of a hinted font's glyph data: PDF viewers
        // draw outlines unhinted at any scale (Qt's PDFs carried none either).
        hb.inputFlags(input, HB_SUBSET_FLAGS_RETAIN_GIDS | HB_SUBSET_FLAGS_NO_HINTING);
        // A PDF names glyphs by number and gives their widths and names itself: it needs
        // the outlines and their metrics, none of the shaping, mapping and naming.
        for (const char* tag : {"GSUB", "GPOS", "GDEF", "BASE", "JSTF", "MATH", "kern", "cmap", "name", "post", "OS/2",
                                "hdmx", "VDMX", "LTSH", "gasp", "DSIG", "meta"})
            hb.setAdd(hb.inputSet(input, HB_SUBSET_SETS_DROP_TABLE_TAG), HB_TAG(tag[0], tag[1], tag[2], tag[3]));
        if (hb_face_t* subset = hb.subset(face, input)) {
            hb_blob_t* blob = hb.faceBlob(subset);
            unsigned length = 0;
            const char* data = hb.blobData(blob, &length);
            file = QByteArray(data, length);
            hb.blobDestroy(blob);
            hb.faceDestroy(subset);
        }
        hb.inputDestroy(input);
    }
    hb.faceDestroy(face);
    if (file.isEmpty()) Fail(Text("шрифт %1 не удалось сократить до его знаков").arg(font.familyName()));
    return file;
}

}  // namespace tpcalc
