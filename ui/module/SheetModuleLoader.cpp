#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <stdexcept>

#include "ui/module/SheetModule.h"
#include "ui/widgets/Text.h"

namespace tpcalc {
namespace {

using Entry = const SheetModule* (*)();

// Beside the program: lib/tpcalc/modules under the installation's prefix (bin/..), and under the
// build folder for the program and for the tests built one level down.
const SheetModule* Load() {
    const QDir here(QCoreApplication::applicationDirPath());
    QStringList tried;
    for (const char* folder : {"../lib/tpcalc/modules", "lib/tpcalc/modules"}) {
        const QString path =
            QDir::cleanPath(here.filePath(QString::fromLatin1(folder) + u'/' + QString::fromLatin1(kSheetModuleFile)));
        if (!QFileInfo::exists(path)) continue;
        QLibrary library(path);
        const auto entry = reinterpret_cast<Entry>(library.resolve(kSheetModuleEntry));
        if (!entry) {
            tried << library.errorString();
            continue;
        }
        const SheetModule* module = entry();
        if (module && module->version == kSheetModuleVersion) return module;  // stays loaded
        tried << path;
    }
    const QString why = tried.isEmpty()
                            ? Text("файл %1 не найден рядом с программой").arg(QString::fromLatin1(kSheetModuleFile))
                            : tried.join(QStringLiteral("; "));
    throw std::runtime_error(
        Text("Печать и чтение PDF недоступны: %1. Переустановите программу").arg(why).toStdString());
}

}  // namespace

const SheetModule& LoadSheetModule() {
    // A failed load is tried again on the next command: the file may have been restored.
    static const SheetModule* module = nullptr;
    if (!module) module = Load();
    return *module;
}

}  // namespace tpcalc
