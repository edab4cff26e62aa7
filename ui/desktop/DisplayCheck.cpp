#include "ui/desktop/DisplayCheck.h"

#include <unistd.h>

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tpcalc {
namespace {

QtMessageHandler g_previous = nullptr;

bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

[[noreturn]] void ExitWithoutDisplay() {
    std::fputs(NoDisplayMessage(), stderr);
    std::fflush(stderr);
    _exit(1);
}

// Qt's own words on a window system it cannot reach (that it could not connect, could not
// load its plugin, and then to reinstall) are replaced by ours; everything else goes on to
// the handler before.
void Watch(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg && message.contains(QLatin1String("platform plugin"))) ExitWithoutDisplay();
    const bool windowSystem = context.category && (std::strcmp(context.category, "qt.qpa.xcb") == 0 ||
                                                   std::strcmp(context.category, "qt.qpa.plugin") == 0);
    if (windowSystem && message.contains(QLatin1String("could not"), Qt::CaseInsensitive)) return;
    g_previous(type, context, message);
}

}  // namespace

const char* NoDisplayMessage() {
    const char* language = nullptr;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (Set(variable)) {
            language = std::getenv(variable);
            break;
        }
    if (language && std::strncmp(language, "ru", 2) == 0)
        return "tpcalc: программе нужен графический сеанс, а дисплей недоступен. "
               "Проверьте переменную окружения DISPLAY (или WAYLAND_DISPLAY) и запустите программу "
               "в графическом сеансе.\n";
    return "tpcalc: the program needs a graphical session, and no display can be reached. "
           "Check the DISPLAY (or WAYLAND_DISPLAY) environment variable and start the program "
           "in a graphical session.\n";
}

void RequireDisplay() {
    // A platform named by the user (offscreen, vnc …) is the user's to judge.
    const bool windowSystem = !Set("QT_QPA_PLATFORM") || std::strncmp(std::getenv("QT_QPA_PLATFORM"), "xcb", 3) == 0 ||
                              std::strncmp(std::getenv("QT_QPA_PLATFORM"), "wayland", 7) == 0;
    if (windowSystem && !Set("DISPLAY") && !Set("WAYLAND_DISPLAY")) ExitWithoutDisplay();
    g_previous = qInstallMessageHandler(Watch);
}

}  // namespace tpcalc
