/*
 * Plays the part of an ad overlay with a clock that update advances. show stores the close
 * callback, and holding that callback is what counts as being on screen. update or closeNow then
 * ends the ad through close, which reports whether it was watched.
 */
#include "engine/services/HeadlessAdPresenter.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <utility>

namespace eng {

HeadlessAdPresenter::HeadlessAdPresenter(Viewer viewer, double closeAfterSeconds)
    : viewer_(viewer),
      closeAfter_(closeAfterSeconds) {}

void HeadlessAdPresenter::setViewer(Viewer viewer, double closeAfterSeconds) {
    viewer_ = viewer;
    closeAfter_ = closeAfterSeconds;
}

void HeadlessAdPresenter::show(AdFormat kind, double durationSeconds, ClosedCallback onClosed) {
    if (isShowing()) {
        Log::error(std::string("headless ad overlay: ") + adFormatName(kind) +
                   " shown over another ad; closed at once");
        if (onClosed) onClosed(false);
        return;
    }
    kind_ = kind;
    duration_ = std::max(0.0, durationSeconds);
    elapsed_ = 0;
    onClosed_ = std::move(onClosed);
    ++adsShown_;
    // The callback runs before show returns in this mode.
    if (viewer_ == Viewer::WatchesInstantly) close(true);
}

void HeadlessAdPresenter::update(double unscaledDt) {
    if (!isShowing()) return;
    elapsed_ += unscaledDt;
    switch (viewer_) {
    case Viewer::WatchesInstantly:
        close(true);
        break;
    case Viewer::WatchesToEnd:
        if (elapsed_ >= duration_) close(true);
        break;
    case Viewer::ClosesAfter:
        // The set limit decides, not the time elapsed: with a limit of 5 and a duration of 30, a
        // single step of 40 seconds still closes the ad as unwatched.
        if (elapsed_ >= closeAfter_) close(closeAfter_ >= duration_);
        break;
    case Viewer::NeverCloses:
        break;
    }
}

void HeadlessAdPresenter::closeNow() {
    if (isShowing()) close(elapsed_ >= duration_);
}

double HeadlessAdPresenter::countdownLeft() const { return isShowing() ? std::max(0.0, duration_ - elapsed_) : 0.0; }

void HeadlessAdPresenter::close(bool watchedToEnd) {
    // The member is emptied before the call, so isShowing is already false and the callback may
    // show another ad.
    auto callback = std::move(onClosed_);
    onClosed_ = nullptr;
    if (callback) callback(watchedToEnd);
}

} // namespace eng
