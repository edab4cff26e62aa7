#include "ui/mainwindow/ReportMarks.h"

#include <QPlainTextEdit>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace tpcalc {
namespace {

constexpr int kUnmarked = -1;

// The block and the line break before it (after it, for the first block). Merging across
// a line break keeps one block's state only: the neighbour's is put back.
void RemoveBlock(QTextDocument& document, const QTextBlock& block) {
    QTextCursor cursor(&document);
    if (const QTextBlock previous = block.previous(); previous.isValid()) {
        const int state = previous.userState(), position = previous.position();
        cursor.setPosition(position + previous.length() - 1);
        cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        document.findBlock(position).setUserState(state);
    } else if (const QTextBlock next = block.next(); next.isValid()) {
        const int state = next.userState();
        cursor.setPosition(block.position());
        cursor.setPosition(next.position(), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        document.firstBlock().setUserState(state);
    } else {
        cursor.select(QTextCursor::Document);
        cursor.removeSelectedText();
    }
}

}  // namespace

void AppendMeasureLine(QPlainTextEdit& report, const QString& line, int number) {
    report.appendPlainText(line);
    report.document()->lastBlock().setUserState(number);
}

void AppendMeasureLines(QPlainTextEdit& report, const MeasureLines& lines) {
    // A line that breaks into several blocks is marked on its last, one append at a time.
    const auto breaks = [](const QString& line) {
        for (const QChar c : line)
            if (c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar(0xfdd0) || c == QChar(0xfdd1))
                return true;
        return false;
    };
    if (std::any_of(lines.begin(), lines.end(), [&](const auto& l) { return breaks(l.first); })) {
        for (const auto& [line, number] : lines) AppendMeasureLine(report, line, number);
        return;
    }
    if (lines.empty()) return;
    QTextDocument& document = *report.document();
    const bool empty = document.isEmpty();
    const QTextBlock before = document.lastBlock();
    QStringList text;
    for (const auto& l : lines) text << l.first;
    report.appendPlainText(text.join(u'\n'));
    QTextBlock block = empty ? document.firstBlock() : before.next();
    for (const auto& l : lines) {
        block.setUserState(l.second);
        block = block.next();
    }
}

bool RemoveMeasureLine(QPlainTextEdit& report, const QString& line, int number) {
    QTextDocument& document = *report.document();
    QTextBlock found;
    for (QTextBlock b = document.lastBlock(); b.isValid() && !found.isValid(); b = b.previous()) {
        if (b.userState() != number) continue;
        if (b.text() == line) found = b;
        // A line break typed at the start of the line leaves the mark on the empty line above.
        else if (b.next().isValid() && b.next().userState() == kUnmarked && b.next().text() == line)
            found = b.next();
    }
    // The number goes to the next measure added: no stale mark may stay behind.
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        if (b.userState() == number) b.setUserState(kUnmarked);
    if (!found.isValid()) return false;
    RemoveBlock(document, found);
    return true;
}

}  // namespace tpcalc
