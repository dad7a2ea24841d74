/*
 * Takes one ad from Idle through Loading, Loaded and Showing and back to Idle, passing load and
 * show on to the ad network and turning its answers into events. Answers go through post, so
 * finishLoad and finishShow run from the main-thread queue and not inside the network's call. Each
 * request takes a new ticket number, and an answer whose ticket or state no longer fits is
 * dropped. The object must be owned by a shared_ptr, or weak_from_this is empty and the queued
 * work finds no ad.
 */
#include "engine/services/FullScreenAd.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"

#include <exception>

namespace eng {

FullScreenAd::FullScreenAd(std::weak_ptr<AdNetwork> network, AdFormat format, std::string unitId)
    : network_(std::move(network)),
      format_(format),
      unitId_(std::move(unitId)) {}

std::string FullScreenAd::describe() const { return std::string(adFormatName(format_)) + " \"" + unitId_ + "\""; }

// Every format except Interstitial counts as rewarded, so a format added to the enum pays a reward
// unless it is excluded here.
bool FullScreenAd::grantsReward() const { return format_ != AdFormat::Interstitial; }

void FullScreenAd::post(std::weak_ptr<FullScreenAd> ad, std::function<void(FullScreenAd&)> work) {
    // An ad dropped by the game before its answer came simply hears nothing.
    MainThreadQueue::instance().post([ad = std::move(ad), work = std::move(work)] {
        if (auto self = ad.lock()) work(*self);
    });
}

void FullScreenAd::load(const AdRequest& request) {
    if (state_ == State::Loading || state_ == State::Showing) {
        Log::warning("ads: load of " + describe() + " ignored while it is " +
                     (state_ == State::Loading ? "loading" : "on screen"));
        return;
    }
    // A loaded ad is kept as it is, and onLoaded is not raised a second time.
    if (state_ == State::Loaded) return;
    auto network = network_.lock();
    if (!network) {
        Log::error("ads: " + describe() + " cannot load: the ad service has shut down");
        return;
    }
    // State and ticket are set before the network is asked, because its answer may be queued
    // before the call returns.
    state_ = State::Loading;
    const int ticket = ++loadTicket_;
    auto answer = [ad = weak_from_this(), ticket](const AdLoadResult& result) {
        post(ad, [ticket, result](FullScreenAd& self) { self.finishLoad(ticket, result); });
    };
    try {
        network->load(format_, unitId_, request, answer);
    } catch (const std::exception& e) {
        Log::error("ads: loading " + describe() + " failed: " + e.what());
        // A throw takes the same path as an ordinary failure. If the network had already answered,
        // the first queued answer moves the state on and this one is ignored.
        answer({false, e.what(), {}});
    } catch (...) {
        Log::error("ads: loading " + describe() + " failed with an unknown exception");
        answer({false, "unknown exception", {}});
    }
}

void FullScreenAd::finishLoad(int ticket, const AdLoadResult& result) {
    if (ticket != loadTicket_ || state_ != State::Loading) return;
    if (result.filled) {
        state_ = State::Loaded;
        reward_ = result.reward;
        onLoaded.emit();
    } else {
        state_ = State::Idle;
        Log::info("ads: " + describe() + " failed to load: " + result.error);
        onFailedToLoad.emit(result.error);
    }
}

bool FullScreenAd::show() {
    if (state_ != State::Loaded) {
        Log::warning("ads: show of " + describe() + " ignored: it is not loaded");
        return false;
    }
    auto network = network_.lock();
    if (!network) {
        Log::error("ads: " + describe() + " cannot show: the ad service has shut down");
        return false;
    }
    const int ticket = ++showTicket_;
    // Opening is queued before the network is asked, so that it comes first even when
    // the ad is closed at once; it is dropped if the network refuses the show.
    post(weak_from_this(), [ticket](FullScreenAd& self) {
        if (self.refusedShow_ != ticket) self.onOpening.emit();
    });
    state_ = State::Showing;
    std::optional<std::string> refusal;
    try {
        refusal = network->show(format_, unitId_, [ad = weak_from_this(), ticket](bool watchedToEnd) {
            post(ad, [ticket, watchedToEnd](FullScreenAd& self) { self.finishShow(ticket, watchedToEnd); });
        });
    } catch (const std::exception& e) {
        refusal = std::string("exception: ") + e.what();
    } catch (...) {
        refusal = "unknown exception";
    }
    if (refusal) {
        // The queued opening work still runs but finds its own ticket here and stays silent. If
        // show 3 is refused, a retry takes ticket 4 and its opening is raised.
        refusedShow_ = ticket;
        state_ = State::Loaded;
        Log::error("ads: showing " + describe() + " failed: " + *refusal);
        return false;
    }
    return true;
}

void FullScreenAd::finishShow(int ticket, bool watchedToEnd) {
    if (ticket != showTicket_ || ticket == refusedShow_ || state_ != State::Showing) return;
    state_ = State::Idle;
    // The state is already Idle here, so a handler of either event can call load straight away.
    if (watchedToEnd && grantsReward()) rewardEvent_.emit(reward_);
    onClosed.emit();
}

} // namespace eng
