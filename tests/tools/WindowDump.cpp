// Writes every window of the program as it shows at each step of one session: its tree of
// widgets (class, object name, geometry, state, texts) as text and its picture as PNG,
// into the folder WINDOW_DUMP_DIR names. Two runs compare with diff -r: a change that is
// meant to leave every window as it was (a rename, a move) shows any window it touched.
// Not a test of its own; scripts/window-dump.sh builds and runs it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTextStream>
#include <set>

#include "tests/ui/Fixture.h"

namespace tpcalc::test {
namespace {

// Keeps a text on one line of the dump. Backslashes are doubled first; done later, that step would
// double the ones added for newlines and quotes. A text of a, newline, b comes out as "a\nb", with
// a backslash and an n inside.
QString Quoted(QString text) {
    text.replace('\\', QLatin1String("\\\\")).replace('\n', QLatin1String("\\n")).replace('"', QLatin1String("\\\""));
    return '"' + text + '"';
}

// What a widget shows as text, by its kind.
QStringList Texts(const QWidget* w) {
    QStringList texts;
    if (const auto* label = qobject_cast<const QLabel*>(w)) texts << "text=" + Quoted(label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        texts << "text=" + Quoted(button->text()) << QStringLiteral("checked=%1").arg(button->isChecked());
    if (const auto* edit = qobject_cast<const QLineEdit*>(w)) texts << "text=" + Quoted(edit->text());
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(w)) texts << "text=" + Quoted(memo->toPlainText());
    // QTextBrowser derives from QTextEdit, so this cast takes both. QPlainTextEdit does not, so a
    // memo is not listed twice.
    if (const auto* browser = qobject_cast<const QTextEdit*>(w)) texts << "text=" + Quoted(browser->toPlainText());
    if (const auto* group = qobject_cast<const QGroupBox*>(w)) texts << "title=" + Quoted(group->title());
    if (const auto* list = qobject_cast<const QComboBox*>(w)) {
        texts << QStringLiteral("current=%1").arg(list->currentIndex());
        for (int i = 0; i < list->count(); ++i) texts << QStringLiteral("item%1=").arg(i) + Quoted(list->itemText(i));
    }
    if (!w->accessibleName().isEmpty()) texts << "accessibleName=" + Quoted(w->accessibleName());
    if (!w->accessibleDescription().isEmpty()) texts << "accessibleDescription=" + Quoted(w->accessibleDescription());
    if (!w->toolTip().isEmpty()) texts << "toolTip=" + Quoted(w->toolTip());
    return texts;
}

// The Qt class and, for the program's own, its class in parentheses: a rename of the
// program's classes shows apart from a change of widget.
QString ClassOf(const QWidget* w) {
    // Climbs from the most derived class to the first one outside tpcalc::. The climb ends at the
    // latest at QObject.
    const QMetaObject* meta = w->metaObject();
    while (QByteArray(meta->className()).startsWith("tpcalc::")) meta = meta->superClass();
    return meta == w->metaObject() ? QString(meta->className())
                                   : QStringLiteral("%1(%2)").arg(meta->className(), w->metaObject()->className());
}

// Writes the widget, then its children two spaces deeper, in the order of children(), so a changed
// order shows in the diff too. A child's position is relative to its parent, a window's to the
// screen.
void Tree(QTextStream& out, const QWidget* w, int depth) {
    const QRect g = w->geometry();
    // Of the two font sizes, the one the font was not set by reads -1. A child also counts as
    // hidden or disabled when its parent is.
    out << QString(depth * 2, ' ') << ClassOf(w) << ' ' << Quoted(w->objectName()) << ' ' << g.x() << ',' << g.y()
        << ' ' << g.width() << 'x' << g.height() << (w->isVisible() ? "" : " hidden")
        << (w->isEnabled() ? "" : " disabled") << " font=" << w->font().pixelSize() << '/' << w->font().pointSizeF();
    for (const QString& text : Texts(w)) out << ' ' << text;
    out << '\n';
    if (w->isWindow()) {
        out << QString(depth * 2 + 2, ' ') << "window title=" << Quoted(w->windowTitle())
            << " frame=" << w->frameGeometry().x() << ',' << w->frameGeometry().y() << " flags=" << Qt::hex
            << int(w->windowFlags()) << Qt::dec << " modality=" << int(w->windowModality()) << '\n';
        // The search is recursive, so items of nested menus are listed here; the menus are windows
        // themselves and the walk below leaves them out. Separators without text are skipped.
        for (const QAction* a : w->findChildren<QAction*>())
            if (!a->text().isEmpty())
                out << QString(depth * 2 + 2, ' ') << "action " << Quoted(a->text()) << ' ' << a->shortcut().toString()
                    << (a->isEnabled() ? "" : " disabled") << '\n';
    }
    // A child that is a window of its own, such as a dialog, is left out here: Dump reaches it
    // through topLevelWidgets() while it is visible.
    for (const QObject* child : w->children())
        if (const auto* widget = qobject_cast<const QWidget*>(child); widget && !widget->isWindow())
            Tree(out, widget, depth + 1);
}

class WindowDump : public UiFixture {
protected:
    // Each visible window: stage-name.txt and stage-name.png.
    void Dump(
        const QString& stage, const std::function<bool(QWidget*)>& which = [](QWidget*) { return true; }) {
        // Lets pending layout and paint events run before sizes and pictures are taken.
        QApplication::processEvents();
        const QString dir = qEnvironmentVariable("WINDOW_DUMP_DIR");
        ASSERT_FALSE(dir.isEmpty()) << "WINDOW_DUMP_DIR names the folder to write to";
        QDir().mkpath(dir);
        // File names used in this stage. Of two nameless QDialog windows in stage 07-tariffs, the
        // second becomes 07-tariffs-QDialog+, so neither overwrites the other.
        std::set<QString> written;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible() || !which(window)) continue;
            QString name = stage + '-' +
                           (window->objectName().isEmpty() ? window->metaObject()->className() : window->objectName());
            while (written.count(name)) name += '+';
            written.insert(name);
            QFile file(dir + '/' + name + ".txt");
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << file.fileName().toStdString();
            QTextStream out(&file);
            Tree(out, window, 0);
            ASSERT_TRUE(window->grab().save(dir + '/' + name + ".png")) << name.toStdString();
        }
        // A stage that matches no visible window fails instead of leaving a gap in the output.
        ASSERT_FALSE(written.empty()) << stage.toStdString();
    }

