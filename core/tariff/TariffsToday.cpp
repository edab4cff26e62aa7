#include "core/tariff/TariffsToday.h"

namespace tpcalc {

TariffsToday::TariffsToday(std::shared_ptr<const Tariffs> tariffs, Clock clock)
    : now_(std::move(tariffs)), clock_(std::move(clock)) {}

bool TariffsToday::Recheck() {
    const Date today = clock_ ? clock_() : tpcalc::Today();
    if (today == now_->Today()) return false;
    // The tariffs themselves are shared: a calculation's pointer to its own stays good.
    now_ = now_->On(today);
    return true;
}

}  // namespace tpcalc
