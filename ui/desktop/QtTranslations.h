#pragma once
// The texts Qt draws itself (the edit and report context menus, the error box's button)
// in the user's language. The program's own texts are Russian whatever the locale.
class QLocale;

namespace tpcalc {

// Installs Qt's own translation for the locale's languages, when one is installed
// (Debian: qt6-translations-l10n); false when there is none, and Qt stays English.
bool LoadQtTranslations(const QLocale& locale);

}  // namespace tpcalc
