/*
 * Assembles the About box's HTML in one string: program heading, tariff table, folder list and
 * component table, in that order. The tariff's fields and the component rows pass through Row,
 * which escapes them, and folder names go through Esc directly, so markup characters in them
 * appear as text. Qt's version is asked of the running library, while the other version numbers
 * shown come from headers or literals fixed at build time.
 */
#include "ui/help/AboutText.h"

#include <jconfig.h>
#include <nettle/version.h>
#include <qpdf/DLL.h>
#include <toml++/impl/version.h>
#include <nlohmann/detail/abi_macros.hpp>

#include <QDir>
#include <QtGlobal>

#include "ui/desktop/Version.h"
#include "ui/widgets/Text.h"

namespace tpcalc {
namespace {

#define TPCALC_TEXT(x) #x
// The extra step lets the argument expand before # quotes it; TPCALC_TEXT alone would yield the
// words LIBJPEG_TURBO_VERSION instead of the number.
#define TPCALC_MACRO_TEXT(x) TPCALC_TEXT(x)

// What the program links or needs to look as it should, and under which licence.
struct Component {
    const char* name;
    // May be empty, in which case the row shows the name with no trailing space.
    QString version;
    const char* licence;
};

QString Esc(const QString& text) { return text.toHtmlEscaped(); }

// Takes plain text: a value already escaped would be escaped again, turning &amp; into visible
// characters. Both values go into one arg call, so a "%2" inside the label is not taken for a
// placeholder.
QString Row(const QString& label, const QString& value) {
    return QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>").arg(Esc(label), Esc(value));
}

}  // namespace

QString AboutHtml(const TariffAbout& tariff) {
    const Component components[] = {
        {"Qt", QString::fromLatin1(qVersion()), "GNU LGPL 3 (или GNU GPL 2 и новее)"},
        {"libjpeg-turbo", QStringLiteral(TPCALC_MACRO_TEXT(LIBJPEG_TURBO_VERSION)), "IJG, BSD 3-clause, zlib"},
        {"Nettle", QStringLiteral("%1.%2").arg(NETTLE_VERSION_MAJOR).arg(NETTLE_VERSION_MINOR),
         "GNU LGPL 3 и новее (или GNU GPL 2 и новее)"},
        {"toml++", QStringLiteral("%1.%2.%3").arg(TOML_LIB_MAJOR).arg(TOML_LIB_MINOR).arg(TOML_LIB_PATCH),
         "MIT (Expat)"},
        {"JSON for Modern C++",
         QStringLiteral("%1.%2.%3")
             .arg(NLOHMANN_JSON_VERSION_MAJOR)
             .arg(NLOHMANN_JSON_VERSION_MINOR)
             .arg(NLOHMANN_JSON_VERSION_PATCH),
         "MIT (Expat)"},
        {"qpdf", QStringLiteral(QPDF_VERSION), "Apache 2.0"},
        {"Шрифты Liberation", QStringLiteral("2"), "SIL Open Font License 1.1"},
        {"Библиотека C++ GCC (libstdc++)", QString(), "GNU GPL 3 с исключением GCC Runtime Library Exception"},
        {"Библиотека C GNU (glibc)", QString(), "GNU LGPL 2.1 и новее"},
    };
    QString html = Text(
                       "<h2>Калькулятор технологического присоединения</h2>"
                       "<p>Версия %1</p><p>%2. %3</p>"
                       "<p>Расчет ориентировочной стоимости технологического присоединения "
                       "энергопринимающих устройств к сетям АО ТАЛМИР по утвержденным ставкам.</p>")
                       .arg(Text(kVersion), Text(kCopyright), Text(kLicenceRu));
    html += Text("<h3>Тариф расчета</h3><table cellspacing=\"0\" cellpadding=\"2\">");
    html += Row(Text("Тариф"), tariff.title) + Row(Text("Сетевая организация"), tariff.company) +
            Row(Text("Решение"), tariff.decision) + Row(Text("Действует"), tariff.validity);
    html += Text("</table><p>Установленные тарифы читаются из папок:</p><ul>");
    // With no folders the list is left empty, but its heading sentence still appears.
    for (const QString& folder : tariff.folders)
        html += QStringLiteral("<li>%1</li>").arg(Esc(QDir::toNativeSeparators(folder)));
    html += Text("</ul><h3>Компоненты и их лицензии</h3><table cellspacing=\"0\" cellpadding=\"2\">");
    for (const Component& c : components) {
        const QString name = Text(c.name) + (c.version.isEmpty() ? QString() : QStringLiteral(" ") + c.version);
        html += Row(name, Text(c.licence));
    }
    html += Text(
        "</table><p>Тексты лицензий: /usr/share/doc/tpcalc/copyright и "
        "/usr/share/common-licenses.</p>");
    return html;
}

}  // namespace tpcalc
