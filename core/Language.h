#pragma once
// The command line's language, one rule for all its output (help, problems, checks,
// keywords): the locale's, Russian under a Russian locale and English otherwise. The
// windows are always Russian. No Qt: the command line answers before Qt is up.
namespace tpcalc {

enum class Language { English, Russian };

// By the locale for messages: LC_ALL, LC_MESSAGES, LANG, the first that is set and not
// empty; Russian when its language is "ru".
Language CommandLineLanguage();

// The text of the command line's language.
const char* Say(const char* english, const char* russian);

}  // namespace tpcalc
