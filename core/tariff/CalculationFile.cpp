/*
 * Turns a finished calculation into a JSON document and reads one back. SavedOf collects the
 * inputs and the amounts as text from a CalculationState, and WriteCalculation lays them out.
 * ReadCalculation checks the size, encoding, nesting, format and version before the single fields,
 * and stops at the first failure with a CalculationFileError. The field readers are handed the
 * path of the enclosing object, so the message can name the field in full. Amounts remain text in
 * both directions, which lets SameAmounts compare them as written.
 */
#include "core/tariff/CalculationFile.h"

#include <nlohmann/json.hpp>

#include "core/HiddenCharacters.h"
#include "core/NumberText.h"
#include "core/tariff/CalculationState.h"
#include "core/tariff/Tariff.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace tpcalc {
namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// The items of the main window's three groups, by their names in the document.
constexpr std::array<const char*, 2> kMethods{"per-kw", "standardized"};
constexpr std::array<const char*, 2> kVoltages{"0.4kV", "6-10kV"};
// A name's position is the item number kept in StepInputs: category 1 is written as "15-150kW",
// and Item turns that back into 1. Reordering the names would change what existing documents mean.
constexpr std::array<const char*, 3> kCategories{"up-to-15kW", "15-150kW", "over-150kW"};
// Paired by index with SavedCalculation::results on writing and on reading, so the order must
// match the one SavedOf fills.
constexpr std::array<const char*, 3> kResults{"organisational", "last_mile", "total"};

// Bounds that no real input comes near; they keep what a file makes us hold small.
constexpr std::size_t kMaxNumberText = 64;
// Counted in bytes, not letters: a Cyrillic letter takes two in UTF-8, so 256 of them fill the
// limit.
constexpr std::size_t kMaxText = 512;
constexpr std::uint64_t kMaxItem = 99;
constexpr std::uint64_t kMaxRow = 9999;
constexpr int kMaxDepth = 8;

// Being noreturn, it lets Item end without a return value after its search fails.
[[noreturn]] void Bad(const std::string& field) {
    throw CalculationFileError("в сохраненном расчете неверно поле «" + field + "»");
}

// Each open bracket costs the parser and the document's destruction a level: a file of a
// million of them is refused before it is parsed. The format nests three deep.
bool NestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Brackets inside a string do not nest. The character after a backslash is skipped, so
            // an escaped quote does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Eight open levels pass; the ninth bracket refuses the text.
            if (++depth > kMaxDepth) return true;
        } else if (c == ']' || c == '}') {
            // Stray closing brackets can take the depth below zero, which hides nothing: the
            // parser stops at the first of them.
            --depth;
        }
    }
    return false;
}

// The reference points into the document, which must outlive it. On a value that is no object,
// find gives end() too, so that also ends in Bad.
const Json& Field(const Json& object, const char* key, const std::string& path) {
    const auto it = object.find(key);
    if (it == object.end()) Bad(path + key);
    return *it;
}

const Json& Object(const Json& object, const char* key, const std::string& path) {
    const Json& value = Field(object, key, path);
    if (!value.is_object()) Bad(path + key);
    return value;
}

std::uint64_t Whole(const Json& object, const char* key, std::uint64_t max, const std::string& path) {
    const Json& value = Field(object, key, path);
    // The type is tested before the value is taken, so a wrong type ends in Bad and not in the
    // library's own exception. Negative numbers and fractions such as 3.0 are not unsigned and are
    // refused.
    if (!value.is_number_unsigned() || value.get<std::uint64_t>() > max) Bad(path + key);
    return value.get<std::uint64_t>();
}

std::string String(const Json& object, const char* key, std::size_t max, const std::string& path) {
    const Json& value = Field(object, key, path);
    if (!value.is_string()) Bad(path + key);
    const std::string& s = value.get_ref<const std::string&>();
    if (s.size() > max) Bad(path + key);
    // Shown later as plain text: nothing that could hide, cut or reorder a line.
    if (const auto hidden = FirstHiddenCharacter(s))
        throw CalculationFileError("в сохраненном расчете в поле «" + path + key + "» " + HiddenCharacterText(*hidden));
    return s;
}