    void DumpOnly(const QString& stage, QWidget* window) {
        Dump(stage, [window](QWidget* w) { return w == window; });
    }

    // Runs the menu item and dumps every window it brought up, then closes them.
    void DumpOpened(const QString& stage, QAction* command) {
        // Windows already on screen; whatever is visible later and not in this set was opened by
        // the command.
        std::set<QWidget*> before;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) before.insert(w);
        ASSERT_TRUE(command->isEnabled()) << stage.toStdString();
        command->trigger();
        // The wait starts after trigger() returns, so the command must not block until its window
        // is closed.
        ASSERT_TRUE(WaitUntil([&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && !before.count(w)) return true;
            return false;
        })) << stage.toStdString()
            << " opened no window";
        // The wait above ends at the first new window; this gives further ones time to appear and
        // settle.
        QTest::qWait(50);
        std::vector<QWidget*> opened;
        // The filter also collects the windows it accepts. Dump asks it once for each visible
        // window, so none is listed twice.
        Dump(stage, [&](QWidget* w) {
            if (before.count(w)) return false;
            opened.push_back(w);
            return true;
        });
        // Closed only after Dump has finished its loop over them. Left open, they would turn up in
        // later stages, and a command that shows the same window again would seem to open nothing.
        for (QWidget* w : opened) w->close();
        QApplication::processEvents();
    }

    // Shows each dialog at variants 1 to 4, reopening it each time because the variant takes
    // effect on activation. DumpOnly keeps the main window, still visible behind it, out of these
    // stages. Files are named like 03-dialog-variant2- plus the dialog's name.
    void DumpEveryDialog(const QString& stage) {
        for (MeasureDialog* dialog : App().Dialogs()) {
            for (int variant = 1; variant <= 4; ++variant) {
                ReopenDialog(dialog, variant);
                DumpOnly(stage + QStringLiteral("-variant%1").arg(variant), dialog);
            }
            dialog->close();
        }
        ActivateMainWindow();
    }
};

// One session in a fixed order: each stage builds on the state the earlier ones left, so moving a
// step changes the dumps after it. The stage numbers keep the files sorted in that order.
TEST_F(WindowDump, EveryWindowAtEveryStep) {
    Dump(QStringLiteral("01-start"));
    // Standardized method, power 10, 0,4 кВ, first category.
    Steps(1, QStringLiteral("10"), 0, 0);
    ActivateMainWindow();
    Dump(QStringLiteral("02-standardized"));
    DumpEveryDialog(QStringLiteral("03-dialog"));

    // One measure added through its dialog, as a user adds it.
    MeasureDialog* dialog = DialogNamed("Form2");
    // Variant 1 is set before showing, since the activation decides which controls can be used.
    ReopenDialog(dialog, 1);
    dialog->findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setCurrentIndex(0);
    auto* length = dialog->findChild<QLineEdit*>(QStringLiteral("Edit1"));
    // Cleared first, as typed keys would otherwise be added to the text already there.
    length->clear();
    QTest::keyClicks(length, QStringLiteral("100"));
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Button2")), Qt::LeftButton);
    ActivateMainWindow();
    Dump(QStringLiteral("04-measure"));

    DumpOpened(QStringLiteral("05-about"), mainWindow()->commands().about);
    DumpOpened(QStringLiteral("06-help"), mainWindow()->commands().help);
    DumpOpened(QStringLiteral("07-tariffs"), mainWindow()->commands().tariffs);
    DumpOpened(QStringLiteral("08-comparison"), mainWindow()->commands().compare);
    ActivateMainWindow();

    // Destroys the old windows, so dialog and length must not be used from here on. The new main
    // window starts hidden and has to be shown before it can become active.
    NewWindows();
    mainWindow()->show();
    ActivateMainWindow();
    // The other branch of the choices: per kW, power 200, 6-10 кВ, third category.
    Steps(0, QStringLiteral("200"), 1, 2);
    ActivateMainWindow();
    Dump(QStringLiteral("09-per-kw"));
    DumpEveryDialog(QStringLiteral("10-dialog"));
    DumpOpened(QStringLiteral("11-comparison"), mainWindow()->commands().compare);
}

}  // namespace
}  // namespace tpcalc::test
