/*
 * Loads Qt's base catalogue for a locale and installs it in the application, keeping track of the
 * one installed last. The new catalogue is loaded before the old one is touched, so a failed call
 * leaves the current language in place.
 */
#include "ui/desktop/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tpcalc {

bool LoadQtTranslations(const QLocale& locale) {
    static QTranslator* installed = nullptr;
    // The application object is the parent, so it must exist by now; it deletes the translator
    // still installed when it goes.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    // One language at a time: a second call replaces the first.
    if (installed) {
        // Removed before it is deleted, so the application never looks up a text in a destroyed
        // translator.
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    installed = translator;
    QCoreApplication::installTranslator(translator);
    return true;
}

}  // namespace tpcalc
