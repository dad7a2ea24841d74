/*
 * Tracks one banner from load request to result, with flags that decide whether it is on screen.
 * load() passes the request to the network, and the answer travels through the main thread queue
 * to finishLoad(), which updates the flags and emits the event. The banner must be owned by a
 * shared_ptr, as the answer finds it through weak_from_this().
 */
#include "engine/services/BannerView.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"

#include <exception>

namespace eng {

BannerView::BannerView(std::weak_ptr<AdNetwork> network, std::string unitId, AdSize size, AdPosition position)
    : network_(std::move(network)),
      unitId_(std::move(unitId)),
      size_(size),
      position_(position) {}

void BannerView::load(const AdRequest& request) {
    if (destroyed_ || loading_) return;
    auto network = network_.lock();
    if (!network) {
        Log::error("ads: banner \"" + unitId_ + "\" cannot load: the ad service has shut down");
        return;
    }
    loading_ = true;
    // A second answer to load 1 that arrives during load 2 carries ticket 1 and is dropped.
    const int ticket = ++loadTicket_;
    auto answer = [banner = weak_from_this(), ticket](const AdLoadResult& result) {
        // Holds only a weak reference, so a pending load does not keep the banner alive.
        MainThreadQueue::instance().post([banner, ticket, result] {
            if (auto self = banner.lock()) self->finishLoad(ticket, result);
        });
    };
    try {
        network->load(AdFormat::Banner, unitId_, request, answer);
    } catch (const std::exception& e) {
        Log::error("ads: loading banner \"" + unitId_ + "\" failed: " + e.what());
        // An exception takes the same queued path as a refusal, so loading_ is cleared.
        answer({false, e.what(), {}});
    } catch (...) {
        Log::error("ads: loading banner \"" + unitId_ + "\" failed with an unknown exception");
        answer({false, "unknown exception", {}});
    }
}

void BannerView::finishLoad(int ticket, const AdLoadResult& result) {
    if (ticket != loadTicket_ || !loading_ || destroyed_) return;
    loading_ = false;
    if (result.filled) {
        loaded_ = true;
        onLoaded.emit();
    } else {
        Log::info("ads: banner \"" + unitId_ + "\" failed to load: " + result.error);
        onFailedToLoad.emit(result.error);
    }
}

void BannerView::destroy() {
    destroyed_ = true;
    loading_ = false;
    visible_ = false;
}

} // namespace eng
