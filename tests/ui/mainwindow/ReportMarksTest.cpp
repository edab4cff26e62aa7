// A measure's report line is found by its mark, wherever the user's lines put it.
#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include "ui/mainwindow/ReportMarks.h"

namespace tpcalc::test {
namespace {

TEST(ReportMarks, NeighboursKeepTheirMarksWhereverTheLineStands) {
    QPlainTextEdit report;
    AppendMeasureLine(report, QStringLiteral("A 1"), 1);
    report.appendPlainText(QStringLiteral("typed"));
    AppendMeasureLine(report, QStringLiteral("B 2"), 2);
    AppendMeasureLine(report, QStringLiteral("C 3"), 3);
    // C's line is last, B's between a typed line and C's, A's the very first.
    EXPECT_TRUE(RemoveMeasureLine(report, QStringLiteral("C 3"), 3));
    EXPECT_FALSE(RemoveMeasureLine(report, QStringLiteral("C 3"), 3));
    AppendMeasureLine(report, QStringLiteral("D 3"), 3);
    EXPECT_TRUE(RemoveMeasureLine(report, QStringLiteral("B 2"), 2));
    EXPECT_EQ(report.toPlainText(), QStringLiteral("A 1\ntyped\nD 3"));
    EXPECT_TRUE(RemoveMeasureLine(report, QStringLiteral("A 1"), 1));
    EXPECT_TRUE(RemoveMeasureLine(report, QStringLiteral("D 3"), 3));
    EXPECT_EQ(report.toPlainText(), QStringLiteral("typed"));
}

}  // namespace
}  // namespace tpcalc::test
