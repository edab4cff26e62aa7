#pragma once
// The report is the user's to edit; a measure's own line carries the measure's number as
// its block's user state, so taking the measure back finds that line, not a line count.
#include <QString>
#include <utility>
#include <vector>

class QPlainTextEdit;

namespace tpcalc {

// Appends `line` as the line of measure `number` (1 for the first added).
void AppendMeasureLine(QPlainTextEdit& report, const QString& line, int number);

// Appends each line as AppendMeasureLine would, in one edit: the report lays out only what
// it shows, not every line on the way.
using MeasureLines = std::vector<std::pair<QString, int>>;  // line, number
void AppendMeasureLines(QPlainTextEdit& report, const MeasureLines& lines);

// Removes the line of measure `number` if it still reads `line`; a line the user has
// changed, and every line the user typed, stays. False when nothing was removed.
bool RemoveMeasureLine(QPlainTextEdit& report, const QString& line, int number);

}  // namespace tpcalc
