#pragma once
// The report is the user's to edit; a measure's own line carries the measure's number as
// its block's user state, so taking the measure back finds that line, not a line count.
#include <QString>

class QPlainTextEdit;

namespace tpcalc {

// Appends `line` as the line of measure `number` (1 for the first added).
void AppendMeasureLine(QPlainTextEdit& report, const QString& line, int number);

// Removes the line of measure `number` if it still reads `line`; a line the user has
// changed, and every line the user typed, stays. False when nothing was removed.
bool RemoveMeasureLine(QPlainTextEdit& report, const QString& line, int number);

}  // namespace tpcalc
