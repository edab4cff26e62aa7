/*
 * Turns the command line into either an exit status or what the windows need to start. The
 * arguments are first read in one pass into flags, file names and option values; a mistake found
 * there ends the pass at once with status 2. Only then is one action carried out, chosen in a
 * fixed order whatever order the options were typed in. The commands print through Out and Err and
 * return their status, which travels back in CommandLine::exit. With no command given, exit stays
 * empty and the loaded tariffs go to the caller, with the file to open if one was named.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/StandardStreams.h"
#include "app/TariffCommands.h"
#include "core/HiddenCharacters.h"
#include "core/Language.h"
#include "core/tariff/ChargeBounds.h"
#include "core/tariff/TariffCheck.h"
#include "core/tariff/TariffPrint.h"
#include "core/tariff/TariffReader.h"
#include "ui/desktop/Version.h"
#include "ui/tariffs/TariffFiles.h"

#ifndef TPCALC_VERSION
// Must stay a string literal: the version output joins it to its neighbours by literal
// concatenation, which a number or a variable would break.
#define TPCALC_VERSION "unknown"
#endif

namespace tpcalc {
namespace {

const char* T(const char* en, const char* ru) { return Say(en, ru); }

// The whole text is written twice, once per language, and one of the two is printed. A new option,
// or a changed exit status, has to be entered in both.
void PrintHelp() {
    Out() << T(
        "Usage: tpcalc [OPTION]... [FILE.pdf]\n"
        "       tpcalc --check-tariff [--against LAST.toml] [FILE...]\n"
        "       tpcalc --diff-tariff OLD.toml NEW.toml\n"
        "The calculator of grid connection charges (технологическое присоединение).\n"
        "FILE.pdf, a calculation sheet the program saved, opens as \"Открыть расчет\" opens it.\n"
        "\n"
        "  --tariff FILE        start with the tariff in FILE (\"builtin\": the rates built\n"
        "                       into the program) instead of the one in force today\n"
        "  --print-tariff       write the tariff in force today as TOML to standard output,\n"
        "                       the start of next year's file: VAT once at the top, report\n"
        "                       texts with {rate} (the rate) and {rate_km} (per km)\n"
        "  --check-tariff FILE...\n"
        "                       check tariff files as the program reads them; print per file\n"
        "                       its title, validity and count of rows, then each slip as\n"
        "                       FILE:LINE:COLUMN: warning: ... (a report text stating another\n"
        "                       rate, a rate over 3 times or under a third of the tariff in\n"
        "                       force, VAT changed in one place), or each problem as\n"
        "                       FILE:LINE:COLUMN: error: ...\n"
        "  --against LAST.toml  with --check-tariff: compare with LAST.toml instead\n"
        "  --check-tariff       with no file: check the installed set as the program sees it\n"
        "                       (states, shadowed files, ties, ignored files and folders,\n"
        "                       gaps and overlaps over 400 days)\n"
        "  --diff-tariff OLD NEW\n"
        "                       print every changed rate, VAT, text, date and decision field\n"
        "                       with the ratio new/old, as a tab-separated table\n"
        "  --help               display this help and exit\n"
        "  --version            output version information and exit\n"
        "\n"
        "Installed tariffs are the files tpcalc/tariffs/*.toml in the data folders:\n"
        "~/.local/share (one user), then /usr/local/share and /usr/share (every desk),\n"
        "or as XDG_DATA_HOME and XDG_DATA_DIRS name them; a file shadows one of the same\n"
        "name in a later folder. The one in force today is used (the latest valid_from\n"
        "wins); when none is, the one in force most recently, and the built-in rates only\n"
        "when none ever was, with a warning in the window and on the sheet.\n"
        "\n"
        "Exit status: 0 if OK (warnings included); 1 if a tariff file has errors;\n"
        "2 for a wrong command line.\n",
        "Использование: tpcalc [ПАРАМЕТР]... [ФАЙЛ.pdf]\n"
        "               tpcalc --check-tariff [--against ПРОШЛЫЙ.toml] [ФАЙЛ...]\n"
        "               tpcalc --diff-tariff СТАРЫЙ.toml НОВЫЙ.toml\n"
        "Калькулятор платы за технологическое присоединение.\n"
        "ФАЙЛ.pdf — расчетный лист, сохраненный программой: открывается, как «Открыть расчет».\n"
        "\n"
        "  --tariff ФАЙЛ        начать расчет с тарифом из ФАЙЛА («builtin» — со ставками,\n"
        "                       встроенными в программу), а не с тарифом, действующим сегодня\n"
        "  --print-tariff       вывести действующий сегодня тариф в формате TOML — начало\n"
        "                       файла на следующий год: НДС один раз в начале, в текстах\n"
        "                       отчета {rate} (ставка) и {rate_km} (за км)\n"
        "  --check-tariff ФАЙЛ...\n"
        "                       проверить файлы тарифов так, как их читает программа; для\n"
        "                       каждого вывести название, срок действия и число строк, затем\n"
        "                       каждую описку: ФАЙЛ:СТРОКА:ПОЗИЦИЯ: предупреждение: ... (текст\n"
        "                       отчета с другой ставкой, ставка больше чем втрое или меньше\n"
        "                       трети действующей, НДС изменен в одном месте) или каждую\n"
        "                       ошибку: ФАЙЛ:СТРОКА:ПОЗИЦИЯ: ошибка: ...\n"
        "  --against ПРОШЛЫЙ.toml\n"
        "                       с --check-tariff: сравнивать с этим файлом\n"
        "  --check-tariff       без файла: проверить установленные тарифы так, как их видит\n"
        "                       программа (состояния, перекрытые файлы, совпадения, что не\n"
        "                       читается, разрывы и наложения сроков на 400 дней)\n"
        "  --diff-tariff СТАРЫЙ НОВЫЙ\n"
        "                       вывести каждое изменение ставок, НДС, текстов, дат и решения\n"
        "                       с отношением новое/старое таблицей через табуляцию\n"
        "  --help               показать эту справку и выйти\n"
        "  --version            показать версию и выйти\n"
        "\n"
        "Установленные тарифы — файлы tpcalc/tariffs/*.toml в папках данных:\n"
        "~/.local/share (один пользователь), затем /usr/local/share и /usr/share (все\n"
        "рабочие места) или папки из XDG_DATA_HOME и XDG_DATA_DIRS; файл перекрывает файл\n"
        "с тем же именем в папке позже. Применяется тариф, действующий сегодня (из\n"
        "нескольких — с самым поздним valid_from); если такого нет — действовавший\n"
        "последним, а встроенные ставки — только если установленный не действовал\n"
        "никогда; окно и лист расчета тогда предупреждают.\n"
        "\n"
        "Код возврата: 0 — успешно (и с предупреждениями); 1 — в файле тарифа есть\n"
        "ошибки; 2 — неверная командная строка.\n");
}

// The options that take a file: the option's name when `arg` is one of them.
std::optional<std::string> FileOption(const std::string& arg) {
    // The name matches alone or followed by "=", so "--tariff=a.toml" gives "--tariff", while
    // "--tariffs" gives nothing and is left to the later branches of the argument loop.
    for (const char* name : {"--tariff", "--against"}) {
        const std::string n = name;
        if (arg == n || arg.rfind(n + "=", 0) == 0) return n;
    }
    return std::nullopt;
}

// Returns the status as well as printing, so that a caller can report the mistake and fill
// CommandLine::exit in one expression. The message goes to standard error, which keeps redirected
// output free of it.
int Usage(const std::string& problem) {
    Err() << "tpcalc: " << problem << "\n"
          << T("Try 'tpcalc --help' for more information.\n", "Подробнее: tpcalc --help\n");
    return 2;
}

// Qt's own options, which QApplication takes: with a value, and without.
bool QtOptionWithValue(std::string_view name) {
    // Names are compared whole and without leading dashes, which the caller has to strip first. An
    // option listed here makes the caller skip the argument after it too, so one that takes no
    // value must go into QtFlag instead, or a file name behind it would be swallowed.
    for (const char* o :
         {"platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger", "qwindowgeometry",
          "qwindowicon", "qwindowtitle", "session", "display", "geometry", "style", "stylesheet", "name", "title"})
        if (name == o) return true;
    return false;
}
bool QtFlag(std::string_view name) {
    for (const char* o : {"reverse", "widgetcount", "nograb", "dograb", "sync"})
        if (name == o) return true;
    return false;
}

// From which length and power a file that passes would fail: how far its rates carry.
void PrintChargeLimits(const Tariff& tariff) {
    // Either limit may be missing, which means that the rates set no bound on that quantity; it is
    // then printed as "any".
    const ChargeLimits limits = ChargeLimitsOf(tariff);
    const auto text = [](std::optional<double> q) {
        std::string s = q ? QuantityText(*q) : std::string(T("any", "любой"));
        // QuantityText writes the decimal comma, so for English a value such as "12,5" becomes
        // "12.5". The word "any" has no comma and passes unchanged.
        if (CommandLineLanguage() == Language::English) std::replace(s.begin(), s.end(), ',', '.');
        return s;
    };
    Out() << T("  these rates charge lengths below ", "  по этим ставкам считается длина меньше ")
          << text(limits.length) << T(" m and powers below ", " м и мощность меньше ") << text(limits.power)
          << T(" kW\n", " кВт\n");
}

// The validity in the command line's language (the windows write it in Russian).
std::string Validity(const TariffIdentity& id) {
    return CommandLineLanguage() == Language::Russian ? id.ValidityText() : id.ValidityEnglish();
}

// Each file as the program reads it: its problems are errors; a good one's slips, against
// `against` (last year's file) or the tariff in force, are warnings.
int CheckTariffs(const std::vector<std::string>& files, const std::optional<std::string>& against) {
    const Language language = CommandLineLanguage();
    std::shared_ptr<const Tariff> previous;
    // What the files are compared with is settled once, before the first of them is read, so all
    // are measured against the same tariff.
    if (against) {
        // If the file to compare with has errors, the command stops here with status 1 and none of
        // the listed files is checked. Its problems are printed in the same form and on the same
        // stream as those of a checked file.
        TariffReading reading = ReadTariffFile(*against, TariffOrigin::Installed);
        if (!reading.tariff) {
            for (const TariffProblem& p : reading.problems)
                Out() << ShownSafely(CheckLineText(LineOf(p, Severity::Error), language)) << "\n";
            return 1;
        }
        // The tariff is moved out of the reading into shared ownership, so it outlives this block
        // and both branches leave the same kind of pointer.
        previous = std::make_shared<const Tariff>(std::move(*reading.tariff));
    } else {
        // The set loaded here is a temporary that ends with this statement; the shared pointer is
        // what keeps its tariff for the loop below.
        previous = LoadTariffs(Today())->ReadInFull()->InForceShared();
    }
    // One bad file does not stop the run. With three files of which the second has errors, all
    // three are reported and the status is 1; warnings leave it at 0.
    bool allGood = true;
    for (const std::string& file : files) {
        const TariffReading reading = ReadTariffFile(file, TariffOrigin::Installed);
        if (reading.tariff) {
            const TariffIdentity& id = reading.tariff->identity;
            // Nothing from a file reaches the terminal raw: its texts are checked, its name is not.
            Out() << ShownSafely(file) << ": " << ShownSafely(id.title) << "; " << Validity(id) << "; "
                  << T("rows: ", "строк: ") << reading.tariff->RowCount() << "\n";
            PrintChargeLimits(*reading.tariff);
            std::vector<CheckLine> slips;
            // The slips come from two sources, the reader's own warnings and the comparison with
            // the previous tariff, and are gathered in one list so that they can be printed in the
            // order of the file's lines.
            for (const TariffProblem& w : reading.warnings) slips.push_back(LineOf(w, Severity::Warning));
            for (CheckLine& c : CompareWithPrevious(reading, file, *previous)) slips.push_back(std::move(c));
            std::stable_sort(slips.begin(), slips.end(),
                             [](const CheckLine& a, const CheckLine& b) { return a.line < b.line; });
            for (const CheckLine& c : slips) Out() << ShownSafely(CheckLineText(c, language)) << "\n";
        } else {
            // A file with errors has no tariff to describe, so it gets neither the title line nor
            // the limits, only its problems.
            allGood = false;
            for (const TariffProblem& p : reading.problems)
                Out() << ShownSafely(CheckLineText(LineOf(p, Severity::Error), language)) << "\n";
        }
    }
    return allGood ? 0 : 1;
}

// Writes the tariff from its TOML bytes rather than from the tariff in memory. Nothing goes to
// standard output until those bytes have been read again without a problem, so a failure here does
// not leave half a file behind a redirection.
int PrintTariff(const Tariffs& tariffs) {
    const TariffEntry& entry = tariffs.InForceEntry();
    std::string bytes;
    // The built-in tariff has no file to open; its bytes come from the program itself.
    if (entry.builtin) {
        bytes = BuiltinTariffBytes();
    } else {
        // Binary mode hands the bytes on as they are stored, without any conversion of line ends.
        std::ifstream in(entry.source, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        bytes = text.str();
        // A file that could not be opened, for example one deleted since the tariffs were loaded,
        // leaves the stream failed and is reported here.
        if (!in) {
            Err() << "tpcalc: " << entry.source << T(": cannot be read\n", ": файл не читается\n");
            return 1;
        }
    }
    // Read again as it is now: a file changed since start-up is not printed half-checked.
    if (const TariffReading reading =
            ReadTariff(bytes, entry.source, entry.builtin ? TariffOrigin::Builtin : TariffOrigin::Installed);
        !reading.Good()) {
        for (const TariffProblem& p : reading.problems) Err() << p.Text() << "\n";
        return 1;
    }
    Out() << CompactTariffText(bytes);
    // A failed write that the stream has noticed turns into status 1, so a script can tell it from
    // a complete file.
    return Out().good() ? 0 : 1;
}

}  // namespace

// Parsing comes first and acting second. Help wins over version, then come the check of --against,
// the comparison, the check and last the loading of tariffs: "--version --help" prints the help. A
// mistake met while parsing returns before any of these, so "--help" followed by an unknown option
// still ends with status 2. The arguments are only read, never changed, because the caller passes
// the same array on to QApplication.
CommandLine HandleCommandLine(int argc, char** argv) {
    bool help = false, version = false, print = false, check = false, diff = false;
    std::optional<std::string> chosen, against, open;
    std::vector<std::string> files;
    // One file to open, as a file manager's "Open with" passes it; a second is a mistake.
    const auto take = [&open](const std::string& file) {
        if (open) return false;
        open = file;
        return true;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // After --check-tariff or --diff-tariff, any number of plain arguments are files for that
        // command instead of the one file to open. An empty argument and a lone "-" count as names
        // too; anything else with a leading dash goes on to be read as an option.
        if ((check || diff) && (arg.empty() || arg[0] != '-' || arg == "-")) {
            files.push_back(arg);
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            help = true;
        } else if (arg == "--version") {
            version = true;
        } else if (arg == "--print-tariff") {
            print = true;
        } else if (arg == "--check-tariff") {
            check = true;
        } else if (arg == "--diff-tariff") {
            diff = true;
        } else if (const auto option = FileOption(arg); option) {
            // "--tariff FILE" or "--tariff=FILE"; the same for --against.
            std::optional<std::string>& value = *option == "--tariff" ? chosen : against;
            // The value is written through the reference, so an option given twice keeps its last
            // file.
            if (arg == *option) {
                if (i + 1 >= argc)
                    return {Usage(std::string(T("option '", "параметру «")) + *option +
                                  T("' needs a file", "» нужен файл")),
                            {}};
                // Moving the index on here keeps the loop from reading the file name once more as
                // an argument of its own.
                value = argv[++i];
            } else {
                // Skips the option's name and the "=". For "--tariff=a.toml" the name has 8
                // characters, so the value starts at position 9 and is "a.toml".
                value = arg.substr(option->size() + 1);
            }
        } else if (arg == "--") {
            // After "--" the rest are names even when they start with a dash. The command options
            // seen so far decide whether they join the list of files or compete for the single
            // file to open.
            if (check || diff)
                for (++i; i < argc; ++i) files.push_back(argv[i]);
            else
                for (++i; i < argc; ++i)
                    if (!take(argv[i]))
                        return {
                            Usage(std::string(T("unexpected argument '", "лишний аргумент «")) + argv[i] + T("'", "»")),
                            {}};
            // The inner loops have used up the arguments, so the outer one is left as well.
            break;
        } else {
            // Stripping every leading dash lets "-style" and "--style" match the same entry in the
            // lists of Qt options.
            std::string_view name(arg);
            while (!name.empty() && name.front() == '-') name.remove_prefix(1);
            // Qt's option and its value are passed over here and left for QApplication: with
            // "-platform offscreen", "offscreen" must not be taken for a file to open. As the last
            // argument such an option has no value to skip and is reported below as unknown.
            if (arg.size() > 1 && arg[0] == '-' && QtOptionWithValue(name) && i + 1 < argc) {
                ++i;
                continue;
            }
            if (arg.size() > 1 && arg[0] == '-' && QtFlag(name)) continue;
            // The length test lets a lone "-" through, so it is taken as a file name below rather
            // than refused as an option.
            if (arg.size() > 1 && arg[0] == '-')
                return {Usage(std::string(T("unknown option '", "неизвестный параметр «")) + arg + T("'", "»")), {}};
            if (!take(arg))
                return {Usage(std::string(T("unexpected argument '", "лишний аргумент «")) + arg + T("'", "»")), {}};
        }
    }
    if (help) {
        PrintHelp();
        return {0, {}};
    }
    if (version) {
        Out() << "tpcalc " TPCALC_VERSION "\n"
              << T("Copyright ", "") << kCopyright << "\n"
              << T(kLicenceEn, kLicenceRu) << "\n";
        return {0, {}};
    }
    // Tested before the comparison is run, so --against combined with --diff-tariff alone is
    // refused too rather than silently ignored.
    if (against && !check)
        return {Usage(T("option '--against' goes with '--check-tariff'", "параметр «--against» — к «--check-tariff»")),
                {}};
    if (diff) {
        // The comparison needs exactly two files and cannot be combined with --check-tariff, since
        // both commands collect into the same list.
        if (files.size() != 2 || check)
            return {Usage(T("option '--diff-tariff' needs two files: OLD NEW",
                            "параметру «--diff-tariff» нужны два файла: СТАРЫЙ НОВЫЙ")),
                    {}};
        return {DiffTariffFiles(files[0], files[1]), {}};
    }
    if (check) {
        // Without files the installed set is checked as a whole. That check takes no tariff to
        // compare with, so --against is refused here.
        if (files.empty()) {
            if (against)
                return {Usage(T("option '--against' needs a file to check",
                                "параметру «--against» нужен проверяемый файл")),
                        {}};
            return {CheckInstalledTariffs(), {}};
        }
        return {CheckTariffs(files, against), {}};
    }
    auto tariffs = LoadTariffs(Today(), chosen);
    // A tariff named with --tariff that has problems ends the program with status 1 here, before
    // any window exists, instead of starting a calculation on other rates.
    if (!tariffs->ChosenProblems().empty()) {
        Err() << T("tpcalc: the tariff file cannot be used:\n", "tpcalc: файл тарифа нельзя использовать:\n");
        for (const TariffProblem& p : tariffs->ChosenProblems()) Err() << p.Text() << "\n";
        return {1, {}};
    }
    // Only printing asks for the full reading; the windows get the tariffs just as LoadTariffs
    // returned them. The result of ReadInFull lasts until the end of this statement, which covers
    // the call that uses it.
    if (print) return {PrintTariff(*tariffs->ReadInFull()), {}};
    // The empty status is the caller's sign to go on and build the application.
    return {std::nullopt, std::move(tariffs), std::move(open)};
}

}  // namespace tpcalc