// A number as a user could type it into an edit: digits, the separator, blanks, an
// exponent. Whether it converts is for the edit's reader to say.
std::string NumberText(const Json& object, const char* key, bool mayBeEmpty, const std::string& path) {
    std::string s = String(object, key, kMaxNumberText, path);
    // The point is the only separator let through: "1 500.5" passes and "12,5" does not. Only the
    // characters are checked, so "1e-" passes here as well.
    const bool typeable = std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '.' || c == ' ' || c == 'e' || c == 'E' || c == '+' || c == '-';
    });
    if (!typeable || (s.empty() && !mayBeEmpty)) Bad(path + key);
    return s;
}

// An amount as AmountToText writes it with '.' as the separator.
std::string AmountText(const Json& object, const char* key, const std::string& path) {
    std::string s = String(object, key, kMaxNumberText, path);
    // Narrower than NumberText: AmountToText writes "1.5E15" and "1E-5", so a plus, a blank or a
    // small e cannot come from it.
    const bool written = std::all_of(s.begin(), s.end(),
                                     [](char c) { return (c >= '0' && c <= '9') || c == '.' || c == 'E' || c == '-'; });
    if (!written || s.empty()) Bad(path + key);
    return s;
}

// Names are compared exactly, case included, and the index of the match is the result.
int Item(const Json& object, const char* key, std::span<const char* const> names, const std::string& path) {
    const std::string s = String(object, key, kMaxText, path);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (s == names[i]) return static_cast<int>(i);
    Bad(path + key);
}

// The caller must have made sure that s holds from + count characters; both date checks test the
// length first and rely on && to stop there. With count 2, min 1 and max 12, "09" gives 9 and
// passes, while "13" fails.
bool Digits(std::string_view s, std::size_t from, std::size_t count, int min, int max) {
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        value = value * 10 + (s[i] - '0');
    }
    return value >= min && value <= max;
}

// "ГГГГ-ММ-ДДTЧЧ:ММ:СС"; a day that no month has is left to the date's reader to refuse.
bool IsDateTime(std::string_view s) {
    return s.size() == 19 && s[4] == '-' && s[7] == '-' && s[10] == 'T' && s[13] == ':' && s[16] == ':' &&
           Digits(s, 0, 4, 2000, 9999) && Digits(s, 5, 2, 1, 12) && Digits(s, 8, 2, 1, 31) && Digits(s, 11, 2, 0, 23) &&
           Digits(s, 14, 2, 0, 59) && Digits(s, 17, 2, 0, 59);
}

// Shape and ranges only: "2024-02-31" passes. An empty text does not, so ReadSavedTariff tests for
// an open date before calling this.
bool IsDate(std::string_view s) {
    return s.size() == 10 && s[4] == '-' && s[7] == '-' && Digits(s, 0, 4, 1990, 9999) && Digits(s, 5, 2, 1, 12) &&
           Digits(s, 8, 2, 1, 31);
}

OrderedJson AmountsJson(const AmountTexts& a) { return {{"net", a.withoutVat}, {"vat", a.vat}, {"gross", a.withVat}}; }

// The values go in by position: without VAT, VAT, with VAT. The keys must stay those AmountsJson
// writes.
AmountTexts ReadAmounts(const Json& object, const std::string& path) {
    return {AmountText(object, "net", path), AmountText(object, "vat", path), AmountText(object, "gross", path)};
}

