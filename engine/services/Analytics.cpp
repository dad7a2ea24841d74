#include "engine/services/Analytics.h"

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"

#include <exception>

namespace eng {

Analytics::Analytics(std::filesystem::path file, bool enabled)
    : file_(std::move(file)),
      enabled_(enabled) {}

AnalyticsLog* Analytics::log() {
    // The file is only created once there is something to keep in it.
    if (!log_ && enabled_) log_ = std::make_unique<AnalyticsLog>(file_);
    return log_.get();
}

void Analytics::logEvent(const std::string& name, const AnalyticsValues& values) {
    AnalyticsEvent event{WallClock::formatIso(WallClock::instance().now()), name, values};
    if (enabled_) {
        if (AnalyticsLog* store = log(); store && store->append(event)) ++stored_;
    }
    auto listeners = listeners_;
    for (const auto& [id, listener] : listeners) {
        try {
            listener(event);
        } catch (const std::exception& e) {
            Log::error(std::string("analytics listener failed: ") + e.what());
        }
    }
}

int Analytics::addListener(Listener listener) {
    listeners_.emplace(nextListener_, std::move(listener));
    return nextListener_++;
}

void Analytics::removeListener(int id) { listeners_.erase(id); }

} // namespace eng
