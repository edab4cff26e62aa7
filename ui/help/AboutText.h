#pragma once
// The About box's text: what the program is, its version, the tariff it calculates by and
// where tariffs are read from, and the components it is built from with their licences.
#include <QString>
#include <QStringList>

namespace tpcalc {

// The tariff of this calculation, as the About box states it.
struct TariffAbout {
    QString title;        // what the tariff is called
    QString company;      // the grid company it is for
    QString decision;     // the regulator's decision it comes from
    QString validity;     // "с … по …"
    QStringList folders;  // the folders installed tariffs are read from, in order
};

inline constexpr const char* kAboutTitle = "О программе";

QString AboutHtml(const TariffAbout& tariff);

}  // namespace tpcalc
