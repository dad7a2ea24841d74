#pragma once
#include "engine/services/AdNetwork.h"
#include "engine/services/ServiceEvent.h"

#include <memory>
#include <string>

namespace eng {

// A full-screen ad: loaded, shown once, gone. Every event reaches its handlers on the
// main thread, through MainThreadQueue, in the order it happened; whatever the network
// throws is logged and never reaches the caller. Created by MobileAds or VideoAds.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    enum class State { Idle, Loading, Loaded, Showing };

    FullScreenAd(std::weak_ptr<AdNetwork> network, AdFormat format, std::string unitId);
    virtual ~FullScreenAd() = default;
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    void load(const AdRequest& request);
    // Returns whether the ad went on screen; showing an ad that is not loaded does nothing.
    bool show();

    State state() const { return state_; }
    bool isLoaded() const { return state_ == State::Loaded; }
    bool isLoading() const { return state_ == State::Loading; }
    bool isShowing() const { return state_ == State::Showing; }
    AdFormat format() const { return format_; }
    const std::string& unitId() const { return unitId_; }

    ServiceEvent<> onLoaded;
    ServiceEvent<const std::string&> onFailedToLoad;
    ServiceEvent<> onOpening;
    ServiceEvent<> onClosed;

    // Raised between opening and closed when a rewarded kind was watched to its end.
    ServiceEvent<const AdReward&>& rewardEvent() { return rewardEvent_; }

protected:
    void setUnitId(std::string unitId) { unitId_ = std::move(unitId); }

private:
    bool grantsReward() const;
    std::string describe() const;
    static void post(std::weak_ptr<FullScreenAd> ad, std::function<void(FullScreenAd&)> work);
    void finishLoad(int ticket, const AdLoadResult& result);
    void finishShow(int ticket, bool watchedToEnd);

    std::weak_ptr<AdNetwork> network_;
    AdFormat format_;
    std::string unitId_;
    State state_ = State::Idle;
    AdReward reward_;
    int loadTicket_ = 0;
    int showTicket_ = 0;
    int refusedShow_ = 0;
    ServiceEvent<const AdReward&> rewardEvent_;
};

} // namespace eng
