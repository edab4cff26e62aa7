// The decimal separator from the user's environment, and texts that ignore the C locale.
#include <gtest/gtest.h>

#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "core/NumberText.h"
#include "tests/core/ExtendedTesting.h"
#include "tests/core/Separator.h"

namespace tpcalc {
namespace {

namespace fs = std::filesystem;

// Compiles two small locales, "comma" (decimal separator ",") and "wide" (the two-byte
// U+066B), into a directory of their own that LOCPATH points at.
class UserLocale : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/tpcalc-locale-XXXXXX";
        // mkdtemp writes the unique name into the array itself, so the pattern has to be a
        // writable char array and is read only after the call.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        // The unnamed stream is destroyed at the end of the statement, so the charmap is flushed
        // and closed before localedef opens it. U+066B maps to the two bytes D9 AB, which is why
        // mb_cur_max is 2.
        std::ofstream(dir_ / "charmap") << "<code_set_name> TPCALC-TEST\n<escape_char> /\n"
                                           "<mb_cur_max> 2\n<mb_cur_min> 1\nCHARMAP\n"
                                           "<U002C> /x2c COMMA\n<U002E> /x2e FULL STOP\n"
                                           "<U066B> /xd9/xab ARABIC DECIMAL SEPARATOR\nEND CHARMAP\n";
        for (const auto& [name, point] : {std::pair{"comma", ","}, std::pair{"wide", "<U066B>"}}) {
            std::ofstream(dir_ / (std::string(name) + ".def"))
                << "LC_NUMERIC\ndecimal_point \"" << point << "\"\nthousands_sep \"\"\ngrouping -1\nEND LC_NUMERIC\n";
            // Forced (-c): the categories left out are filled in with warnings.
            const std::string command = "localedef -c -i '" + (dir_ / name).string() + ".def' -f '" +
                                        (dir_ / "charmap").string() + "' '" + (dir_ / name).string() +
                                        "' >/dev/null 2>&1";
            // The exit status is not used, since localedef can return nonzero for warnings alone;
            // the presence of the compiled LC_NUMERIC decides. A skip here happens before any
            // variable is touched, so TearDown then has only the directory to remove.
            [[maybe_unused]] const int status = std::system(command.c_str());
            if (!fs::exists(dir_ / name / "LC_NUMERIC")) GTEST_SKIP() << "localedef could not build " << name;
        }
        // Each value is copied into a string before the variable changes, because the pointer from
        // getenv may not survive a later setenv. LOCPATH is cleared here along with the others and
        // so can be set only after the loop.
        for (const char* var : {"LOCPATH", "LC_ALL", "LC_NUMERIC", "LANG"}) {
            const char* value = std::getenv(var);
            saved_.emplace_back(var, value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(var);
        }
        setenv("LOCPATH", dir_.c_str(), 1);
    }
    void TearDown() override {
        // nullopt means the variable was unset and has to be unset again; an empty string is a
        // value and is put back as one.
        for (const auto& [var, value] : saved_) value ? setenv(var, value->c_str(), 1) : unsetenv(var);
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    static void Set(const char* var, const char* value) { value ? setenv(var, value, 1) : unsetenv(var); }

    fs::path dir_;
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST_F(UserLocale, SeparatorFollowsLcAllThenLcNumericThenLang) {
    const struct {
        const char* lcAll;
        const char* lcNumeric;
        const char* lang;
        char separator;
    } cases[] = {
        {nullptr, nullptr, nullptr, '.'}, {nullptr, nullptr, "comma", ','}, {nullptr, "comma", nullptr, ','},
        {nullptr, "C", "comma", '.'},     {"comma", "C", "C", ','},         {"C", "comma", "comma", '.'},
        {"", "", "comma", ','},           {nullptr, nullptr, "wide", '.'},  {nullptr, nullptr, "no_SUCH.locale", '.'},
    };
    // Copied because a later setlocale call may overwrite the returned text. The comparison after
    // the loop shows that asking for the user's separator leaves the process locale alone.
    const std::string processLocale = std::setlocale(LC_ALL, nullptr);
    // An empty variable counts as unset, so two empty ones let LANG give the comma, while
    // LC_NUMERIC=C beats LANG=comma. The two-byte separator of "wide" does not fit a char, and
    // like an unknown locale it yields the point.
    for (const auto& c : cases) {
        Set("LC_ALL", c.lcAll);
        Set("LC_NUMERIC", c.lcNumeric);
        Set("LANG", c.lang);
        EXPECT_EQ(SeparatorFromUserLocale(), c.separator)
            << (c.lcAll ? c.lcAll : "-") << " " << (c.lcNumeric ? c.lcNumeric : "-") << " " << (c.lang ? c.lang : "-");
    }
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), processLocale);
}

TEST_F(UserLocale, ReadDecimalSeparatorSetsBothConversions) {
    const test::SeparatorScope restore('.');
    Set("LANG", "comma");
    ReadDecimalSeparator();
    EXPECT_EQ(DecimalSeparator(), ',');
    EXPECT_EQ(AmountToText(12.5), "12,5");
    EXPECT_EQ(TextToAmount("12,5"), 12.5);
    Set("LANG", "C");
    ReadDecimalSeparator();
    EXPECT_EQ(AmountToText(12.5), "12.5");
}

TEST_F(UserLocale, TextsDoNotDependOnTheProcessLocale) {
    // As the toolkit does at start: the process's numbers in the user's locale.
    ASSERT_NE(std::setlocale(LC_NUMERIC, "comma"), nullptr);
    // Proves that the comma locale is really active in the C library; without this the checks
    // below would pass even if the conversions did follow it.
    char printed[16];
    std::snprintf(printed, sizeof printed, "%.1f", 12.5);
    ASSERT_STREQ(printed, "12,5");
    const test::SeparatorScope point('.');
    EXPECT_EQ(AmountToText(1234.5), "1234.5");
    EXPECT_EQ(AmountToText(1.5e-7), "1.5E-7");
    EXPECT_EQ(TextToAmount("12.5"), 12.5);
    EXPECT_EQ(TextToAmount("12,5"), 12.5);  // both separators are read under every locale
    // setlocale acts on the whole process, so tests that run later would otherwise format with a
    // comma.
    std::setlocale(LC_NUMERIC, "C");
}

}  // namespace
}  // namespace tpcalc
