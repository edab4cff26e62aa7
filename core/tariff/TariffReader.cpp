/*
 * Turns the bytes of a TOML tariff file into a Tariff, or into problems with their places, worded
 * in two languages. The bytes first pass checks of size, encoding and stray characters, each of
 * which ends the read when it fails. Once the values are being read, a bad one is noted and
 * reading goes on, so that one run can report several problems. Reader gathers problems, warnings
 * and places on its way from the root to the rows, and Finish hands over the tariff only when no
 * problem was noted.
 */
#include "core/tariff/TariffReader.h"

// Has to come before the include, and has the same value as in TariffPrint.cpp, so that the
// library is configured alike in both.
#define TOML_ENABLE_FORMATTERS 0
#include <toml++/toml.h>

#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

#include "core/ExtendedLiteral.h"
#include "core/HiddenCharacters.h"
#include "core/RegularFile.h"
#include "core/tariff/ChargeBounds.h"
#include "core/tariff/Counterparts.h"
#include "core/tariff/Measures.h"
#include "core/tariff/ReportTemplate.h"
#include "core/tariff/Sha256.h"
#include "core/tariff/TomlSlips.h"

namespace tpcalc {
namespace {

// Counted from 1. The default 1:1 also serves as the place of a problem that concerns the file as
// a whole.
struct Place {
    int line = 1;
    int column = 1;
};

Place PlaceOf(const toml::source_region& region) {
    if (region.begin.line == 0) return {};
    return {static_cast<int>(region.begin.line), static_cast<int>(region.begin.column)};
}

// The first byte that is not UTF-8, and its place (columns count characters); nothing when
// the text is UTF-8.
std::optional<Place> FirstInvalidUtf8(std::string_view text) {
    const std::optional<std::size_t> bad = FirstInvalidUtf8Byte(text);
    if (!bad) return std::nullopt;
    // Everything before it is UTF-8: a column is a byte that does not continue a character.
    Place place;
    // A bad byte right after the text a = Я is reported at column 6, although it is the seventh
    // byte, because Я takes two bytes and counts once.
    for (const char c : text.substr(0, *bad)) {
        if (c == '\n')
            place = {place.line + 1, 1};
        else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++place.column;
    }
    return place;
}

// The first character beyond ASCII outside a comment or a quoted text, and its place.
// TOML allows none there, and the parser must never see one: its whitespace test reaches
// an unreachable branch for most such characters (a Cyrillic word left unquoted, say).
std::optional<Place> FirstBareNonAscii(std::string_view text) {
    Place place;
    // Follows quotes, escapes and comments, just enough to tell whether a character stands inside
    // a text. A quote left open is not reported here; that is left to the parser.
    enum class In { Code, Comment, Basic, Literal, MultiBasic, MultiLiteral } in = In::Code;
    const auto at = [&](std::size_t i, std::string_view s) { return text.substr(i, s.size()) == s; };
    std::size_t i = 0;
    // The one place where the index moves, so that line and column stay in step with it. It stops
    // at the end of the text even when asked to go further, as for a backslash that is the last
    // byte.
    const auto step = [&](std::size_t n) {
        for (std::size_t end = i + n; i < end && i < text.size(); ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            if (c == '\n')
                place = {place.line + 1, 1};
            else if ((c & 0xC0) != 0x80)
                ++place.column;
        }
    };
    while (i < text.size()) {
        const char c = text[i];
        switch (in) {
            case In::Code:
                // Outside quotes and comments a character is met at its first byte, so the place
                // is still that character's own column.
                if (static_cast<unsigned char>(c) >= 0x80) return place;
                if (c == '#')
                    in = In::Comment;
                else if (at(i, "\"\"\"")) {
                    in = In::MultiBasic;
                    // Three quotes are tested before one; otherwise the opening of a multi-line
                    // text would read as an empty text followed by the start of another. All three
                    // are passed at once so that none of them is taken for a closing quote.
                    step(3);
                    continue;
                } else if (at(i, "'''")) {
                    in = In::MultiLiteral;
                    step(3);
                    continue;
                } else if (c == '"')
                    in = In::Basic;
                else if (c == '\'')
                    in = In::Literal;
                break;
            case In::Comment:
                if (c == '\n') in = In::Code;
                break;
            case In::Basic:
                if (c == '\\') {
                    // Passes the escaped character as well, so that an escaped quote does not end
                    // the text.
                    step(2);
                    continue;
                }
                // A one-line text cannot run past its line. Ending it at the newline keeps one
                // forgotten quote from turning the inside and the outside of quotes around for the
                // rest of the file.
                if (c == '"' || c == '\n') in = In::Code;
                break;
            case In::Literal:
                if (c == '\'' || c == '\n') in = In::Code;
                break;
            case In::MultiBasic:
                if (c == '\\') {
                    step(2);
                    continue;
                }
                // Up to two quotes of the text may precede the closing three.
                if (at(i, "\"\"\"")) {
                    in = In::Code;
                    while (i < text.size() && text[i] == '"') step(1);
                    // The loop has passed the whole run of quotes. Five in a row are two of the
                    // text and the closing three, and none is left over to open a new text.
                    continue;
                }
                break;
            case In::MultiLiteral:
                if (at(i, "'''")) {
                    in = In::Code;
                    while (i < text.size() && text[i] == '\'') step(1);
                    continue;
                }
                break;
        }
        step(1);
    }
    return std::nullopt;
}

// A decimal as a tariff writes it: digits, and a point with digits after it; no sign, no
// exponent, no spaces or separators.
bool PlainDecimal(std::string_view text) {
    // 371.32203, 5 and 0.20 pass; .5, 5., -5 and 1e3 do not, nor does an empty text.
    std::size_t i = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    if (i == 0) return false;
    if (i == text.size()) return true;
    if (text[i] != '.') return false;
    const std::size_t point = i++;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i == text.size() && i > point + 1;
}

// Meant for a text that has passed PlainDecimal. It looks at the digits and not at a parsed value,
// so a very small rate is not taken for zero through rounding.
bool AllZero(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == '0' || c == '.'; });
}

