#include "ui/desktop/MessageBoxFit.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QRect>
#include <QTextLayout>
#include <algorithm>

#include "ui/widgets/Text.h"

namespace tpcalc {
namespace {

// Room the box takes besides its text: the icon and margins beside it, the title bar,
// margins and the button row below it (generous for every style and scale).
constexpr int kBesideText = 100, kBelowText = 160;
// More than any screen shows: the rest of a longer text is not laid out at all.
constexpr qsizetype kLaidOutAtMost = 20000;

struct Lines {
    QStringList lines;
    bool brokeWord = false;  // a word wider than a line had to be broken
};

// The text's lines at `width`, broken at blanks and, where a word is wider, anywhere;
// at most `most` lines.
Lines Wrap(const QString& text, const QFont& font, int width, int most) {
    Lines wrapped;
    for (const QString& paragraph : text.left(kLaidOutAtMost).split(u'\n')) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            const int end = line.textStart() + line.textLength();
            if (end < paragraph.size() && !paragraph[end - 1].isSpace()) wrapped.brokeWord = true;
            wrapped.lines << paragraph.mid(line.textStart(), line.textLength());
            if (wrapped.lines.size() > most) break;
        }
        layout.endLayout();
        if (wrapped.lines.size() > most) break;
    }
    return wrapped;
}

}  // namespace

void SetTextToFit(QMessageBox& box, const QString& text, const QRect& room) {
    box.setTextFormat(Qt::PlainText);
    const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const QFont font = label ? label->font() : box.font();
    const QFontMetrics metrics(font);
    // The box wraps its text at most half the screen wide (and 500 px) by itself.
    const int width = std::max(100, std::min(room.width() / 2, 500) - kBesideText);
    const int most = std::max(2, (room.height() - kBelowText) / std::max(1, metrics.lineSpacing()));
    const Lines wrapped = Wrap(text, font, width, most);
    if (wrapped.lines.size() <= most && !wrapped.brokeWord) {
        box.setText(text);
        return;
    }
    QStringList shown = wrapped.lines.mid(0, std::min<qsizetype>(wrapped.lines.size(), most));
    if (wrapped.lines.size() > most) {
        shown = shown.mid(0, most - 1);
        qsizetype kept = 0;
        for (const QString& line : shown) kept += line.size();
        shown.last() += QChar(0x2026);
        shown << Text("[сообщение сокращено, показано знаков: %1 из %2]").arg(kept).arg(text.size());
    }
    box.setText(shown.join(u'\n'));
}

}  // namespace tpcalc
