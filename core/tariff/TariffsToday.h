#pragma once
// The tariffs as of the day an injected clock tells: the windows ask again whenever the
// date matters (the charge, a measure, a sheet, the window's activation), and a new day
// chooses among the same files again. Start-up chooses by the files' heads; the files are
// read in full on a thread of their own once the window is painted (StartFullRead), and
// whatever needs a tariff itself waits for that read (Now). No Qt.
#include <functional>
#include <future>
#include <memory>
#include <thread>

#include "core/tariff/Tariffs.h"

namespace tpcalc {

class TariffsToday {
public:
    using Clock = std::function<Date()>;

    // `tariffs` as chosen at start; `clock` tells today (the machine's, or a test's).
    TariffsToday(std::shared_ptr<const Tariffs> tariffs, Clock clock);
    ~TariffsToday();

    // Chooses again when the clock tells another day than the last choice's; true when it did.
    bool Recheck();

    // Starts the full read (the built-in tariff's too) on a thread of its own, once; `done`
    // runs on that thread once it has finished (TakeFullRead(false) then takes it).
    void StartFullRead(std::function<void()> done = {});
    // Takes the full read in, waiting for it (or reading here when it was never started)
    // when `wait`; true when the tariffs at hand are read in full.
    bool TakeFullRead(bool wait);

    // Read in full: what a charge, a sheet or the "Тарифы" window takes.
    const Tariffs& Now() {
        TakeFullRead(true);
        return *now_;
    }
    const std::shared_ptr<const Tariffs>& Shared() {
        TakeFullRead(true);
        return now_;
    }
    // As they are at hand, perhaps only their heads scanned: enough for the status line.
    const Tariffs& AtHand() const { return *now_; }

private:
    std::shared_ptr<const Tariffs> now_;
    Clock clock_;
    bool read_ = false;
    std::future<std::shared_ptr<const Tariffs>> reading_;
    std::thread thread_;
};

}  // namespace tpcalc
