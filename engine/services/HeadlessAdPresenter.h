#pragma once
#include "engine/services/AdPresenter.h"

namespace eng {

// The ad overlay of headless runs and tests: nothing is drawn, and a simulated viewer
// decides when the ad is closed.
class HeadlessAdPresenter : public AdPresenter {
public:
    enum class Viewer {
        WatchesInstantly, // closes it as watched the moment it shows
        WatchesToEnd,     // closes it as soon as its countdown has run out
        ClosesAfter,      // closes it after a set number of seconds, watched or not
        NeverCloses,      // leaves it on screen until closeNow()
    };

    explicit HeadlessAdPresenter(Viewer viewer = Viewer::WatchesToEnd, double closeAfterSeconds = 0);

    void setViewer(Viewer viewer, double closeAfterSeconds = 0);

    void show(AdFormat kind, double durationSeconds, ClosedCallback onClosed) override;
    bool isShowing() const override { return static_cast<bool>(onClosed_); }
    void update(double unscaledDt) override;

    // The player presses close: watched if the countdown has run out.
    void closeNow();

    AdFormat kindOnScreen() const { return kind_; }
    double secondsOnScreen() const { return elapsed_; }
    double countdownLeft() const;
    int adsShown() const { return adsShown_; }

private:
    void close(bool watchedToEnd);

    Viewer viewer_;
    double closeAfter_;
    AdFormat kind_ = AdFormat::Interstitial;
    double duration_ = 0;
    double elapsed_ = 0;
    ClosedCallback onClosed_;
    int adsShown_ = 0;
};

} // namespace eng
