/*
 * Checks the installed tariffs as a set, or compares two tariff files, and prints the result in
 * the command line's language. Both commands read through the same functions as the rest of the
 * program and turn the outcome into an exit status. Errors make it 1, while warnings and
 * differences found do not.
 */
#include "app/TariffCommands.h"

#include "app/StandardStreams.h"
#include "core/HiddenCharacters.h"
#include "core/Language.h"
#include "core/tariff/TariffCheck.h"
#include "ui/tariffs/TariffFiles.h"

namespace tpcalc {

int CheckInstalledTariffs() {
    const auto tariffs = LoadTariffs(Today())->ReadInFull();
    const Language language = CommandLineLanguage();
    int errors = 0, warnings = 0;
    for (const CheckLine& line : CheckInstalledSet(*tariffs)) {
        // A comparison adds 0 or 1, so lines of any other severity are printed but not counted.
        errors += line.severity == Severity::Error;
        warnings += line.severity == Severity::Warning;
        // Nothing from a file reaches the terminal raw.
        Out() << ShownSafely(CheckLineText(line, language)) << "\n";
    }
    const TariffStatus status = tariffs->Status();
    if (language == Language::Russian)
        Out() << "Новый расчет на " << tariffs->Today().Text() << ": " << ShownSafely(status.text) << "\n";
    else
        Out() << "A new calculation on " << tariffs->Today().Iso() << " takes '"
              << ShownSafely(tariffs->InForce().identity.title) << "'"
              << (status.warning ? ": its rates are NOT in force today; see the warnings above\n" : ", in force\n");
    Out() << Say("errors: ", "ошибок: ") << errors << Say(", warnings: ", ", предупреждений: ") << warnings << "\n";
    return errors > 0 ? 1 : 0;
}

int DiffTariffFiles(const std::string& oldFile, const std::string& newFile) {
    const TariffReading a = ReadTariffFile(oldFile, TariffOrigin::Installed);
    const TariffReading b = ReadTariffFile(newFile, TariffOrigin::Installed);
    bool good = true;
    // Both files are gone through before giving up, so one run shows the problems of the old file
    // and then of the new one.
    for (const TariffReading* r : {&a, &b})
        for (const TariffProblem& p : r->problems) {
            Err() << ShownSafely(CheckLineText(LineOf(p, Severity::Error), CommandLineLanguage())) << "\n";
            good = false;
        }
    // Has to come before the comparison, which dereferences both tariffs.
    if (!good) return 1;
    // The texts are the reader's, which refuses hidden characters; the table keeps its tabs.
    Out() << DiffTariffs(*a.tariff, *b.tariff, CommandLineLanguage());
    return Out().good() ? 0 : 1;
}

}  // namespace tpcalc
