#pragma once
// What --check-tariff and --diff-tariff say: the slips a good file may hold against the
// tariff it follows, the installed set as the program sees it, and the changes between two
// files. Problems are errors, slips warnings; every line in the command line's language.
// No Qt.
#include <string>
#include <vector>

#include "core/Language.h"
#include "core/tariff/Tariffs.h"

namespace tpcalc {

enum class Severity {
    Error,    // the file or the set cannot be used as it is
    Warning,  // most likely a slip: worth a look
    Note,     // what the program sees: a file's state
};

struct CheckLine {
    std::string file;
    int line = 0;  // 0: the file as a whole
    int column = 0;
    Severity severity = Severity::Note;
    std::string russian, english;
};

// "FILE:LINE:COLUMN: предупреждение: …" ("warning: …" in English); a note without a keyword.
std::string CheckLineText(const CheckLine& line, Language language);

// A problem or a warning of the reader as a line.
CheckLine LineOf(const TariffProblem& problem, Severity severity);

// The slips of `reading` (a good file) against `previous` (last year's file, or the tariff
// in force): a rate more than 3 times or less than a third of the same row's; VAT factors
// of the organisational block and the variants that differ where the previous had them equal.
std::vector<CheckLine> CompareWithPrevious(const TariffReading& reading, const std::string& file,
                                           const Tariff& previous);

// The installed set as the program sees it on tariffs.Today(): every file's state, the
// shadowed and tied ones, what the folders hold and ignore, the gaps and overlaps between
// validities over the coming 400 days, a tariff that ends within 30 days with no successor.
std::vector<CheckLine> CheckInstalledSet(const Tariffs& tariffs);

// Every changed rate, VAT factor, text, date and decision field, per variant and row, with
// the ratio new/old for numbers: a table, tab-separated, with its header.
std::string DiffTariffs(const Tariff& old, const Tariff& now, Language language);

}  // namespace tpcalc
