#pragma once
#include "engine/services/AdNetwork.h"
#include "engine/services/ServiceEvent.h"

#include <memory>
#include <string>

namespace eng {

// A banner strip. It is on screen once loaded unless hidden; whoever draws banners asks
// isOnScreen(). Events (main thread, in order): onLoaded, onFailedToLoad.
class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    BannerView(std::weak_ptr<AdNetwork> network, std::string unitId, AdSize size, AdPosition position);
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    void load(const AdRequest& request);
    void show() { visible_ = true; }
    void hide() { visible_ = false; }
    // Takes the banner off screen for good; it loads nothing more.
    void destroy();

    bool isLoaded() const { return loaded_; }
    bool isLoading() const { return loading_; }
    bool isVisible() const { return visible_; }
    bool isOnScreen() const { return loaded_ && visible_ && !destroyed_; }
    bool isDestroyed() const { return destroyed_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }
    const std::string& unitId() const { return unitId_; }

    ServiceEvent<> onLoaded;
    ServiceEvent<const std::string&> onFailedToLoad;

private:
    void finishLoad(int ticket, const AdLoadResult& result);

    std::weak_ptr<AdNetwork> network_;
    std::string unitId_;
    AdSize size_;
    AdPosition position_;
    bool loading_ = false;
    bool loaded_ = false;
    bool visible_ = true;
    bool destroyed_ = false;
    int loadTicket_ = 0;
};

} // namespace eng
