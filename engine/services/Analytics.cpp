/*
 * Stamps events, queues them for the log while storing is on, and calls the listeners straight
 * away. The log is opened through log() by the first event to be stored, and flush() is the one
 * place that empties the queue into it.
 */
#include "engine/services/Analytics.h"

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"

#include <exception>

namespace eng {

Analytics::Analytics(std::filesystem::path file, bool enabled, AnalyticsLog::Limits limits)
    : file_(std::move(file)),
      enabled_(enabled),
      limits_(limits) {}

Analytics::~Analytics() { flush(); }

AnalyticsLog* Analytics::log() {
    // The file is only created once there is something to keep in it.
    if (!log_ && enabled_) log_ = std::make_unique<AnalyticsLog>(file_, AnalyticsLog::Access::ReadWrite, limits_);
    flush();
    return log_.get();
}

void Analytics::flush() {
    waitedSeconds_ = 0;
    if (waiting_.empty() || !log_) return;
    // The queue is emptied whatever appendAll() returns: a batch that fails counts as 0 stored and
    // is dropped, not tried again.
    stored_ += log_->appendAll(waiting_);
    waiting_.clear();
}

void Analytics::update(double unscaledDt) {
    // No time is counted while the queue is empty, so the wait starts with the first queued event.
    if (waiting_.empty()) return;
    waitedSeconds_ += unscaledDt;
    if (waitedSeconds_ >= kBatchSeconds) flush();
}

void Analytics::logEvent(const std::string& name, const AnalyticsValues& values) {
    AnalyticsEvent event{WallClock::formatIso(WallClock::instance().now()), name, values};
    if (enabled_) {
        if (!log_) log();
        if (log_) waiting_.push_back(event);
        if (waiting_.size() >= kBatchEvents) flush();
    }
    // Listeners may add or remove listeners while being called; going over a copy keeps the loop's
    // iterators valid.
    auto listeners = listeners_;
    for (const auto& [id, listener] : listeners) {
        // A listener that throws must not keep the event from the others or stop the caller.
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