std::string Quoted(std::string_view text) { return "«" + std::string(text) + "»"; }

// A problem's text in both of the command line's languages; the windows show the Russian.
struct Words {
    // The two are put together in parallel by operator+, so a piece added to a message has to be
    // given in both languages.
    std::string ru, en;
};
Words operator+(Words a, const Words& b) { return {a.ru + b.ru, a.en + b.en}; }
// Text the same in both: a key list, a number, a quoted value.
Words Same(const std::string& text) { return {text, text}; }
Words Key(std::string_view key) { return {Quoted(key), "'" + std::string(key) + "'"}; }
Words InSection(const std::string& section) { return {" в разделе " + section, " in section " + section}; }
const Words kTop{" в начале файла", " at the top of the file"};

// The limit is taken from the code that converts the numbers, so the message stays right when the
// limit changes.
Words TooManyDigits(const char* key) {
    const std::string digits = std::to_string(extended_detail::kMaxDecimalDigits);
    return Key(key) + Words{": в числе больше " + digits + " значащих цифр: оно не читается точно",
                            ": the number has more than " + digits + " significant digits: it is not read exactly"};
}

// The character is named by its code and position instead of being quoted, since it may not show
// on the screen.
Words HiddenIn(const HiddenCharacter& hidden) {
    return {": в тексте " + HiddenCharacterText(hidden) +
                " — такие символы не видны или меняют порядок текста; уберите его",
            ": the text holds the control character " + CodeText(hidden.code) + " (character " +
                std::to_string(hidden.position) + "), invisible or reordering the text; remove it"};
}

// Reads one file. Findings gather in the members and Finish moves them out, so an object serves
// for a single call of Read. The origin decides what is demanded: an installed file needs
// valid_from and a decision, while the built-in one needs each variant the program knows and may
// have no others.
class Reader {
public:
    Reader(const std::string& file, TariffOrigin origin) : file_(file), origin_(origin) {}

    // knownDigest spares the hashing when the caller already has the digest. It must belong to
    // these same bytes, because it is stored without being compared with them; an empty one makes
    // the digest be computed here.
    TariffReading Read(std::string_view bytes, std::string_view knownDigest) {
        // A file of exactly the limit is read. ReadTariffFile fetches one byte more than the limit
        // so that this test can notice a larger one.
        if (bytes.size() > kMaxTariffBytes) {
            Problem({}, {"файл больше 1 МБ: такой файл не читается", "the file is larger than 1 MB: it is not read"});
            return Finish(std::nullopt);
        }
        if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
            Problem({}, {"в начале файла метка порядка байтов (BOM): сохраните файл в UTF-8 без BOM",
                         "the file starts with a byte order mark (BOM): save it as UTF-8 without a BOM"});
            return Finish(std::nullopt);
        }
        // Comes before the scan for stray characters and the parser, because the columns counted
        // there take the text to be UTF-8.
        if (const auto bad = FirstInvalidUtf8(bytes)) {
            Problem(*bad, {"текст не в кодировке UTF-8: файл надо сохранить в UTF-8",
                           "the text is not UTF-8: save the file as UTF-8"});
            return Finish(std::nullopt);
        }
        if (const auto bare = FirstBareNonAscii(bytes)) {
            Problem(*bare, {"буквы и знаки вне кавычек: текст пишется в кавычках, пояснение — после #",
                            "letters outside quotes: a text is written in quotes, a comment after #"});
            return Finish(std::nullopt);
        }
        toml::table root;
        try {
            root = toml::parse(bytes, std::string_view(file_));
        } catch (const toml::parse_error& error) {
            // The parser gives the place and a description in its own words; SlipAt gets both
            // together with the text and supplies the message in the two languages.
            const Place at = PlaceOf(error.source());
            const TomlSlip slip = SlipAt(bytes, at.line, std::string(error.description()));
            Problem(at, {slip.russian, slip.english});
            return Finish(std::nullopt);
        }
        Tariff tariff;
        try {
            // A tariff without a digest is not handed over: if the hash cannot be computed, the
            // file is refused even though it parsed.
            tariff.identity.digest = knownDigest.empty() ? Sha256Hex(bytes) : std::string(knownDigest);
        } catch (const HashLibraryError& error) {
            Problem({}, {error.what(), error.English()});
            return Finish(std::nullopt);
        }
        ReadRoot(root, tariff);
        return Finish(std::move(tariff));
    }

