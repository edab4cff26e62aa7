/*
 * Gives the built-in rates an identity whose digest follows from their content. Measures, then
 * dialogs with their groups and rows, feed one running hash, so their order counts as much as
 * their values.
 */
#include "ui/reopen/TariffInForce.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "ui/Measures.h"
#include "ui/dialogs/DialogSpec.h"

namespace tpcalc {
namespace {

// FNV-1a over everything a charge depends on: a changed rate, text, basis or route changes it.
class Digest {
public:
    void Add(std::string_view bytes) {
        for (const char c : bytes) hash_ = (hash_ ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
        // The length closes each text: otherwise "ab", "c" and "a", "bc" would feed the same
        // bytes.
        Add(std::uint64_t{bytes.size()});
    }
    void Add(std::uint64_t value) {
        // Shifting takes the low byte first on any machine, so byte order does not affect the
        // digest.
        for (int i = 0; i < 8; ++i) hash_ = (hash_ ^ ((value >> (8 * i)) & 0xff)) * 0x100000001b3u;
    }
    std::string Hex() const {
        char text[17];
        // Sixteen digits with leading zeros, and the ending null, fill the 17 bytes exactly.
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash_));
        return text;
    }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325u;
};

std::string DigestOfBuiltInRates() {
    Digest d;
    for (const Measure& m : Measures()) {
        d.Add(m.itemText);
        d.Add(m.dialog().objectName);
        for (const int v : m.variants) d.Add(static_cast<std::uint64_t>(v));
    }
    for (const DialogSpec* dialog : DialogsInStartupOrder())
        for (const GroupSpec& group : dialog->groups) {
            d.Add(static_cast<std::uint64_t>(group.variant));
            // The exact bits are hashed, so even a change too small to show in printed text
            // counts.
            d.Add(std::bit_cast<std::uint64_t>(static_cast<double>(group.vatFactor)));
            for (const RateRow& row : group.rows) {
                d.Add(row.listText);
                d.Add(row.reportText);
                d.Add(static_cast<std::uint64_t>(row.basis));
                d.Add(std::bit_cast<std::uint64_t>(static_cast<double>(row.rate)));
            }
        }
    return d.Hex();
}

}  // namespace

// TODO(lead): the tariff's own identity once rates are data; until then the built-in rates.
SavedTariff TariffInForce() {
    // Built on the first call; later calls copy it without hashing again.
    static const SavedTariff identity{"Ставки платы за технологическое присоединение", "АО ТАЛМИР", "", "2026-01-01",
                                         "", DigestOfBuiltInRates()};
    return identity;
}

}  // namespace tpcalc
