/*
 * Draws one house-ad strip that mirrors the state of the banner views. Each follow() looks up the
 * banner to show, builds the objects if there are none, then moves the strip to that banner's edge
 * and switches it on; with no banner on screen the strip is switched off but kept for later. The
 * strip reads only size and position from the banner, while its content comes from the HouseAd
 * given at construction.
 */
#include "engine/services/BannerStrip.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/services/AdOverlayParts.h"
#include "engine/services/MobileAds.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace eng {
namespace {

using Parts = AdOverlayParts;

// Walks the whole list without stopping early, so with several banners on screen the last in list
// order wins.
std::shared_ptr<BannerView> lastOnScreen(const MobileAds& ads) {
    std::shared_ptr<BannerView> shown;
    for (auto& banner : ads.banners())
        if (banner->isOnScreen()) shown = banner;
    return shown;
}

} // namespace

BannerStrip::BannerStrip(HouseAd ad)
    : ad_(std::move(ad)) {}

BannerStrip::~BannerStrip() {
    // Only build() sets root_, and it sets world_ first, so world_ is not null whenever there is a
    // root to destroy.
    if (GameObject* root = root_.get()) world_->destroy(root);
}

void BannerStrip::follow(World& world, const MobileAds& ads) {
    std::shared_ptr<BannerView> banner = lastOnScreen(ads);
    if (!banner) {
        // setActive is called only on a change, since this runs every frame.
        if (GameObject* root = root_.get(); root && root->activeSelf()) root->setActive(false);
        return;
    }
    // Also builds again if the root has gone in the meantime.
    if (!root_) build(world);
    // Placed on every call, because another banner with a different size or edge may have taken
    // over; done before switching on so the strip does not appear at its old place.
    place(banner->size(), banner->position());
    if (!root_->activeSelf()) root_->setActive(true);
}

bool BannerStrip::isShown() const {
    GameObject* root = root_.get();
    return root && root->activeInHierarchy();
}

void BannerStrip::place(AdSize size, AdPosition position) {
    RectTransform& rect = Parts::rectOf(*strip_);
    // Vertical anchor and pivot share this value, so the strip lies against the edge and grows
    // inwards; every position other than Bottom goes to the top.
    float edge = position == AdPosition::Bottom ? 0.f : 1.f;
    rect.pivot = {0.5f, edge};
    rect.anchoredPosition = {0, 0};
    if (size == AdSize::SmartBanner) {
        // With anchors at both sides and no extra width the strip is as wide as its parent. The
        // other branch pins both anchors to the middle and gets a fixed width of 960.
        rect.anchorMin = {0, edge};
        rect.anchorMax = {1, edge};
        rect.sizeDelta = {0, kHeight};
    } else {
        rect.anchorMin = rect.anchorMax = {0.5f, edge};
        rect.sizeDelta = {kStandardWidth, kHeight};
    }
}

void BannerStrip::build(World& world) {
    world_ = &world;
    GameObject* root = Parts::overlayRoot(world, "AdBanner", kSortingOrder);
    root_ = root;
    GameObject* strip = Parts::child(*root, "Strip");
    strip_ = strip;
    auto* background = strip->addComponent<Image>();
    background->color = Parts::hex("#1f1a3d");
    // No image in the strip may be a raycast target, or it would take touches meant for the game.
    background->raycastTarget = false;

    GameObject* accent = Parts::child(*strip, "Accent");
    RectTransform& accentRect = Parts::rectOf(*accent);
    accentRect.anchorMin = {0, 1};
    accentRect.anchorMax = {1, 1};
    accentRect.pivot = {0.5f, 1};
    accentRect.anchoredPosition = {0, 0};
    accentRect.sizeDelta = {0, 6};
    accent->addComponent<Image>()->color = Parts::hex("#6d4aff");
    accent->getComponent<Image>()->raycastTarget = false;

    GameObject* tile = Parts::child(*strip, "Icon");
    // The accent line covers the top 6 of the strip's 150 units, so the middle of the remaining
    // 144 lies 3 below the strip's own middle, hence the -3 here and on the play box.
    Parts::place(*tile, {0, 0.5f}, {104, -3}, {108, 108});
    Parts::roundedBox(*tile, Parts::hex("#6d4aff"), 26)->raycastTarget = false;
    GameObject* icon = Parts::child(*tile, "Emoji");
    Parts::place(*icon, {0.5f, 0.5f}, {0, 0}, {76, 76});
    Parts::emoji(*icon, ad_.emoji);

    GameObject* title = Parts::child(*strip, "Title");
    RectTransform& titleRect = Parts::place(*title, {0, 0.5f}, {0, 22}, {560, 56});
    // The pivot moves to the left edge, so the position is set again: the box now runs from 184 to
    // 744, and the text starts at 184.
    titleRect.pivot = {0, 0.5f};
    titleRect.anchoredPosition = {184, 22};
    Parts::label(*title, ad_.title, 44, Color::white(), TextAnchor::MiddleLeft);

    GameObject* line = Parts::child(*strip, "Line");
    RectTransform& lineRect = Parts::place(*line, {0, 0.5f}, {0, -28}, {560, 44});
    lineRect.pivot = {0, 0.5f};
    lineRect.anchoredPosition = {184, -28};
    Parts::label(*line, ad_.line, 30, Parts::hex("#b9b4d6"), TextAnchor::MiddleLeft)->bestFit = true;

    GameObject* play = Parts::child(*strip, "Play");
    Parts::place(*play, {1, 0.5f}, {-130, -3}, {200, 84});
    Parts::roundedBox(*play, Parts::hex("#22c55e"), 42)->raycastTarget = false;
    GameObject* playLabel = Parts::child(*play, "Label");
    Parts::rectOf(*playLabel).stretchToParent();
    Parts::label(*playLabel, "PLAY", 40, Color::white());

    GameObject* badge = Parts::child(*strip, "Badge");
    RectTransform& badgeRect = Parts::place(*badge, {0, 1}, {0, 0}, {56, 32});
    badgeRect.pivot = {0, 1};
    // Starts 6 units down, directly under the accent line.
    badgeRect.anchoredPosition = {0, -6};
    Parts::roundedBox(*badge, Parts::hex("#ffc93c"), 6)->raycastTarget = false;
    GameObject* badgeLabel = Parts::child(*badge, "Label");
    Parts::rectOf(*badgeLabel).stretchToParent();
    Parts::label(*badgeLabel, "Ad", 24, Parts::hex("#1f1a3d"));
}

} // namespace eng