private:
    TariffReading Finish(std::optional<Tariff> tariff) {
        TariffReading reading;
        // Checks do not run in the order of the file, so the problems are sorted by place. The
        // sort is stable, so those at one place stay in the order they were found. Problems of the
        // whole file carry 1:1 and move to the front. Warnings are not sorted.
        std::stable_sort(problems_.begin(), problems_.end(), [](const TariffProblem& a, const TariffProblem& b) {
            return std::pair(a.line, a.column) < std::pair(b.line, b.column);
        });
        reading.problems = std::move(problems_);
        reading.warnings = std::move(warnings_);
        reading.places = std::move(places_);
        // With a problem noted, the tariff may be half filled and is dropped here. This is what
        // lets the methods below go on after a bad value without undoing anything. Warnings do not
        // hold the tariff back, and the places are handed over in both cases.
        if (reading.problems.empty()) reading.tariff = std::move(tariff);
        return reading;
    }

    void Problem(Place place, const Words& message) {
        // A key or a text quoted from the file is shown with its hidden characters named.
        problems_.push_back({file_, place.line, place.column, ShownSafely(message.ru), ShownSafely(message.en)});
    }

    // A key that is absent from the file gets no entry, and a lookup then falls back to the file
    // as a whole. The spelling of the keys is shared with CompareWithPrevious, so both have to
    // change together.
    void Mark(const std::string& key, const toml::node* node) {
        if (node) places_[key] = {PlaceOf(node->source()).line, PlaceOf(node->source()).column};
    }

    // Every key of `table` must be one of `known`.
    void OnlyKnownKeys(const toml::table& table, std::initializer_list<const char*> known, const Words& where) {
        // Catches a misspelled optional key, which would otherwise go unnoticed while its default
        // was used. The problem is placed at the key and not at its value.
        for (auto&& entry : table) {
            const toml::key& key = entry.first;
            if (std::none_of(known.begin(), known.end(), [&](const char* k) { return key.str() == k; })) {
                std::string list;
                for (const char* k : known) list += (list.empty() ? "" : ", ") + std::string(k);
                Problem(PlaceOf(key.source()), Words{"неизвестный ключ ", "unknown key "} + Key(key.str()) + where +
                                                   Words{"; допустимы: ", "; known keys: "} + Same(list));
            }
        }
    }

    // A required or optional text; nothing (after a problem, if required) when absent or bad.
    std::optional<std::string> Text(const toml::table& table, const char* key, bool required, const Words& where) {
        // The flag for a required key matters only when the key is absent. One that is present
        // with a wrong type, a hidden character or nothing but blanks is a problem either way.
        const toml::node* node = table.get(key);
        if (!node) {
            if (required) Problem(PlaceOf(table.source()), Words{"нет ключа ", "no key "} + Key(key) + where);
            return std::nullopt;
        }
        const auto* text = node->as_string();
        if (!text) {
            Problem(PlaceOf(node->source()),
                    Key(key) + Words{": нужен текст в кавычках", ": a text in quotes is needed"});
            return std::nullopt;
        }
        const std::string& value = text->get();
        if (const auto hidden = FirstHiddenCharacter(value)) {
            Problem(PlaceOf(node->source()), Key(key) + HiddenIn(*hidden));
            return std::nullopt;
        }
        if (value.find_first_not_of(" \t") == std::string::npos) {
            Problem(PlaceOf(node->source()), Key(key) + Words{": пустой текст", ": the text is empty"});
            return std::nullopt;
        }
        // Returned as written: blanks around the text are kept.
        return value;
    }

    std::optional<Date> DateOf(const toml::table& table, const char* key, bool required, const Words& where) {
        const toml::node* node = table.get(key);
        if (!node) {
            if (required) Problem(PlaceOf(table.source()), Words{"нет ключа ", "no key "} + Key(key) + where);
            return std::nullopt;
        }
        // TOML has separate types for a date and for a date with a time, so a value with a time
        // fails here just as a quoted one does.
        const auto* date = node->as_date();
        if (!date) {
            Problem(PlaceOf(node->source()),
                    Key(key) + Words{": нужна дата ГГГГ-ММ-ДД без кавычек и без времени, например 2027-01-01",
                                     ": a date YYYY-MM-DD is needed, without quotes and time, e.g. 2027-01-01"});
            return std::nullopt;
        }
        const Date d{date->get().year, date->get().month, date->get().day};
        if (!d.Valid()) {
            Problem(PlaceOf(node->source()),
                    Key(key) + Words{": такой даты нет в календаре", ": no such date in the calendar"});
            return std::nullopt;
        }
        return d;
    }

    const toml::table* Table(const toml::table& table, const char* key, bool required) {
        const toml::node* node = table.get(key);
        if (!node) {
            if (required)
                Problem(PlaceOf(table.source()), Words{"нет раздела [", "no section ["} + Same(key) + Same("]"));
            return nullptr;
        }
        // Null comes back both for an absent section and for a value that is not a table. The
        // second is a problem even for an optional section, so the caller can simply skip it.
        const auto* t = node->as_table();
        if (!t)
            Problem(PlaceOf(node->source()),
                    Key(key) + Words{": нужен раздел [", ": a section is needed: ["} + Same(key) + Same("]"));
        return t;
    }

    // A decimal string; `what` names it in problems. Checked to be plain, and positive unless
    // zero is allowed.
    std::optional<std::string> Decimal(const toml::table& table, const char* key, bool required, bool zeroAllowed,
                                       const Words& where, Place* place = nullptr) {
        const toml::node* node = table.get(key);
        if (!node) {
            if (required) Problem(PlaceOf(table.source()), Words{"нет ключа ", "no key "} + Key(key) + where);
            return std::nullopt;
        }
        // Filled as soon as the key exists, before the value is tested, so that the caller can
        // attach later findings to it. An absent key leaves the caller's place unchanged.
        if (place) *place = PlaceOf(node->source());
        // Quotes keep the digits as they were typed. An unquoted TOML fraction would arrive as a
        // double, already rounded, and the written text would be lost.
        const auto* text = node->as_string();
        if (!text) {
            Problem(PlaceOf(node->source()),
                    Key(key) + Words{": число пишется строкой в кавычках, например \"371.32203\"",
                                     ": a number is written as a quoted string, e.g. \"371.32203\""});
            return std::nullopt;
        }
        const std::string& value = text->get();
        if (!PlainDecimal(value)) {
            Problem(PlaceOf(node->source()),
                    Key(key) + Same(": ") + Key(value) +
                        Words{" — не десятичное число: нужны цифры и, если есть дробная часть, точка, без знака, "
                              "пробелов и показателя степени",
                              " is not a decimal number: digits are needed and, for a fraction, a point; no sign, "
                              "blanks or exponent"});
            return std::nullopt;
        }
        // A rate of 0 or 0.00 is refused here, while the VAT factor is read with zero allowed.
        if (!zeroAllowed && AllZero(value)) {
            Problem(PlaceOf(node->source()),
                    Key(key) + Words{": ставка должна быть больше нуля", ": the rate must be above zero"});
            return std::nullopt;
        }
        return value;
    }

    std::optional<Extended> ExactExtended(const std::string& text, Place place, const char* key) {
        try {
            // The text has already passed PlainDecimal, so a refusal at this point is reported as
            // too many digits and not as bad spelling.
            return NearestExtended(text);
        } catch (const std::invalid_argument&) {
            Problem(place, TooManyDigits(key));
            return std::nullopt;
        }
    }

    std::optional<double> NearestDouble(const std::string& text, Place place, const char* key) {
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // A value too small or too large for a double comes back from from_chars as an error. The
        // comparison with zero is written negated so that it would also refuse a value that is not
        // a number.
        if (error != std::errc() || end != text.data() + text.size() || !(value > 0) || value > 1e300) {
            Problem(place, Key(key) + Words{": число вне допустимых пределов", ": the number is out of range"});
            return std::nullopt;
        }
        // Each digit counts, leading and trailing zeros too, and the point is taken off first:
        // 0.50 counts as three.
        if (text.size() - (text.find('.') != std::string::npos ? 1 : 0) > extended_detail::kMaxDecimalDigits) {
            Problem(place, TooManyDigits(key));
            return std::nullopt;
        }
        return value;
    }

    // A VAT factor: a decimal below 1.
    std::optional<Extended> Vat(const toml::table& table, bool required, const Words& where, std::string* text) {
        // Decimal and ExactExtended do the reading, and the upper bound is added here: 0 and 0.2
        // pass, 1 and 20 do not. The caller's text is written only on success, so a value it held
        // before stays in place after a problem.
        Place place;
        const auto value = Decimal(table, "vat", required, true, where, &place);
        if (!value) return std::nullopt;
        const auto factor = ExactExtended(*value, place, "vat");
        if (!factor) return std::nullopt;
        if (!(*factor < Extended{1})) {
            Problem(place, {"\"vat\": коэффициент НДС должен быть меньше 1: 20 % пишется как \"0.2\"",
                            "\"vat\": the VAT factor must be below 1: 20 % is written \"0.2\""});
            return std::nullopt;
        }
        if (text) *text = *value;
        return factor;
    }

    // A block's own VAT factor, or the file's when it states none; one of them is required.
    std::optional<Extended> VatOrDefault(const toml::table& table, const Words& where, std::string* text) {
        // A key of the block's own is used even when its value is bad: the problem is noted and
        // the file's factor does not take its place.
        if (table.get("vat") || !defaultVat_) {
            if (!table.get("vat") && !defaultVat_) {
                Problem(PlaceOf(table.source()),
                        Words{"нет ключа «vat»", "no key 'vat'"} + where +
                            Words{" и нет «vat» в начале файла: НДС пишется, например, vat = \"0.2\"",
                                  " and no 'vat' at the top of the file: VAT is written e.g. vat = \"0.2\""});
                return std::nullopt;
            }
            return Vat(table, true, where, text);
        }
        // The text goes along with the factor, so a block that takes over the file's VAT compares
        // and prints like one that states it.
        if (text) *text = defaultVat_->second;
        return defaultVat_->first;
    }

    void ReadRoot(const toml::table& root, Tariff& t) {
        // The order of the steps below counts. The file's VAT comes before the blocks that may
        // take it over, the organisational block before the preferential rule that starts from its
        // factor, and the counterparts come last, when the variants have been read.
        OnlyKnownKeys(root,
                      {"title", "grid_company", "vat", "valid_from", "valid_to", "decision", "organisational",
                       "preferential", "variant"},
                      kTop);
        const bool installed = origin_ == TariffOrigin::Installed;
        const Words top = kTop;
        if (auto v = Text(root, "title", true, top)) t.identity.title = *v;
        if (auto v = Text(root, "grid_company", true, top)) t.identity.gridCompany = *v;
        // The file's VAT factor: of the organisational block and of every variant that
        // states none of its own, so that a change of VAT is one edit.
        if (root.get("vat")) {
            std::string text;
            if (auto vat = Vat(root, false, top, &text)) defaultVat_ = std::pair(*vat, text);
            Mark("vat", root.get("vat"));
        }
        // Asks whether the key is there and not whether the date was read, so a date that is
        // present but bad is reported once, by DateOf.
        if (installed && !root.get("valid_from"))
            Problem({}, {"нет ключа «valid_from»: с какого дня действует тариф, например valid_from = 2027-01-01",
                         "no key 'valid_from': the day the tariff takes effect, e.g. valid_from = 2027-01-01"});
        t.identity.validFrom = DateOf(root, "valid_from", false, top);
        t.identity.validTo = DateOf(root, "valid_to", false, top);
        if (t.identity.validTo && !root.get("valid_from"))
            Problem(PlaceOf(root.get("valid_to")->source()),
                    {"\"valid_to\" без \"valid_from\"", "\"valid_to\" without \"valid_from\""});
        // Equal dates are accepted; only an end before the start is refused. Both dates must have
        // been read, so a bad one does not cause a second problem here.
        if (t.identity.validFrom && t.identity.validTo && *t.identity.validTo < *t.identity.validFrom)
            Problem(PlaceOf(root.get("valid_to")->source()),
                    {"\"valid_to\" (" + t.identity.validTo->Text() + ") раньше \"valid_from\" (" +
                         t.identity.validFrom->Text() + ")",
                     "\"valid_to\" (" + t.identity.validTo->Iso() + ") is before \"valid_from\" (" +
                         t.identity.validFrom->Iso() + ")"});
        if (installed && !root.get("decision"))
            Problem({}, {"нет раздела [decision]: решение регулятора, по которому утверждены ставки "
                         "(name, number, date)",
                         "no section [decision]: the regulator's decision that approved the rates "
                         "(name, number, date)"});
        // Read whenever it is there, even in the built-in file; its absence is a problem for an
        // installed file only, which the test above covers. Once the section exists, all three
        // keys are required.
        if (const toml::table* decision = Table(root, "decision", false)) {
            const Words where = InSection("[decision]");
            OnlyKnownKeys(*decision, {"name", "number", "date"}, where);
            if (auto v = Text(*decision, "name", true, where)) t.identity.decision.name = *v;
            if (auto v = Text(*decision, "number", true, where)) t.identity.decision.number = *v;
            t.identity.decision.date = DateOf(*decision, "date", true, where);
        }
        if (const toml::table* org = Table(root, "organisational", true)) {
            const Words where = InSection("[organisational]");
            OnlyKnownKeys(*org, {"rate", "vat"}, where);
            // Keeps the place of the rate for the check at the end of this block, where rate and
            // VAT are judged together.
            Place place;
            if (auto text = Decimal(*org, "rate", true, false, where, &place)) {
                if (auto rate = NearestDouble(*text, place, "rate")) {
                    t.organisational.rate = *rate;
                    t.organisational.rateText = *text;
                }
            }
            if (auto vat = VatOrDefault(*org, where, &t.organisational.vatText)) t.organisational.vatFactor = *vat;
            Mark("organisational.rate", org->get("rate"));
            // A block without its own factor is marked at the file's vat, since that is the line
            // to edit.
            Mark("organisational.vat", org->get("vat") ? org->get("vat") : root.get("vat"));
            // Runs after the VAT was read, because UnchargeableRate takes the block as a whole. An
            // unread rate leaves its text empty and is skipped, as its problem is already noted.
            // An empty answer means that there is nothing against the rate.
            if (!t.organisational.rateText.empty()) {
                if (const std::string why = UnchargeableRate(t.organisational); !why.empty())
                    Problem(place, Words{"«rate»: " + why,
                                         "'rate': " + UnchargeableRate(t.organisational, Language::English)});
            }
        }
        if (const toml::table* pref = Table(root, "preferential", true)) {
            const Words where = InSection("[preferential]");
            OnlyKnownKeys(*pref,
                          {"text", "categories", "rate", "rate_includes_vat", "vat", "power_limit", "voltages",
                           "conditions", "social"},
                          where);
            if (auto v = Text(*pref, "text", true, where)) t.preferential.text = *v;
            ReadCategories(*pref, t.preferential);
            ReadPreferentialRule(*pref, t);
        }
        ReadVariants(root, t);
        CheckCounterparts(t);
    }

    // The rule's keys: all of them with "rate", none without it.
    void ReadPreferentialRule(const toml::table& pref, Tariff& t) {
        const Words where = InSection("[preferential]");
        // The rate is what makes a rule. Without it the notice has its text and categories alone,
        // and each other key of a rule that is present is reported, since it would have no effect.
        if (!pref.get("rate")) {
            for (const char* key : {"rate_includes_vat", "vat", "power_limit", "voltages", "conditions", "social"})
                if (const toml::node* node = pref.get(key))
                    Problem(PlaceOf(node->source()),
                            Key(key) + Words{" без «rate»: льготное правило задается ставкой",
                                             " without 'rate': a preferential rule is given by its rate"});
            return;
        }
        PreferentialRule rule;
        // Starts from the organisational factor, which is already settled whether it came from the
        // block or from the file. A vat in this section replaces value and text together further
        // down.
        rule.vatFactor = t.organisational.vatFactor;
        rule.vatText = t.organisational.vatText;
        Place place;
        if (auto text = Decimal(pref, "rate", true, false, where, &place))
            if (auto rate = ExactExtended(*text, place, "rate")) rule.rate = *rate, rule.rateText = *text;
        // There is no default for this key: leaving it out is a problem, placed at the section,
        // while a value of another type is reported where it stands.
        if (const toml::node* node = pref.get("rate_includes_vat"); !node || !node->as_boolean())
            Problem(node ? PlaceOf(node->source()) : PlaceOf(pref.source()),
                    Words{"«rate_includes_vat»: нужно true (ставка с НДС) или false (без НДС)",
                          "'rate_includes_vat': true (the rate includes VAT) or false (it does not) is needed"} +
                        where);
        else
            rule.includesVat = node->as_boolean()->get();
        if (pref.get("vat"))
            if (auto vat = Vat(pref, false, where, &rule.vatText)) rule.vatFactor = *vat;
        if (auto text = Decimal(pref, "power_limit", true, false, where, &place))
            if (auto limit = NearestDouble(*text, place, "power_limit"))
                rule.powerLimit = *limit, rule.powerLimitText = *text;
        // Voltage 1 sets index 0 and voltage 2 sets index 1. Numbers returns only values from 1 to
        // 2 here, so the index stays in range, and a repeated number sets the same flag again.
        for (int item : Numbers(pref, "voltages", 2,
                                {"«voltages»: напряжение — число 1 (0,4 кВ) или 2 (6-10 кВ)",
                                 "'voltages': a voltage is the number 1 (0.4 kV) or 2 (6-10 kV)"}))
            rule.voltages[static_cast<std::size_t>(item - 1)] = true;
        rule.conditions = Texts(pref, "conditions", where);
        if (const toml::node* node = pref.get("social")) {
            const auto* list = node->as_array();
            // Once this test is passed each item is a table, which is why the loop below
            // dereferences as_table() without a check.
            if (!list || !list->is_array_of_tables()) {
                Problem(PlaceOf(node->source()),
                        {"«social»: категории пишутся разделами [[preferential.social]]",
                         "'social': categories are written as [[preferential.social]] sections"});
            } else {
                const Words inSocial = InSection("[[preferential.social]]");
                for (const toml::node& item : *list) {
                    const toml::table& table = *item.as_table();
                    OnlyKnownKeys(table, {"text", "rate"}, inSocial);
                    SocialCategory category;
                    if (auto v = Text(table, "text", true, inSocial)) category.text = *v;
                    if (auto text = Decimal(table, "rate", true, false, inSocial, &place))
                        if (auto rate = ExactExtended(*text, place, "rate"))
                            category.rate = *rate, category.rateText = *text;
                    // Added even when a field could not be read; the problem already noted keeps
                    // the incomplete entry from reaching a caller.
                    rule.social.push_back(std::move(category));
                }
            }
        }
        t.preferential.rule = std::move(rule);
    }

    // A required list of whole numbers 1..max.
    std::vector<int> Numbers(const toml::table& table, const char* key, int max, const Words& message) {
        std::vector<int> numbers;
        const toml::node* node = table.get(key);
        const auto* list = node ? node->as_array() : nullptr;
        // An empty list is refused like an absent one. ReadCategories differs in this: it accepts
        // an empty list and leaves its flags unset.
        if (!list || list->empty()) {
            Problem(node ? PlaceOf(node->source()) : PlaceOf(table.source()), message);
            return numbers;
        }
        for (const toml::node& item : *list) {
            const auto* number = item.as_integer();
            // The range is tested on the full 64-bit value, before the cast to int could shorten
            // it. A bad item is left out and the others are still checked.
            if (!number || number->get() < 1 || number->get() > max)
                Problem(PlaceOf(item.source()), message);
            else
                numbers.push_back(static_cast<int>(number->get()));
        }
        return numbers;
    }

    // An optional list of texts in quotes.
    std::vector<std::string> Texts(const toml::table& table, const char* key, const Words& where) {
        std::vector<std::string> texts;
        const toml::node* node = table.get(key);
        // Absence is no problem and gives the same result as an empty list.
        if (!node) return texts;
        const auto* list = node->as_array();
        if (!list) {
            Problem(
                PlaceOf(node->source()),
                Key(key) + Words{": нужен список текстов в кавычках", ": a list of quoted texts is needed"} + where);
            return texts;
        }
        for (const toml::node& item : *list) {
            const auto* text = item.as_string();
            if (!text || text->get().find_first_not_of(" \t") == std::string::npos)
                Problem(PlaceOf(item.source()), Key(key) + Words{": нужен непустой текст в кавычках",
                                                                 ": a text in quotes, not empty, is needed"});
            else
                texts.push_back(text->get());
        }
        return texts;
    }

    // Each standardized row's counterpart names a per-kW row at every voltage and power
    // category its measure may be charged at.
    void CheckCounterparts(const Tariff& t) {
        // Searches the variants of the finished tariff, so it must run after ReadVariants. One
        // miss is enough: a text gets a single problem however many combinations of voltage and
        // category lack its row.
        for (const auto& [text, place] : counterparts_)
            for (int voltage = 0; voltage < 2; ++voltage)
                for (int category : {0, 2})
                    if (!PerKwCounterpart(t, text, voltage, category)) {
                        Problem(place,
                                Words{"«per_kw»: ", "'per_kw': "} + Key(text) +
                                    Words{" — нет такой строки в списках окон ставок за единицу мощности "
                                          "(Form7, Form9, Form11)",
                                          " is no row of the lists of the per-kW windows (Form7, Form9, Form11)"});
                        // The break leaves only the inner loop; this value makes the outer one end
                        // too.
                        voltage = 2;
                        break;
                    }
    }

    void ReadCategories(const toml::table& pref, PreferentialNotice& notice) {
        const toml::node* node = pref.get("categories");
        if (!node) {
            Problem(PlaceOf(pref.source()), {"нет ключа «categories» в разделе [preferential]",
                                             "no key 'categories' in section [preferential]"});
            return;
        }
        const auto* list = node->as_array();
        if (!list) {
            Problem(PlaceOf(node->source()), {"«categories»: нужен список категорий, например [1]",
                                              "'categories': a list of categories is needed, e.g. [1]"});
            return;
        }
        for (const toml::node& item : *list) {
            const auto* number = item.as_integer();
            if (!number || number->get() < 1 || number->get() > 3) {
                Problem(PlaceOf(item.source()),
                        {"«categories»: категория — число 1 (до 15 кВт), 2 (свыше 15 до 150 кВт) или 3 (более 150 кВт)",
                         "'categories': a category is the number 1 (up to 15 kW), 2 (over 15 up to 150 kW) or 3 "
                         "(over 150 kW)"});
                continue;
            }
            // Categories 1 to 3 become indexes 0 to 2; the range test above keeps the index inside
            // the array.
            notice.shows[static_cast<std::size_t>(number->get() - 1)] = true;
        }
    }

    void ReadVariants(const toml::table& root, Tariff& t) {
        const toml::node* node = root.get("variant");
        const auto* list = node ? node->as_array() : nullptr;
        // A file without the key is not stopped here. It goes on to the loop over the program's
        // variants, which reports each one as missing.
        if (node && (!list || !list->is_array_of_tables())) {
            Problem(PlaceOf(node->source()), {"«variant»: варианты пишутся разделами [[variant]]",
                                              "'variant': variants are written as [[variant]] sections"});
            return;
        }
        Place first;
        // A missing variant has no place of its own, so it is reported at the first [[variant]],
        // or at 1:1 when the file has none.
        if (list && !list->empty()) first = PlaceOf((*list)[0].source());
        // The variants by the program's order; where each was written.
        std::map<std::pair<std::string, int>, std::pair<MeasureVariant, Place>> found;
        if (list) {
            for (const toml::node& item : *list) ReadVariant(*item.as_table(), found);
        }
        // The tariff gets its variants in the program's order, whatever their order in the file.
        for (const ProgramVariant& v : ProgramVariants()) {
            auto it = found.find({v.dialog, v.variant});
            if (it == found.end()) {
                // A release that adds a variant leaves every installed file good: the measure
                // is not offered by that tariff. The program's own file has every one.
                const std::string what = "dialog = \"" + std::string(v.dialog) +
                                         "\", variant = " + std::to_string(v.variant) + " (" + v.about + ")";
                if (origin_ == TariffOrigin::Builtin)
                    Problem(first, Words{"нет варианта ", "no variant "} + Same(what));
                else
                    warnings_.push_back({file_, first.line, first.column,
                                         "нет варианта " + what + ": по этому тарифу мероприятие недоступно",
                                         "no variant " + what + ": the measure is not offered by this tariff"});
                continue;
            }
            t.variants.push_back(std::move(it->second.first));
        }
    }

    // The variant reaches the map only when its dialog and number could be read, the program knows
    // the pair and it was not given before. Unknown keys and the VAT are examined ahead of these
    // exits, so their problems appear in the same run.
    void ReadVariant(const toml::table& table,
                     std::map<std::pair<std::string, int>, std::pair<MeasureVariant, Place>>& found) {
        const Place at = PlaceOf(table.source());
        const Words where = InSection("[[variant]]");
        OnlyKnownKeys(table, {"dialog", "variant", "vat", "per_kw", "row"}, where);
        MeasureVariant v;
        const auto dialog = Text(table, "dialog", true, where);
        const toml::node* number = table.get("variant");
        if (!number)
            Problem(at, Words{"нет ключа «variant»", "no key 'variant'"} + where);
        else if (!number->as_integer())
            Problem(PlaceOf(number->source()), {"«variant»: нужно целое число без кавычек, например 1",
                                                "'variant': a whole number without quotes is needed, e.g. 1"});
        if (const auto vat = VatOrDefault(table, where, &v.vatText)) v.vatFactor = *vat;
        if (!dialog || !number || !number->as_integer()) return;
        v.dialog = *dialog;
        v.variant = static_cast<int>(number->as_integer()->get());
        const auto& known = ProgramVariants();
        if (std::none_of(known.begin(), known.end(),
                         [&](const ProgramVariant& p) { return v.dialog == p.dialog && v.variant == p.variant; })) {
            // One of a later release: reported, not read.
            const std::string what = Quoted(v.dialog) + " с вариантом " + std::to_string(v.variant);
            if (origin_ == TariffOrigin::Builtin)
                Problem(at, {"лишний вариант: в программе нет окна " + what,
                             "variant too many: the program has no window '" + v.dialog + "' with variant " +
                                 std::to_string(v.variant)});
            else
                warnings_.push_back({file_, at.line, at.column,
                                     "вариант не читается: в этой версии программы нет окна " + what,
                                     "variant not read: this version of the program has no window '" + v.dialog +
                                         "' with variant " + std::to_string(v.variant)});
            return;
        }
        // A repeat is refused and not merged: the first one stays, and the message names its line
        // so that the two can be compared.
        if (auto it = found.find({v.dialog, v.variant}); it != found.end()) {
            const std::string variant = "dialog = \"" + v.dialog + "\", variant = " + std::to_string(v.variant);
            const std::string line = std::to_string(it->second.second.line);
            Problem(at, {"вариант " + variant + " уже описан в строке " + line,
                         "variant " + variant + " is already given on line " + line});
            return;
        }
        // The start of this variant's place keys, for example Form7.1. with its final point for
        // dialog Form7 and variant 1.
        const std::string marked = v.dialog + "." + std::to_string(v.variant) + ".";
        Mark(marked + "vat", table.get("vat"));
        const toml::node* rowsNode = table.get("row");
        const auto* rows = rowsNode ? rowsNode->as_array() : nullptr;
        if (rowsNode && (!rows || !rows->is_array_of_tables())) {
            Problem(PlaceOf(rowsNode->source()), {"«row»: строки пишутся разделами [[variant.row]]",
                                                  "'row': rows are written as [[variant.row]] sections"});
        } else if (!rows || rows->empty()) {
            Problem(at, {"в варианте нет ни одной строки [[variant.row]]", "the variant has no [[variant.row]] row"});
        } else {
            const auto perKw = Counterpart(table, where);
            for (const toml::node& item : *rows) {
                // Marked before ReadRow, while the number of rows read so far is still the index
                // of this one: row0 for the first. ReadRow adds one row on each call, even a
                // faulty one, which keeps the keys and the rows in step.
                Mark(marked + "row" + std::to_string(v.rows.size()) + ".rate", item.as_table()->get("rate"));
                Mark(marked + "row" + std::to_string(v.rows.size()) + ".report", item.as_table()->get("report"));
                ReadRow(*item.as_table(), v, perKw);
            }
        }
        // Built before the variant is moved into the pair, because the move may take the dialog
        // name with it.
        auto key = std::pair(v.dialog, v.variant);
        found.emplace(std::move(key), std::pair(std::move(v), at));
    }

    // A standardized row's per-kW counterpart: its own, or its variant's; checked once
    // every variant is read.
    std::optional<std::string> Counterpart(const toml::table& table, const Words& where) {
        auto text = Text(table, "per_kw", false, where);
        // emplace does not overwrite, so a text shared by many rows is checked once and reported
        // where it was first read.
        if (text) counterparts_.emplace(*text, PlaceOf(table.get("per_kw")->source()));
        return text;
    }

    void ReadRow(const toml::table& table, MeasureVariant& v, const std::optional<std::string>& variantPerKw) {
        const Words where = InSection("[[variant.row]]");
        OnlyKnownKeys(table, {"list", "rate", "basis", "report", "vat", "per_kw"}, where);
        RateRow row{};
        // The row's own counterpart goes before the variant's, which was read earlier and is
        // handed in for the rows that state none.
        if (auto own = Counterpart(table, where))
            row.perKw = *own;
        else if (variantPerKw)
            row.perKw = *variantPerKw;
        if (auto text = Text(table, "list", true, where)) row.listText = *text;
        bool basisRead = false;
        if (auto basis = Text(table, "basis", true, where)) {
            // A new basis has to be added here, in BasisName and in the list of names in the
            // message below. One missing from this array is refused as unknown.
            static constexpr Basis kAll[] = {Basis::PerMetre, Basis::CablePerMetre, Basis::PerKw, Basis::Fixed,
                                             Basis::NoRate};
            const auto it =
                std::find_if(std::begin(kAll), std::end(kAll), [&](Basis b) { return *basis == BasisName(b); });
            if (it == std::end(kAll)) {
                Problem(PlaceOf(table.get("basis")->source()),
                        Words{"«basis»: неизвестная основа ", "'basis': unknown basis "} + Key(*basis) +
                            Words{"; допустимы: ", "; known: "} +
                            Same("per_metre, cable_per_metre, per_kw, lump_sum, no_rate"));
            } else {
                row.basis = *it;
                basisRead = true;
            }
        }
        // A basis that could not be read does not count as no_rate, so the rate and the report
        // text are then still demanded.
        const bool noRate = basisRead && row.basis == Basis::NoRate;
        if (noRate) {
            if (const toml::node* rate = table.get("rate"))
                Problem(PlaceOf(rate->source()), {"у строки без ставки (basis = \"no_rate\") не пишется «rate»",
                                                  "a row without a rate (basis = \"no_rate\") takes no 'rate'"});
        }
        Place place;
        bool rateRead = false;
        if (!noRate) {
            if (auto text = Decimal(table, "rate", true, false, where, &place)) {
                row.rateText = *text;
                // A lump sum is rounded to a double and then widened, while other rates are
                // rounded straight to Extended. The same digits can therefore differ in the last
                // bits between the two.
                if (basisRead && row.basis == Basis::Fixed) {
                    if (auto value = NearestDouble(*text, place, "rate")) row.rate = Extended{*value}, rateRead = true;
                } else if (auto value = ExactExtended(*text, place, "rate")) {
                    row.rate = *value;
                    rateRead = true;
                }
            }
        }
        // A row without a rate may leave the report text out; for other rows it is required.
        if (auto text = Text(table, "report", !noRate, where)) {
            // The rate text has to be read by now, as the expansion works with its digits. It is
            // empty for a row without a rate and for one whose rate was refused.
            ExpandedReport report = ExpandReport(*text, row.rateText);
            const Place at = PlaceOf(table.get("report")->source());
            if (!report.problem.empty())
                Problem(at, Words{"«report»: " + report.problem, "'report': " + report.problemEnglish});
            // A literal text is the administrator's to keep right: one that names another
            // rate was most likely left as it was when the rate changed.
            if (text->find('{') == std::string::npos && !row.rateText.empty())
                if (const auto stated = StaleRate(*text, row.rateText))
                    warnings_.push_back({file_, at.line, at.column,
                                         "текст отчета называет ставку " + *stated + ", а ставка строки — " +
                                             row.rateText + " (за км " + PerKmText(row.rateText) +
                                             "): исправьте текст или напишите в нем {rate_km} или {rate}",
                                         "the report text states the rate " + *stated + " but the row's rate is " +
                                             row.rateText + " (per km " + PerKmText(row.rateText) +
                                             "): correct the text or write {rate_km} or {rate} in it"});
            row.reportText = std::move(report.text);
        }
        // Only a factor that the row states itself is stored. Otherwise the field stays empty and
        // the variant's factor applies, as in the check below.
        if (table.get("vat")) {
            if (auto vat = Vat(table, false, where, nullptr)) row.vatFactor = *vat;
        }
        // Judged only when both the rate and the basis were read, with the VAT that holds for this
        // row: its own, or else the variant's. A value refused earlier thus does not bring a
        // second problem.
        if (rateRead && basisRead) {
            const Extended vat = row.vatFactor.value_or(v.vatFactor);
            if (const std::string why = UnchargeableRate(row, vat); !why.empty())
                Problem(place, Words{"«rate»: " + why, "'rate': " + UnchargeableRate(row, vat, Language::English)});
        }
        v.rows.push_back(std::move(row));
    }

    std::string file_;
    TariffOrigin origin_;
    // The factor with its text as written. It stays empty when the file has no vat at the top or
    // when that one was refused.
    std::optional<std::pair<Extended, std::string>> defaultVat_;  // the file's own
    std::vector<TariffProblem> warnings_;
    // Filled by Mark under keys such as organisational.rate, so that later checks of a good file
    // can still point to a line.
    TariffPlaces places_;
    std::vector<TariffProblem> problems_;
    std::map<std::string, Place> counterparts_;  // every per_kw text, where first written
};

}  // namespace

