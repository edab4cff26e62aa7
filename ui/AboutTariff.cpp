#include "ui/AboutTariff.h"

#include <QDir>
#include <QStandardPaths>

namespace tpcalc {

// The rates built into the program, and the folders installed tariff files go in.
TariffAbout AboutTariffInForce() {
    TariffAbout about;
    about.title = QString::fromUtf8("Ставки платы за технологическое присоединение, встроенные в программу");
    about.company = QString::fromUtf8("АО ТАЛМИР");
    about.decision = QString::fromUtf8("решение не указано");
    about.validity = QString::fromUtf8("без срока действия");
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        about.folders << QDir(data).filePath(QStringLiteral("tpcalc/tariffs"));
    return about;
}

}  // namespace tpcalc
