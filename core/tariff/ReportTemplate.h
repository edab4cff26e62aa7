#pragma once
// A row's report text may write the row's rate as a placeholder, so that a changed rate
// changes its text with it: {rate} is the rate as written, {rate_km} its decimal text
// shifted three places (a rate per metre written per km), in roubles and kopecks as the
// texts write it; {{ and }} are braces. The shift is done on the digits, never through
// binary floating point. No Qt.
#include <optional>
#include <string>
#include <string_view>

namespace tpcalc {

// "371.32203" → "371322.03", "7001.5" → "7001500", "0.05" → "50".
std::string ShiftedThousand(std::string_view decimal);

// What {rate_km} writes: the shift with at least two decimals, "414.1325" → "414132.50".
std::string PerKmText(std::string_view rate);

struct ExpandedReport {
    std::string text;                 // with the placeholders filled in
    std::string problem;              // Russian; empty when the text is good
    std::string problemEnglish = {};  // the same for the command line
};

// The text with the placeholders filled in from `rate` (empty: the row has no rate).
ExpandedReport ExpandReport(std::string_view text, std::string_view rate);

// The text as a placeholder template that expands back to it byte for byte: where it
// states the rate per km or the rate once, as a number of its own; nothing otherwise.
std::optional<std::string> ReportTemplate(std::string_view text, std::string_view rate);

// The rate a literal report text states after "Ставка" when it is neither the row's
// rate nor its per-km shift (a comma counts as the point); nothing when it states none
// or the right one.
std::optional<std::string> StaleRate(std::string_view text, std::string_view rate);

}  // namespace tpcalc
