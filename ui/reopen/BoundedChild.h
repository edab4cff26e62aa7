#pragma once
// Work on a file from outside done in a child process under bounds: its memory growth and
// its processor time are capped by the system, so a file built to expand (a compressed
// stream of gigabytes) or to make the reader spin ends the child, not the program. No Qt.
#include <cstddef>
#include <functional>
#include <string>

namespace tpcalc {

struct ChildBounds {
    std::size_t memoryGrowth;  // bytes of address space beyond what the program already has
    int cpuSeconds;            // processor time
    int wallSeconds;           // a backstop for a child that waits instead of working
};

enum class ChildOutcome {
    Done,     // `output` is what the work returned
    Refused,  // the work threw; `output` is its what()
    OutOfMemory,
    OutOfTime,
    Crashed,
};

struct ChildResult {
    ChildOutcome outcome;
    std::string output;
    long peakKilobytes = 0;  // the child's largest resident size
};

// Runs `work` in a forked child under `bounds` and hands back what it returned or threw.
ChildResult RunBounded(const std::function<std::string()>& work, const ChildBounds& bounds);

}  // namespace tpcalc
