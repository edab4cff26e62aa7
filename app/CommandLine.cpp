#include "app/CommandLine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/HiddenCharacters.h"
#include "core/Language.h"
#include "core/tariff/ChargeBounds.h"
#include "core/tariff/TariffPrint.h"
#include "core/tariff/TariffReader.h"
#include "ui/desktop/Version.h"
#include "ui/tariffs/TariffFiles.h"

#ifndef TPCALC_VERSION
#define TPCALC_VERSION "unknown"
#endif

namespace tpcalc {
namespace {

const char* T(const char* en, const char* ru) { return Say(en, ru); }

void PrintHelp() {
    std::cout << T(
        "Usage: tpcalc [OPTION]... [FILE.pdf]\n"
        "       tpcalc --check-tariff FILE...\n"
        "The calculator of grid connection charges (технологическое присоединение).\n"
        "FILE.pdf, a calculation sheet the program saved, opens as \"Открыть расчет\" opens it.\n"
        "\n"
        "  --tariff FILE        start with the tariff in FILE (\"builtin\": the rates built\n"
        "                       into the program) instead of the one in force today\n"
        "  --print-tariff       write the tariff in force today as TOML to standard output,\n"
        "                       the start of next year's file\n"
        "  --check-tariff FILE...\n"
        "                       check tariff files as the program reads them; print per file\n"
        "                       its title, validity and count of rows, or each problem as\n"
        "                       FILE:LINE:COLUMN: message\n"
        "  --help               display this help and exit\n"
        "  --version            output version information and exit\n"
        "\n"
        "Installed tariffs are the files tpcalc/tariffs/*.toml in the data folders:\n"
        "~/.local/share (one user), then /usr/local/share and /usr/share (every desk),\n"
        "or as XDG_DATA_HOME and XDG_DATA_DIRS name them. The one in force today is used\n"
        "(the latest valid_from wins); when none is, the built-in rates are.\n"
        "\n"
        "Exit status: 0 if OK; 1 if a tariff file has problems; 2 for a wrong command line.\n",
        "Использование: tpcalc [ПАРАМЕТР]... [ФАЙЛ.pdf]\n"
        "               tpcalc --check-tariff ФАЙЛ...\n"
        "Калькулятор платы за технологическое присоединение.\n"
        "ФАЙЛ.pdf — расчетный лист, сохраненный программой: открывается, как «Открыть расчет».\n"
        "\n"
        "  --tariff ФАЙЛ        начать расчет с тарифом из ФАЙЛА («builtin» — со ставками,\n"
        "                       встроенными в программу), а не с тарифом, действующим сегодня\n"
        "  --print-tariff       вывести действующий сегодня тариф в формате TOML — начало\n"
        "                       файла на следующий год\n"
        "  --check-tariff ФАЙЛ...\n"
        "                       проверить файлы тарифов так, как их читает программа; для\n"
        "                       каждого вывести название, срок действия и число строк или\n"
        "                       каждую ошибку в виде ФАЙЛ:СТРОКА:ПОЗИЦИЯ: сообщение\n"
        "  --help               показать эту справку и выйти\n"
        "  --version            показать версию и выйти\n"
        "\n"
        "Установленные тарифы — файлы tpcalc/tariffs/*.toml в папках данных:\n"
        "~/.local/share (один пользователь), затем /usr/local/share и /usr/share (все\n"
        "рабочие места) или папки из XDG_DATA_HOME и XDG_DATA_DIRS. Применяется тариф,\n"
        "действующий сегодня (из нескольких — с самым поздним valid_from); если такого\n"
        "нет — ставки, встроенные в программу.\n"
        "\n"
        "Код возврата: 0 — успешно; 1 — в файле тарифа есть ошибки; 2 — неверная\n"
        "командная строка.\n");
}

int Usage(const std::string& problem) {
    std::cerr << "tpcalc: " << problem << "\n" << T("Try 'tpcalc --help' for more information.\n",
                                                   "Подробнее: tpcalc --help\n");
    return 2;
}

// Qt's own options, which QApplication takes: with a value, and without.
bool QtOptionWithValue(std::string_view name) {
    for (const char* o : {"platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger",
                          "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "display", "geometry",
                          "style", "stylesheet", "name", "title"})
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
    const ChargeLimits limits = ChargeLimitsOf(tariff);
    const auto text = [](std::optional<double> q) {
        std::string s = q ? QuantityText(*q) : std::string(T("any", "любой"));
        if (CommandLineLanguage() == Language::English) std::replace(s.begin(), s.end(), ',', '.');
        return s;
    };
    std::cout << T("  these rates charge lengths below ", "  по этим ставкам считается длина меньше ") << text(limits.length)
              << T(" m and powers below ", " м и мощность меньше ") << text(limits.power) << T(" kW\n", " кВт\n");
}

// The validity in the command line's language (the windows write it in Russian).
std::string Validity(const TariffIdentity& id) {
    if (CommandLineLanguage() == Language::Russian) return id.ValidityText();
    if (!id.validFrom) return "unlimited";
    if (!id.validTo) return "from " + id.validFrom->Text() + ", no end";
    return "from " + id.validFrom->Text() + " to " + id.validTo->Text();
}

int CheckTariffs(const std::vector<std::string>& files) {
    bool allGood = true;
    for (const std::string& file : files) {
        const TariffReading reading = ReadTariffFile(file, TariffOrigin::Installed);
        if (reading.tariff) {
            const TariffIdentity& id = reading.tariff->identity;
            // Nothing from a file reaches the terminal raw: its texts are checked, its name is not.
            std::cout << ShownSafely(file) << ": " << ShownSafely(id.title) << "; " << Validity(id) << "; " << T("rows: ", "строк: ")
                      << reading.tariff->RowCount() << "\n";
            PrintChargeLimits(*reading.tariff);
        } else {
            allGood = false;
            for (const TariffProblem& p : reading.problems) std::cout << p.Text() << "\n";
        }
    }
    return allGood ? 0 : 1;
}

int PrintTariff(const Tariffs& tariffs) {
    const TariffEntry& entry = tariffs.InForceEntry();
    std::string bytes;
    if (entry.builtin) {
        bytes = BuiltinTariffBytes();
    } else {
        std::ifstream in(entry.source, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        bytes = text.str();
        if (!in) {
            std::cerr << "tpcalc: " << entry.source << T(": cannot be read\n", ": файл не читается\n");
            return 1;
        }
    }
    // Read again as it is now: a file changed since start-up is not printed half-checked.
    if (const TariffReading reading = ReadTariff(bytes, entry.source, entry.builtin ? TariffOrigin::Builtin
                                                                                   : TariffOrigin::Installed);
        !reading.Good()) {
        for (const TariffProblem& p : reading.problems) std::cerr << p.Text() << "\n";
        return 1;
    }
    std::cout << CompactTariffText(bytes);
    return std::cout.good() ? 0 : 1;
}

}  // namespace

CommandLine HandleCommandLine(int argc, char** argv) {
    bool help = false, version = false, print = false, check = false;
    std::optional<std::string> chosen, open;
    std::vector<std::string> files;
    // One file to open, as a file manager's "Open with" passes it; a second is a mistake.
    const auto take = [&open](const std::string& file) {
        if (open) return false;
        open = file;
        return true;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (check && (arg.empty() || arg[0] != '-' || arg == "-")) {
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
        } else if (arg == "--tariff" || arg.rfind("--tariff=", 0) == 0) {
            if (arg == "--tariff") {
                if (i + 1 >= argc) return {Usage(T("option '--tariff' needs a file", "параметру «--tariff» нужен файл")), {}};
                chosen = argv[++i];
            } else {
                chosen = arg.substr(std::strlen("--tariff="));
            }
        } else if (arg == "--") {
            if (check)
                for (++i; i < argc; ++i) files.push_back(argv[i]);
            else
                for (++i; i < argc; ++i)
                    if (!take(argv[i]))
                        return {Usage(std::string(T("unexpected argument '", "лишний аргумент «")) + argv[i] + T("'", "»")), {}};
            break;
        } else {
            std::string_view name(arg);
            while (!name.empty() && name.front() == '-') name.remove_prefix(1);
            if (arg.size() > 1 && arg[0] == '-' && QtOptionWithValue(name) && i + 1 < argc) {
                ++i;
                continue;
            }
            if (arg.size() > 1 && arg[0] == '-' && QtFlag(name)) continue;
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
        std::cout << "tpcalc " TPCALC_VERSION "\n"
                  << T("Copyright ", "") << kCopyright << "\n"
                  << T(kLicenceEn, kLicenceRu) << "\n";
        return {0, {}};
    }
    if (check) {
        if (files.empty())
            return {Usage(T("option '--check-tariff' needs at least one file", "параметру «--check-tariff» нужен хотя бы один файл")),
                    {}};
        return {CheckTariffs(files), {}};
    }
    auto tariffs = LoadTariffs(Today(), chosen);
    if (!tariffs->ChosenProblems().empty()) {
        std::cerr << T("tpcalc: the tariff file cannot be used:\n", "tpcalc: файл тарифа нельзя использовать:\n");
        for (const TariffProblem& p : tariffs->ChosenProblems()) std::cerr << p.Text() << "\n";
        return {1, {}};
    }
    if (print) return {PrintTariff(*tariffs->ReadInFull()), {}};
    return {std::nullopt, std::move(tariffs), std::move(open)};
}

}  // namespace tpcalc
