#include "ui/tariffs/TariffFiles.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <stdexcept>

#include "ui/widgets/Text.h"

namespace tpcalc {

std::string BuiltinTariffBytes() {
    QFile file(Text(kBuiltinTariffResource));
    if (!file.open(QIODevice::ReadOnly)) throw std::logic_error("the built-in tariff is not in the resources");
    const QByteArray bytes = file.readAll();
    return bytes.toStdString();
}

std::shared_ptr<const Tariff> BuiltinTariff() {
    static const std::shared_ptr<const Tariff> tariff = Tariffs::BuiltinOnly(BuiltinTariffBytes)->InForceShared();
    return tariff;
}

QStringList TariffFolders() {
    QStringList folders;
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders << QDir(data).filePath(QStringLiteral("tpcalc/tariffs"));
    folders.removeDuplicates();
    return folders;
}

std::vector<std::string> InstalledTariffFiles() {
    std::vector<std::string> files;
    for (const QString& folder : TariffFolders()) {
        const QDir dir(folder);
        if (!dir.exists()) continue;
        const QStringList names = dir.entryList({QStringLiteral("*.toml")}, QDir::Files,
                                                QDir::Name);
        for (const QString& name : names) files.push_back(QFile::encodeName(dir.filePath(name)).toStdString());
    }
    return files;
}

std::shared_ptr<const Tariffs> LoadTariffs(Date today, std::optional<std::string> chosen) {
    return std::make_shared<const Tariffs>(BuiltinTariffBytes, ReadInstalledTariffs(InstalledTariffFiles()), today,
                                           std::move(chosen));
}

}  // namespace tpcalc
