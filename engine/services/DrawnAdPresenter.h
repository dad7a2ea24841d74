#pragma once
#include "engine/core/Ref.h"
#include "engine/services/AdPresenter.h"
#include "engine/services/HouseAd.h"

#include <memory>
#include <string>

namespace eng {

class Button;
class GameObject;
class Text;
class World;

// The ad overlay the player sees: a full-screen house ad on a screen-space canvas of its
// own ("AdOverlay", made on the first show and switched off between ads), drawn over
// everything and catching every touch while it is up, kept across scene loads. An interstitial may be closed with its ✕ at once. Rewarded kinds count down
// ("Reward in 5", 4, 3...) on unscaled time, so a paused game does not stop them; closed
// before the end they report not watched, and at the end they show "Reward earned" for
// a moment and close themselves as watched.
class DrawnAdPresenter : public AdPresenter {
public:
    static constexpr int kSortingOrder = 30000;
    static constexpr double kRewardEarnedSeconds = 1.0;

    DrawnAdPresenter(World& world, HouseAd ad);
    ~DrawnAdPresenter() override;
    DrawnAdPresenter(const DrawnAdPresenter&) = delete;
    DrawnAdPresenter& operator=(const DrawnAdPresenter&) = delete;

    void show(AdFormat kind, double durationSeconds, ClosedCallback onClosed) override;
    bool isShowing() const override { return static_cast<bool>(onClosed_); }
    void update(double unscaledDt) override;

    // The player presses ✕: watched when the countdown has run out.
    void close();

    GameObject* overlay() const { return overlay_.get(); }
    Button* closeButton() const { return closeButton_.get(); }
    // What the countdown line says now; empty for an interstitial.
    std::string countdownText() const;

private:
    void build();
    void setUpForKind();
    void buildCard(GameObject& root);
    void buildCountdown(GameObject& root);
    void buildCloseButton(GameObject& root);
    void showProgress();
    bool counts() const;
    void finish(bool watchedToEnd);

    World& world_;
    HouseAd ad_;
    AdFormat kind_ = AdFormat::Interstitial;
    double duration_ = 0;
    double elapsed_ = 0;
    bool earned_ = false;
    ClosedCallback onClosed_;
    std::shared_ptr<char> alive_ = std::make_shared<char>(0);

    Ref<GameObject> overlay_;
    Ref<Button> closeButton_;
    Ref<GameObject> countdownPill_;
    Ref<Text> countdown_;
    Ref<GameObject> progressTrack_;
    Ref<GameObject> progressFill_;
};

} // namespace eng
