/*
 * Turns ad requests into delayed callbacks without a server. load() queues an outcome that is
 * already decided, update() counts the queue down and calls back what has fallen due, and show()
 * hands an ad to the presenter. The run clock that update() advances also drives the interstitial
 * cap, which is checked when a load falls due and again in show(), so without updates no load
 * completes and the cap does not move on.
 */
#include "engine/services/LocalAdNetwork.h"

#include <utility>

namespace eng {

LocalAdNetwork::LocalAdNetwork(Config config, AdPresenter* presenter)
    : config_(std::move(config)),
      presenter_(presenter),
      random_(config_.seed) {}

void LocalAdNetwork::load(AdFormat format, const std::string& unitId, const AdRequest&, LoadDone done) {
    // The outcome is drawn when the load is asked for, so the sequence of fills depends
    // only on the order of requests, never on frame timing; only the frequency cap is
    // looked at when the load completes.
    pending_.push_back({config_.loadDelaySeconds, decide(format, unitId), std::move(done), format});
}

bool LocalAdNetwork::interstitialAllowed() const {
    if (runSeconds_ < config_.interstitialFirstAfterSeconds) return false;
    // With a gap of 30 and the last interstitial at 100, second 129 is refused and second 130 is
    // allowed.
    return !lastInterstitialAt_ || runSeconds_ - *lastInterstitialAt_ >= config_.interstitialGapSeconds;
}

AdLoadResult LocalAdNetwork::decide(AdFormat format, const std::string& unitId) {
    AdLoadResult result;
    // Drawn before the checks, so a load that fails for another reason still uses up its draw and
    // later outcomes do not shift.
    double draw = std::uniform_real_distribution<double>(0.0, 1.0)(random_);
    if (unitId.empty()) {
        result.error = std::string("no ad unit id for the ") + adFormatName(format);
    } else if (forcedFailure_) {
        result.error = "Internal error (loads are set to fail)";
    } else if (draw >= config_.fillRate) {
        // At a fill rate of 0.7 a draw of 0.69 fills and one of 0.7 does not.
        result.error = "No fill";
    } else {
        result.filled = true;
        if (format == AdFormat::Rewarded || format == AdFormat::RewardedVideo || format == AdFormat::Video)
            result.reward = config_.reward;
    }
    return result;
}

void LocalAdNetwork::update(double unscaledDt) {
    runSeconds_ += unscaledDt;
    // Loads asked for by the callbacks below wait for the next update.
    std::vector<PendingLoad> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        it->secondsLeft -= unscaledDt;
        if (it->secondsLeft <= 0) {
            if (it->format == AdFormat::Interstitial && it->result.filled && !interstitialAllowed())
                it->result = AdLoadResult{false, "No fill (frequency cap)", {}};
            // Moved out first and called after the loop, because a callback may call load(), which
            // grows pending_ and would invalidate the iterator.
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& load : due)
        if (load.done) load.done(load.result);
}

std::optional<std::string> LocalAdNetwork::show(AdFormat format, const std::string&, ShowDone done) {
    if (format == AdFormat::Banner) return "a banner is not a full-screen ad";
    if (!presenter_) return "no ad overlay is available";
    if (presenter_->isShowing()) return "another ad is on screen";
    if (format == AdFormat::Interstitial) {
        if (!interstitialAllowed()) return "the frequency cap holds interstitials back";
        // The gap counts from the moment of showing, so the time the ad stays on screen is part of
        // it.
        lastInterstitialAt_ = runSeconds_;
    }
    presenter_->show(format, durationOf(format), std::move(done));
    return std::nullopt;
}

double LocalAdNetwork::durationOf(AdFormat format) const {
    return format == AdFormat::Interstitial ? config_.interstitialSeconds : config_.rewardedSeconds;
}

} // namespace eng
