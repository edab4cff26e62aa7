#include "core/tariff/TariffScan.h"

#include <unistd.h>

#include <array>

#include "core/RegularFile.h"

namespace tpcalc {
namespace {

constexpr std::size_t kHeadBytes = 4096;

// The letters of the head's keys: ASCII letters, digits and '_' (whatever else is left to
// the full read). A table: a hundred heads are scanned at start-up.
constexpr std::array<bool, 256> kKeyChars = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[c] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    return table;
}();

bool KeyChar(char c) { return kKeyChars[static_cast<unsigned char>(c)]; }

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

void SkipBlanks(std::string_view line, std::size_t& i) {
    while (i < line.size() && Blank(line[i])) ++i;
}

// Only blanks and a comment may follow a value.
bool RestIsEmpty(std::string_view line, std::size_t i) {
    SkipBlanks(line, i);
    return i == line.size() || line[i] == '#';
}

// The text of a basic string into `into`; false when it is none this scan reads.
bool BasicString(std::string_view line, std::size_t& i, std::string& into) {
    if (i >= line.size() || line[i] != '"') return false;
    // Without an escape, the text up to the closing quote as it stands, copied once.
    const std::size_t close = line.find('"', i + 1);
    if (close != std::string_view::npos && line.substr(i + 1, close - i - 1).find('\\') == std::string_view::npos) {
        into.assign(line.data() + i + 1, close - i - 1);
        i = close + 1;
        return true;
    }
    std::string text;
    // Taken a run of plain characters at a time.
    for (++i; i < line.size(); ++i) {
        std::size_t run = i;
        while (run < line.size() && line[run] != '"' && line[run] != '\\') ++run;
        text.append(line.substr(i, run - i));
        i = run;
        if (i == line.size()) break;
        if (line[i] == '"') {
            ++i;
            into = std::move(text);
            return true;
        }
        if (++i >= line.size() || (line[i] != '"' && line[i] != '\\')) return false;
        text.push_back(line[i]);
    }
    return false;
}

std::optional<Date> DateValue(std::string_view line, std::size_t& i) {
    const std::string_view d = line.substr(i, 10);
    if (d.size() != 10 || d[4] != '-' || d[7] != '-') return std::nullopt;
    const auto number = [&d](std::size_t from, std::size_t count) {
        int n = 0;
        for (std::size_t k = from; k < from + count; ++k) {
            if (d[k] < '0' || d[k] > '9') return -1;
            n = n * 10 + (d[k] - '0');
        }
        return n;
    };
    const Date date{number(0, 4), number(5, 2), number(8, 2)};
    if (date.year < 0 || date.month < 0 || date.day < 0 || !date.Valid()) return std::nullopt;
    i += 10;
    return date;
}

}  // namespace

std::optional<TariffIdentity> ScanTariffHead(std::string_view text, TariffOrigin origin) {
    TariffIdentity id;
    bool inDecision = false, ended = false;
    bool title = false, company = false, name = false, number = false;
    std::size_t at = 0;
    while (at < text.size() && !ended) {
        const std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) break;  // a line cut off: no end of the head in sight
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        std::size_t i = 0;
        SkipBlanks(line, i);
        if (RestIsEmpty(line, i)) continue;
        if (line[i] == '[') {
            if (line.substr(i, 10) == "[decision]" && !inDecision && RestIsEmpty(line, i + 10))
                inDecision = true;
            else
                ended = true;
            continue;
        }
        const std::size_t keyStart = i;
        while (i < line.size() && KeyChar(line[i])) ++i;
        const std::string_view key = line.substr(keyStart, i - keyStart);
        SkipBlanks(line, i);
        if (key.empty() || i >= line.size() || line[i] != '=') return std::nullopt;
        ++i;
        SkipBlanks(line, i);
        const auto textValue = [&](std::string& into, bool& seen) {
            return !seen && (seen = BasicString(line, i, into));
        };
        const auto date = [&](std::optional<Date>& into) {
            auto value = DateValue(line, i);
            if (!value || into) return false;
            into = value;
            return true;
        };
        bool read = false;
        if (!inDecision) {
            if (key == "title")
                read = textValue(id.title, title);
            else if (key == "grid_company")
                read = textValue(id.gridCompany, company);
            else if (key == "valid_from")
                read = date(id.validFrom);
            else if (key == "valid_to")
                read = date(id.validTo);
        } else {
            if (key == "name")
                read = textValue(id.decision.name, name);
            else if (key == "number")
                read = textValue(id.decision.number, number);
            else if (key == "date")
                read = date(id.decision.date);
        }
        if (!read || !RestIsEmpty(line, i)) return std::nullopt;
    }
    if (!ended || !title || (origin == TariffOrigin::Installed && !id.validFrom)) return std::nullopt;
    return id;
}

std::optional<TariffIdentity> ScanTariffFile(const std::string& path, TariffOrigin origin) {
    const OpenedFile file = OpenRegularFile(path);
    if (file.fd < 0) return std::nullopt;
    // On the stack: no allocation and no copy for each of a hundred files at start-up.
    char head[kHeadBytes];
    const long read = ReadInto(file.fd, head, sizeof head);
    close(file.fd);
    if (read < 0) return std::nullopt;
    return ScanTariffHead(std::string_view(head, static_cast<std::size_t>(read)), origin);
}

}  // namespace tpcalc
