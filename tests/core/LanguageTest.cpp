// The command line's language by the locale's variables, as a table.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "core/Language.h"

namespace tpcalc {
namespace {

// Sets LC_ALL, LC_MESSAGES and LANG from each row of a table and checks which language the command
// line picks and which text Say returns. A SavedVariable for each name takes the old value before
// the first row and puts it back when the test ends, so later tests find the environment as it
// was. A null in a row unsets the variable, while an empty string sets it to nothing.
struct LocaleCase {
    const char* all;
    const char* messages;
    const char* lang;
    Language expected;
};

constexpr Language kRu = Language::Russian, kEn = Language::English;

const LocaleCase kLocales[] = {
    {nullptr, nullptr, "ru_RU.UTF-8", kRu},
    {nullptr, nullptr, "ru", kRu},
    {nullptr, nullptr, "ru_UA.UTF-8@euro", kRu},
    {nullptr, nullptr, "en_US.UTF-8", kEn},
    {nullptr, nullptr, "C.UTF-8", kEn},
    {nullptr, nullptr, "rue_SK", kEn},  // Rusyn, not Russian
    {nullptr, nullptr, nullptr, kEn},
    {nullptr, "en_GB.UTF-8", "ru_RU.UTF-8", kEn},        // the messages' locale first
    {"ru_RU.UTF-8", "en_GB.UTF-8", "en_US.UTF-8", kRu},  // LC_ALL over both
    {"", nullptr, "ru_RU.UTF-8", kRu},                   // an empty one is not set
};

class SavedVariable {
public:
    explicit SavedVariable(const char* name) : name_(name) {
        // Copied into a string, because a later setenv may overwrite or invalidate what getenv
        // points to.
        if (const char* v = std::getenv(name)) value_ = v;
    }
    ~SavedVariable() {
        if (value_)
            ::setenv(name_, value_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    void Set(const char* value) const {
        if (value)
            ::setenv(name_, value, 1);
        else
            ::unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* name_;
    std::optional<std::string> value_;
};

TEST(CommandLineLanguage, ByTheLocaleForMessages) {
    const SavedVariable all("LC_ALL"), messages("LC_MESSAGES"), lang("LANG");
    for (const LocaleCase& c : kLocales) {
        all.Set(c.all);
        messages.Set(c.messages);
        lang.Set(c.lang);
        EXPECT_EQ(CommandLineLanguage(), c.expected)
            << (c.all ? c.all : "-") << " " << (c.messages ? c.messages : "-") << " " << (c.lang ? c.lang : "-");
        // Called again under each row, so Say must follow the variables as they now stand, not the
        // first language found.
        EXPECT_STREQ(Say("en", "ru"), c.expected == kRu ? "ru" : "en");
    }
}

}  // namespace
}  // namespace tpcalc