SavedTariff ReadSavedTariff(const Json& t) {
    const std::string path = "tariff.";
    SavedTariff tariff{String(t, "title", kMaxText, path),    String(t, "company", kMaxText, path),
                       String(t, "decision", kMaxText, path), String(t, "valid_from", kMaxText, path),
                       String(t, "valid_to", kMaxText, path), String(t, "digest", kMaxText, path)};
    if (!tariff.validFrom.empty() && !IsDate(tariff.validFrom)) Bad(path + "valid_from");
    if (!tariff.validTo.empty() && !IsDate(tariff.validTo)) Bad(path + "valid_to");
    const bool hex = std::all_of(tariff.digest.begin(), tariff.digest.end(),
                                 [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
    // all_of is true for an empty string, so emptiness is tested separately.
    if (tariff.digest.empty() || !hex) Bad(path + "digest");
    return tariff;
}

// As the sheet writes them: to the kopeck.
AmountTexts Texts(const Amounts& amounts) {
    // MoneyText uses the current decimal separator, but the document needs '.': AmountText would
    // refuse a comma on reading.
    return amounts.Map([](double amount) { return PortableNumber(MoneyText(amount)); });
}

// The comparison's record: a check box a condition, the social category (-1 none).
PreferentialChoice ReadComparison(const Json& c) {
    PreferentialChoice choice;
    const Json& confirmed = Field(c, "confirmed", "comparison.");
    if (!confirmed.is_array() || confirmed.size() > kMaxItem) Bad("comparison.confirmed");
    for (const Json& b : confirmed) {
        if (!b.is_boolean()) Bad("comparison.confirmed");
        choice.confirmed.push_back(b.get<bool>());
    }
    const Json& social = Field(c, "social", "comparison.");
    if (!social.is_number_integer() || social.get<std::int64_t>() < -1 ||
        social.get<std::int64_t>() > static_cast<std::int64_t>(kMaxItem))
        Bad("comparison.social");
    choice.social = static_cast<int>(social.get<std::int64_t>());
    return choice;
}

}  // namespace

SavedTariff SavedTariffOf(const Tariff& tariff) {
    const TariffIdentity& id = tariff.identity;
    // Without a name, number or date the decision is saved as an empty text, which the reader
    // accepts.
    const bool decided = !id.decision.name.empty() || !id.decision.number.empty() || id.decision.date;
    return {id.title,
            id.gridCompany,
            decided ? id.DecisionText() : std::string(),
            id.validFrom ? id.validFrom->Iso() : std::string(),
            id.validTo ? id.validTo->Iso() : std::string(),
            id.digest};
}

SavedCalculation SavedOf(const CalculationState& s, std::string madeAt, SavedTariff tariff) {
    SavedCalculation c;
    c.madeAt = std::move(madeAt);
    c.steps = s.Inputs;
    // One pass fills both lists, so they stay equal in length, as ReadCalculation demands. A
    // measure added with no row chosen is not in s.Measures and so does not reach the document.
    for (const AddedMeasure& m : s.Measures) {
        c.measures.push_back(m.input);
        c.measureAmounts.push_back(Texts(m.amounts));
    }
    c.tariff = std::move(tariff);
    c.results = {Texts(s.organisational), Texts(s.lastMile), Texts(s.total)};
    c.compared = s.Compared;
    return c;
}

bool SameAmounts(const SavedCalculation& a, const SavedCalculation& b) {
    // Inputs, tariff and date play no part. The comparison is of texts, so "5" and "5.0" would
    // differ; a different number of measures differs too.
    return a.measureAmounts == b.measureAmounts && a.results == b.results;
}

std::string WriteCalculation(const SavedCalculation& c) {
    // Made an array explicitly: a default value is null and would be written so when there are no
    // measures, and the reader accepts only an array.
    OrderedJson measures = OrderedJson::array();
    for (const MeasureInput& m : c.measures)
        measures.push_back({{"measure", m.measure}, {"variant", m.variant}, {"row", m.row}, {"length", m.length}});
    OrderedJson measureAmounts = OrderedJson::array();
    for (const AmountTexts& a : c.measureAmounts) measureAmounts.push_back(AmountsJson(a));
    OrderedJson amounts = {{"measures", measureAmounts}};
    for (std::size_t i = 0; i < kResults.size(); ++i) amounts[kResults[i]] = AmountsJson(c.results[i]);
    // at() throws std::out_of_range for an item number that has no name, so no document is written
    // with a wrong choice. The ordered type keeps the keys as listed here.
    OrderedJson document = {
        {"format", kCalculationFormat},
        {"version", kCalculationVersion},
        {"made_at", c.madeAt},
        {"steps",
         {{"method", kMethods.at(c.steps.method)},
          {"power", c.steps.power},
          {"voltage", kVoltages.at(c.steps.voltage)},
          {"category", kCategories.at(c.steps.category)}}},
        {"measures", measures},
        {"tariff",
         {{"title", c.tariff.title},
          {"company", c.tariff.company},
          {"decision", c.tariff.decision},
          {"valid_from", c.tariff.validFrom},
          {"valid_to", c.tariff.validTo},
          {"digest", c.tariff.digest}}},
        {"amounts", amounts},
    };
    // The key is left out when the comparison was not opened, and the reader then leaves compared
    // empty.
    if (c.compared) {
        OrderedJson confirmed = OrderedJson::array();
        for (bool b : c.compared->confirmed) confirmed.push_back(b);
        document["comparison"] = {{"confirmed", confirmed}, {"social", c.compared->social}};
    }
    // Older documents and those by rates in force have no such key.
    if (!c.tariffWarning.empty()) document["tariff_warning"] = c.tariffWarning;
    // dump throws on a string that is not valid UTF-8, so what is written meets the reader's
    // encoding check.
    return document.dump(2) + "\n";
}

SavedCalculation ReadCalculation(std::string_view text) {
    // The cheapest check comes first, so an oversized text is neither scanned nor parsed.
    if (text.size() > kCalculationMaxBytes) throw CalculationFileError("сохраненный расчет больше 1 МБ");
    if (const auto bad = FirstInvalidUtf8Byte(text))
        throw CalculationFileError("сохраненный расчет не в кодировке UTF-8: байт " + std::to_string(*bad + 1) +
                                   " не UTF-8");
    // Parsing is told not to throw and gives a discarded value on a syntax error. Text that nests
    // too deep gets the same value unparsed, so both end in one message.
    const Json document = NestsTooDeep(text) ? Json(Json::value_t::discarded) : Json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object())
        throw CalculationFileError("сохраненный расчет не читается: это не документ JSON");
    const auto format = document.find("format");
    if (format == document.end() || *format != kCalculationFormat)
        throw CalculationFileError("сохраненный расчет записан в неизвестном формате");
    const auto version = document.find("version");
    // The integer test is needed because the library compares numbers across types: a version of
    // 1.0 would equal 1.
    if (version == document.end() || !version->is_number_integer() || *version != kCalculationVersion)
        throw CalculationFileError("сохраненный расчет записан в другой версии формата, эта программа читает версию " +
                                   std::to_string(kCalculationVersion));

    SavedCalculation c;
    c.madeAt = String(document, "made_at", kMaxText, "");
    if (!IsDateTime(c.madeAt)) Bad("made_at");
    const Json& steps = Object(document, "steps", "");
    c.steps.method = Item(steps, "method", kMethods, "steps.");
    c.steps.power = NumberText(steps, "power", false, "steps.");
    c.steps.voltage = Item(steps, "voltage", kVoltages, "steps.");
    c.steps.category = Item(steps, "category", kCategories, "steps.");

    const Json& measures = Field(document, "measures", "");
    if (!measures.is_array()) Bad("measures");
    for (std::size_t i = 0; i < measures.size(); ++i) {
        const std::string path = "measures[" + std::to_string(i) + "].";
        const Json& m = measures[i];
        // The path ends in a dot for the fields below it; here the element itself is at fault, so
        // "measures[0]." is cut to "measures[0]".
        if (!m.is_object()) Bad(path.substr(0, path.size() - 1));
        c.measures.push_back({static_cast<int>(Whole(m, "measure", kMaxItem, path)),
                              static_cast<int>(Whole(m, "variant", 4, path)),
                              static_cast<int>(Whole(m, "row", kMaxRow, path)), NumberText(m, "length", true, path)});
        // Whole has only an upper bound, so zero is caught here and the variant lies between 1 and
        // 4.
        if (c.measures.back().variant < 1) Bad(path + "variant");
    }
    c.tariff = ReadSavedTariff(Object(document, "tariff", ""));
    // Optional, so its absence is no error and leaves the warning empty. The limit is 8 × 512 =
    // 4096 bytes.
    if (document.contains("tariff_warning")) c.tariffWarning = String(document, "tariff_warning", 8 * kMaxText, "");

    const Json& amounts = Object(document, "amounts", "");
    const Json& measureAmounts = Field(amounts, "measures", "amounts.");
    // Amounts belong to measures by index, so a list of another length is refused before any of it
    // is read.
    if (!measureAmounts.is_array() || measureAmounts.size() != c.measures.size()) Bad("amounts.measures");
    for (std::size_t i = 0; i < measureAmounts.size(); ++i) {
        const std::string path = "amounts.measures[" + std::to_string(i) + "]";
        if (!measureAmounts[i].is_object()) Bad(path);
        c.measureAmounts.push_back(ReadAmounts(measureAmounts[i], path + "."));
    }
    for (std::size_t i = 0; i < kResults.size(); ++i)
        c.results[i] =
            ReadAmounts(Object(amounts, kResults[i], "amounts."), std::string("amounts.") + kResults[i] + ".");
    // Checked only when present; without the key, compared stays empty, which differs from a
    // comparison with nothing confirmed.
    if (document.contains("comparison")) c.compared = ReadComparison(Object(document, "comparison", ""));
    return c;
}

}  // namespace tpcalc
