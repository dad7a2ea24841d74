#pragma once
#include "engine/core/Ref.h"
#include "engine/services/AdTypes.h"
#include "engine/services/HouseAd.h"

namespace eng {

class GameObject;
class MobileAds;
class World;

// The drawn banner: while a banner view is on screen (loaded, shown, not destroyed) a
// house-ad strip sits at its edge of the screen — full width for a smart banner — and
// it goes when the banner is hidden or destroyed. It lets touches through to the game.
// Kept across scene loads, under the full-screen ads.
class BannerStrip {
public:
    static constexpr int kSortingOrder = 29000;
    static constexpr float kHeight = 150;
    static constexpr float kStandardWidth = 960;

    explicit BannerStrip(HouseAd ad);
    ~BannerStrip();
    BannerStrip(const BannerStrip&) = delete;
    BannerStrip& operator=(const BannerStrip&) = delete;

    // Called once a frame: puts the strip in line with the last banner on screen.
    void follow(World& world, const MobileAds& ads);

    bool isShown() const;
    GameObject* root() const { return root_.get(); }
    GameObject* strip() const { return strip_.get(); }

private:
    void build(World& world);
    void place(AdSize size, AdPosition position);

    HouseAd ad_;
    World* world_ = nullptr;
    Ref<GameObject> root_;
    Ref<GameObject> strip_;
};

} // namespace eng
