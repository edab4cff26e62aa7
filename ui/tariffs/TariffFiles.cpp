#include "ui/tariffs/TariffFiles.h"

#include <dirent.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QResource>
#include <QStandardPaths>
#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "core/RegularFile.h"
#include "ui/widgets/Text.h"

namespace tpcalc {
namespace {

std::string Native(const QString& path) { return QFile::encodeName(path).toStdString(); }

// A file named after a tariff but not ending in .toml: the name it should have.
QString TomlName(const QString& name) {
    const qsizetype toml = name.indexOf(QStringLiteral(".toml"), 0, Qt::CaseInsensitive);
    return toml > 0 ? name.left(toml) + QStringLiteral(".toml") : name + QStringLiteral(".toml");
}

// A folder's entries but the hidden ones, by name, as bytes: Qt's listing asks every
// entry's file information (8 k instructions an entry, at start-up), and a QString for each
// name costs 4 k more.
std::vector<std::string> EntryNames(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = opendir(folder.c_str());
    if (!dir) return names;
    while (const dirent* entry = readdir(dir))
        if (entry->d_name[0] != '.') names.emplace_back(entry->d_name);
    closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

bool EndsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() && std::string_view(text).substr(text.size() - end.size()) == end;
}

void ListFolder(const QString& folder, int order, InstalledListing& listing) {
    const QFileInfo info(folder);
    if (!info.exists()) return;
    if (!info.isDir() || !info.isReadable() || !info.isExecutable()) {
        listing.notes.push_back(
            {Native(folder), "папка не читается (нет прав на чтение): тарифы в ней не применяются; права — chmod a+rx",
             "the folder cannot be read (no read permission): its tariffs are not used; "
             "permissions: chmod a+rx",
             true});
        return;
    }
    // Pipes, folders and links that lead nowhere are listed too: named like a tariff, they
    // are one the administrator meant to install.
    const std::string native = Native(folder);
    for (const std::string& fileName : EntryNames(native)) {
        // Built once and handed on: a hundred files are listed at start-up.
        std::string path;
        path.reserve(native.size() + 1 + fileName.size());
        path.append(native).append(1, '/').append(fileName);
        if (EndsWith(fileName, ".toml")) {
            if (const auto kind = SpecialKind(path))
                listing.notes.push_back({path, NotRegularText(*kind) + " — тариф читается только из обычного файла",
                                         NotRegularEnglish(*kind) + ": a tariff is read from a regular file only"});
            else
                listing.files.push_back({std::move(path), order});
        } else if (QFileInfo(QFile::decodeName(path.c_str())).isFile()) {
            const std::string name = TomlName(QFile::decodeName(fileName.c_str())).toStdString();
            listing.notes.push_back(
                {path, "файл без окончания .toml не читается как тариф; если это тариф, его имя — " + name,
                 "a file without the .toml ending is not read as a tariff; if it is one, name it " + name});
        }
    }
}

}  // namespace

std::string BuiltinTariffBytes() {
    // Stored uncompressed (resources.qrc): the status line at start-up scans its head, and
    // reading it through QFile cost a decompression and two copies (0.6 M instructions).
    const QResource resource(Text(kBuiltinTariffResource));
    if (!resource.isValid()) throw std::logic_error("the built-in tariff is not in the resources");
    if (resource.compressionAlgorithm() != QResource::NoCompression) return resource.uncompressedData().toStdString();
    return std::string(reinterpret_cast<const char*>(resource.data()), static_cast<std::size_t>(resource.size()));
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

InstalledListing ListInstalledTariffs() {
    InstalledListing listing;
    const QStringList folders = TariffFolders();
    for (int i = 0; i < folders.size(); ++i) {
        // The singular is a slip the program would otherwise pass over in silence.
        const QString singular = QFileInfo(folders[i]).dir().filePath(QStringLiteral("tariff"));
        if (QFileInfo(singular).isDir())
            listing.notes.push_back(
                {Native(singular),
                 "папка не просматривается: тарифы кладутся в папку tariffs (во множественном "
                 "числе) рядом с ней",
                 "the folder is not searched: tariffs go into the folder tariffs (plural) beside it"});
        ListFolder(folders[i], i, listing);
    }
    return listing;
}

std::shared_ptr<const Tariffs> LoadTariffs(Date today, std::optional<std::string> chosen) {
    InstalledListing listing = ListInstalledTariffs();
    auto tariffs = std::make_shared<Tariffs>(BuiltinTariffBytes, ScanInstalledTariffs(listing.files), today, chosen,
                                             listing.notes);
    tariffs->SetFullRead([listing = std::move(listing), chosen](Date day) {
        return std::make_shared<const Tariffs>(BuiltinTariffBytes, ReadInstalledTariffs(listing.files), day, chosen,
                                               listing.notes);
    });
    return tariffs;
}

}  // namespace tpcalc
