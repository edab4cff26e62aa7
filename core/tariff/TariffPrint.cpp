/*
 * Rewrites a tariff file as text instead of printing a parsed tree, so lines without an edit stay
 * byte for byte. The text is parsed to find values and their positions and is also cut into lines.
 * One pass over the VAT factors and one over the report texts only note edits per line. These are
 * applied at the end in a single walk, so that the noted positions refer to the original text
 * throughout.
 */
#include "core/tariff/TariffPrint.h"

// Must stand before the include, which reads it as a switch; TariffReader.cpp sets the same value.
#define TOML_ENABLE_FORMATTERS 0
#include <toml++/toml.h>

#include <map>
#include <optional>
#include <vector>

#include "core/tariff/ReportTemplate.h"

namespace tpcalc {
namespace {

// The byte offset of a 1-based column counted in characters.
std::size_t ByteOf(std::string_view line, std::size_t column) {
    // Bytes of the form 10xxxxxx continue a character and are passed over with it: in a line that
    // starts with Яb, column 2 is byte 2 and column 3 is byte 3. A column past the end gives the
    // length of the line.
    std::size_t chars = 1, i = 0;
    while (i < line.size() && chars < column) {
        ++i;
        while (i < line.size() && (static_cast<unsigned char>(line[i]) & 0xC0) == 0x80) ++i;
        ++chars;
    }
    return i;
}

// Characters other than the quote and the backslash are copied as they are, so the text must hold
// none that a one-line TOML string forbids.
std::string BasicString(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

const std::string* VatText(const toml::table& table) {
    const toml::node* vat = table.get("vat");
    return vat && vat->as_string() ? &vat->as_string()->get() : nullptr;
}

struct Edit {
    bool remove = false;           // the whole line
    std::size_t from = 0, to = 0;  // a span of the line replaced (bytes)
    std::string with;
    std::string insertAfter;  // a line of its own after this one
};

}  // namespace

std::string CompactTariffText(std::string_view bytes) {
    const toml::table root = toml::parse(bytes);
    std::vector<std::string_view> lines;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t end = bytes.find('\n', at);
        const std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
        // The line keeps its newline, so joining the unedited lines gives back the input.
        lines.push_back(bytes.substr(at, next - at));
        at = next;
    }
    std::map<std::size_t, Edit> edits;  // by 0-based line
    const auto lineOf = [](const toml::node& node) { return static_cast<std::size_t>(node.source().begin.line) - 1; };

    const toml::table* org = root["organisational"].as_table();
    const toml::array* variants = root["variant"].as_array();
    std::vector<const toml::table*> blocks;  // whose vat may go to the top
    if (org) blocks.push_back(org);
    if (variants)
        for (const toml::node& v : *variants)
            if (v.as_table()) blocks.push_back(v.as_table());

    // The file's VAT: its own, or the one most blocks state (the organisational one first).
    std::optional<std::string> vat;
    if (const std::string* own = VatText(root)) {
        vat = *own;
    } else {
        std::map<std::string, int> count;
        for (const toml::table* b : blocks)
            if (const std::string* v = VatText(*b)) ++count[*v];
        int most = 0;
        for (const toml::table* b : blocks) {
            const std::string* v = VatText(*b);
            // Only a strictly larger count replaces the choice, so on a tie the earlier block
            // wins: with 0.2 in the organisational block and one variant, and 0.22 in two
            // variants, 0.2 goes to the top.
            if (v && count[*v] > most) most = count[*v], vat = *v;
        }
        // Right below the title: above every table, whatever is added after grid_company.
        const toml::node* title = root.get("title");
        if (vat && title)
            edits[lineOf(*title)].insertAfter =
                "vat = " + BasicString(*vat) +
                "  # НДС: организационных мероприятий и каждого варианта, где не указан свой";
    }
    if (vat)
        for (const toml::table* b : blocks) {
            const toml::node* node = b->get("vat");
            // A factor left in its block does no harm, because the reader puts a block's own value
            // before the file's.
            const std::string* v = VatText(*b);
            // Only a line that holds the key alone goes.
            if (!v || *v != *vat || node->source().begin.line != node->source().end.line) continue;
            const std::string_view line = lines[lineOf(*node)];
            if (line.find_first_not_of(" \t") != line.find("vat")) continue;
            edits[lineOf(*node)].remove = true;
        }

    if (variants)
        for (const toml::node& v : *variants) {
            const toml::array* rows = v.as_table() ? (*v.as_table())["row"].as_array() : nullptr;
            if (!rows) continue;
            for (const toml::node& r : *rows) {
                const toml::table* row = r.as_table();
                const toml::node* report = row ? row->get("report") : nullptr;
                const toml::node* rate = row ? row->get("rate") : nullptr;
                if (!report || !rate || !report->as_string() || !rate->as_string()) continue;
                const std::string& text = report->as_string()->get();
                // A text already written with placeholders, or on several lines, stays as it is.
                if (text.find_first_of("{}") != std::string::npos) continue;
                const toml::source_region& at = report->source();
                if (at.begin.line != at.end.line) continue;
                const auto braced = ReportTemplate(text, rate->as_string()->get());
                if (!braced) continue;
                Edit& edit = edits[lineOf(*report)];
                const std::string_view line = lines[lineOf(*report)];
                // The parser's columns count characters, but the replacement works on bytes. The
                // span takes in the quotes, since BasicString writes its own.
                edit.from = ByteOf(line, at.begin.column);
                edit.to = ByteOf(line, at.end.column);
                edit.with = BasicString(*braced);
            }
        }

    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto edit = edits.find(i);
        if (edit == edits.end()) {
            out += lines[i];
            continue;
        }
        const Edit& e = edit->second;
        if (!e.remove) {
            std::string line(lines[i]);
            if (!e.with.empty()) line.replace(e.from, e.to - e.from, e.with);
            out += line;
        }
        if (!e.insertAfter.empty()) out += e.insertAfter + "\n";
    }
    return out;
}

}  // namespace tpcalc
