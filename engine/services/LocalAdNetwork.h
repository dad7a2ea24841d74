#pragma once
#include "engine/services/AdNetwork.h"
#include "engine/services/AdPresenter.h"

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace eng {

// The ad network of the offline game: it fills loads with house ads after a delay of
// frame time, with a fill rate drawn from a seeded generator (so runs repeat exactly),
// and shows them through an AdPresenter.
class LocalAdNetwork : public AdNetwork {
public:
    struct Config {
        double loadDelaySeconds = 1.0;
        double fillRate = 1.0;          // chance that a load is filled, 0 to 1
        double rewardedSeconds = 5.0;   // countdown of rewarded kinds
        double interstitialSeconds = 0; // an interstitial may be closed at once
        // The frequency cap of interstitials, as ad networks have: none in the first
        // seconds of the run, and at least this long between two. While capped a load
        // is not filled and a show is refused. 0: no cap.
        double interstitialFirstAfterSeconds = 0;
        double interstitialGapSeconds = 0;
        std::uint32_t seed = 1;
        AdReward reward{1, "Reward"};
    };

    LocalAdNetwork(Config config, AdPresenter* presenter);

    void setPresenter(AdPresenter* presenter) { presenter_ = presenter; }
    void setLoadDelay(double seconds) { config_.loadDelaySeconds = seconds; }
    void setFillRate(double fillRate) { config_.fillRate = fillRate; }
    void setRewardedSeconds(double seconds) { config_.rewardedSeconds = seconds; }
    void setSeed(std::uint32_t seed) { random_.seed(seed); }
    void setInterstitialCap(double firstAfterSeconds, double gapSeconds) {
        config_.interstitialFirstAfterSeconds = firstAfterSeconds;
        config_.interstitialGapSeconds = gapSeconds;
    }
    // While set, every load fails.
    void setForcedFailure(bool fail) { forcedFailure_ = fail; }
    const Config& config() const { return config_; }
    int pendingLoads() const { return static_cast<int>(pending_.size()); }

    void load(AdFormat format, const std::string& unitId, const AdRequest& request, LoadDone done) override;
    std::optional<std::string> show(AdFormat format, const std::string& unitId, ShowDone done) override;
    void update(double unscaledDt) override;

    // Whether the cap lets an interstitial show now.
    bool interstitialAllowed() const;

private:
    struct PendingLoad {
        double secondsLeft;
        AdLoadResult result;
        LoadDone done;
        AdFormat format;
    };

    AdLoadResult decide(AdFormat format, const std::string& unitId);
    double durationOf(AdFormat format) const;

    Config config_;
    AdPresenter* presenter_;
    std::mt19937 random_;
    bool forcedFailure_ = false;
    std::vector<PendingLoad> pending_;
    double runSeconds_ = 0;
    std::optional<double> lastInterstitialAt_;
};

} // namespace eng
