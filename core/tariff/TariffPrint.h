#pragma once
// A tariff file as --print-tariff writes it, the start of next year's: its comments and
// order kept; the VAT factor once at the top where variants share it and only the
// differing ones in their variants; a report text that states its row's rate written with
// the placeholder ({rate_km}, {rate}) wherever that reproduces the text byte for byte, so
// that a changed rate is one edit. No Qt.
#include <string>
#include <string_view>

namespace tpcalc {

// `bytes` is a file that reads without a problem.
std::string CompactTariffText(std::string_view bytes);

}  // namespace tpcalc
