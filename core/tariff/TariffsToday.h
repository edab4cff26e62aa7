#pragma once
// The tariffs as of the day an injected clock tells: the windows ask again whenever the
// date matters (the charge, a measure, a sheet, the window's activation), and a new day
// chooses among the same files again. No Qt.
#include <functional>
#include <memory>

#include "core/tariff/Tariffs.h"

namespace tpcalc {

class TariffsToday {
public:
    using Clock = std::function<Date()>;

    // `tariffs` as chosen at start; `clock` tells today (the machine's, or a test's).
    TariffsToday(std::shared_ptr<const Tariffs> tariffs, Clock clock);

    // Chooses again when the clock tells another day than the last choice's; true when it did.
    bool Recheck();

    const Tariffs& Now() const { return *now_; }
    const std::shared_ptr<const Tariffs>& Shared() const { return now_; }

private:
    std::shared_ptr<const Tariffs> now_;
    Clock clock_;
};

}  // namespace tpcalc
