#include "core/tariff/TariffsToday.h"

namespace tpcalc {

TariffsToday::TariffsToday(std::shared_ptr<const Tariffs> tariffs, Clock clock)
    : now_(std::move(tariffs)), clock_(std::move(clock)) {}

TariffsToday::~TariffsToday() {
    // A read still running owns nothing of this object; it is waited for, not abandoned.
    if (thread_.joinable()) thread_.join();
}

bool TariffsToday::Recheck() {
    const Date today = clock_ ? clock_() : tpcalc::Today();
    if (today == now_->Today()) return false;
    // The tariffs themselves are shared: a calculation's pointer to its own stays good.
    now_ = now_->On(today);
    return true;
}

void TariffsToday::StartFullRead(std::function<void()> done) {
    if (read_ || reading_.valid()) return;
    std::promise<std::shared_ptr<const Tariffs>> promise;
    reading_ = promise.get_future();
    thread_ = std::thread([promise = std::move(promise), tariffs = now_, done = std::move(done)]() mutable {
        try {
            promise.set_value(tariffs->ReadInFull());
        } catch (...) {
            promise.set_exception(std::current_exception());
        }
        if (done) done();
    });
}

bool TariffsToday::TakeFullRead(bool wait) {
    if (read_) return true;
    if (!reading_.valid()) {
        if (!wait) return false;
        StartFullRead();
    }
    if (!wait && reading_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    const Date day = now_->Today();
    now_ = reading_.get();  // rethrows what the read threw
    if (now_->Today() != day) now_ = now_->On(day);
    read_ = true;
    return true;
}

}  // namespace tpcalc