// The line is passed through ShownSafely as a whole because the file name is stored as given; only
// the messages were treated when the problem was noted.
std::string TariffProblem::Text() const {
    return ShownSafely(file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message);
}

// These names belong to the file format: ReadRow recognises a basis by comparing with them, so a
// changed name makes existing files unreadable. DiffTariffs prints them too. The empty string is
// reached only for a value outside the enumeration.
const char* BasisName(Basis basis) {
    switch (basis) {
        case Basis::PerMetre:
            return "per_metre";
        case Basis::PerKw:
            return "per_kw";
        case Basis::Fixed:
            return "lump_sum";
        case Basis::CablePerMetre:
            return "cable_per_metre";
        case Basis::NoRate:
            return "no_rate";
    }
    return "";
}

// Makes a new Reader for each call, since one is emptied by its read.
TariffReading ReadTariff(std::string_view bytes, const std::string& file, TariffOrigin origin,
                         std::string_view knownDigest) {
    return Reader(file, origin).Read(bytes, knownDigest);
}

TariffReading ReadTariffFile(const std::string& path, TariffOrigin origin) {
    // A file that cannot be opened or read gives the same kind of result as one with bad content:
    // a reading without a tariff and with one problem, at 1:1. Callers need no separate way of
    // handling it.
    const auto refused = [&](std::string message, std::string english) {
        TariffReading reading;
        reading.problems.push_back({path, 1, 1, std::move(message), std::move(english)});
        return reading;
    };
    const OpenedFile file = OpenRegularFile(path);
    if (!file.special.empty())
        return refused(NotRegularText(file.special) + " — тариф читается только из обычного файла",
                       NotRegularEnglish(file.special) + ": a tariff is read from a regular file only");
    if (file.fd < 0)
        return refused(std::string("файл не открывается: ") + std::strerror(file.error),
                       std::string("the file does not open: ") + std::strerror(file.error));
    // One byte more than allowed tells a file that is too large.
    std::string bytes;
    const bool read = ReadUpTo(file.fd, kMaxTariffBytes + 1, bytes);
    // Closed before the outcome is looked at, so that a failed read does not leave the descriptor
    // open.
    close(file.fd);
    if (!read) return refused("файл не читается", "the file cannot be read");
    // No digest is given, so it is computed from the very bytes that were read.
    return ReadTariff(bytes, path, origin);
}

}  // namespace tpcalc
