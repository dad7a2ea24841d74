/*
 * Runs one full-screen ad at a time over a reusable set of overlay objects. show() stores the
 * callback, builds the overlay if needed and resets it; update() advances the clock and the
 * countdown; the ad ends through close() or update(), both by way of finish(). The stored callback
 * doubles as the "showing" state, so it is set for exactly as long as an ad is up. The World is
 * held by reference and must outlive the presenter.
 */
#include "engine/services/DrawnAdPresenter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/services/AdOverlayParts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

namespace eng {
namespace {

using Parts = AdOverlayParts;

const Color kInk = Parts::hex("#1f1a3d");
const Color kViolet = Parts::hex("#6d4aff");
const Color kGold = Parts::hex("#ffc93c");
const Color kGreen = Parts::hex("#22c55e");

constexpr Vec2 kCentre = {0.5f, 0.5f};
constexpr Vec2 kCardSize = {920, 1320};
// The card's centre lies 60 above the middle of the screen, leaving more room below it for the
// countdown and progress bar.
constexpr float kCardY = 60;

} // namespace

DrawnAdPresenter::DrawnAdPresenter(World& world, HouseAd ad)
    : world_(world),
      ad_(std::move(ad)) {}

DrawnAdPresenter::~DrawnAdPresenter() {
    if (GameObject* root = overlay_.get()) world_.destroy(root);
}

void DrawnAdPresenter::show(AdFormat kind, double durationSeconds, ClosedCallback onClosed) {
    // The ad already up keeps running with its own callback; only the new request is answered, as
    // not watched.
    if (isShowing()) {
        Log::error(std::string("ad overlay: ") + adFormatName(kind) + " shown over another ad; closed at once");
        if (onClosed) onClosed(false);
        return;
    }
    kind_ = kind;
    // A negative duration becomes 0, so the reward is earned at once.
    duration_ = std::max(0.0, durationSeconds);
    elapsed_ = 0;
    earned_ = false;
    // An empty callback is replaced by one that does nothing, because isShowing() would otherwise
    // report no ad and neither update() nor close() would act.
    onClosed_ = onClosed ? std::move(onClosed) : [](bool) {};
    if (!overlay_) build();
    setUpForKind();
    // Fills in the countdown now, so the first frame already reads "Reward in 5" for a five-second
    // ad.
    showProgress();
}

void DrawnAdPresenter::update(double unscaledDt) {
    if (!isShowing()) return;
    elapsed_ += unscaledDt;
    // Without this check a lost overlay would leave the ad "showing" with no button to end it, and
    // each later show() would be refused.
    if (!overlay_ || !overlay_->activeSelf()) {
        Log::warning("ad overlay: the overlay was removed or switched off while its ad was on screen; the ad is closed");
        // A rewarded ad still needs its full time here, while an interstitial has nothing to earn
        // and is reported as watched.
        finish(counts() ? elapsed_ >= duration_ : true);
        return;
    }
    if (!counts()) return;
    showProgress();
    // A five-second ad closes itself at 6 seconds, after "Reward earned" has stood for one.
    if (elapsed_ >= duration_ + kRewardEarnedSeconds) finish(true);
}

void DrawnAdPresenter::close() {
    // Closing a five-second rewarded ad at 2 seconds reports false; pressing ✕ while "Reward
    // earned" is up reports true. A second press finds no ad showing and does nothing.
    if (isShowing()) finish(elapsed_ >= duration_);
}

std::string DrawnAdPresenter::countdownText() const {
    const Text* text = countdown_.get();
    return text ? text->text : std::string();
}

bool DrawnAdPresenter::counts() const { return kind_ != AdFormat::Interstitial; }

void DrawnAdPresenter::finish(bool watchedToEnd) {
    if (GameObject* root = overlay_.get()) root->setActive(false);
    // The callback is taken out and the member cleared before the call, so the callback may itself
    // show the next ad. The explicit null is needed because a moved-from std::function has no
    // specified state.
    auto callback = std::move(onClosed_);
    onClosed_ = nullptr;
    // Reached from the close button too, outside the services' own guard.
    try {
        callback(watchedToEnd);
    } catch (const std::exception& e) {
        Log::error(std::string("ad overlay: closing the ad failed: ") + e.what());
    } catch (...) {
        Log::error("ad overlay: closing the ad failed with an unknown exception");
    }
}

void DrawnAdPresenter::showProgress() {
    if (!counts()) return;
    Text* text = countdown_.get();
    GameObject* fill = progressFill_.get();
    if (!text || !fill) return;
    double left = duration_ - elapsed_;
    if (left > 0) {
        // Rounded up, so 4.2 seconds left reads 5 and 0.3 reads 1; the text never reaches 0 before
        // the reward line replaces it.
        text->text = "Reward in " + std::to_string(static_cast<int>(std::ceil(left)));
    } else if (!earned_) {
        // The flag lets the text and colour change once per ad; show() resets it.
        earned_ = true;
        text->text = "Reward earned";
        text->color = kGold;
    }
    // A zero duration gives a full bar instead of a division by zero.
    float done = duration_ > 0 ? static_cast<float>(std::clamp(elapsed_ / duration_, 0.0, 1.0)) : 1.f;
    // The fill's right anchor is the finished share: 2 of 5 seconds gives 0.4, or 288 of the
    // track's 720 units.
    Parts::rectOf(*fill).anchorMax = {done, 1};
}

// One overlay serves every ad; an interstitial has no countdown.
void DrawnAdPresenter::setUpForKind() {
    // Needs the objects from build(). The previous ad may have left "Reward earned" in gold, so
    // text and colour are reset here; for an interstitial the text then stays empty.
    countdownPill_->setActive(counts());
    progressTrack_->setActive(counts());
    countdown_->text.clear();
    countdown_->color = Color::white();
    overlay_->setActive(true);
}

void DrawnAdPresenter::build() {
    GameObject* root = Parts::overlayRoot(world_, "AdOverlay", kSortingOrder);
    overlay_ = root;

    // The backdrop takes every touch, so nothing of the game below reacts.
    GameObject* backdrop = Parts::child(*root, "Backdrop");
    Parts::rectOf(*backdrop).stretchToParent();
    backdrop->addComponent<Image>()->color = Parts::hex("#0b0820", 0.9f);

    buildCard(*root);
    buildCountdown(*root);
    buildCloseButton(*root);
}

void DrawnAdPresenter::buildCard(GameObject& root) {
    GameObject* card = Parts::child(root, "Card");
    Parts::place(*card, kCentre, {0, kCardY}, kCardSize);
    Parts::roundedBox(*card, Color::white(), 56);

    GameObject* hero = Parts::child(*card, "Hero");
    // Positions on the card are measured from the edge they are anchored to. The hero's centre is
    // 364 below the top and its height 680, so it spans 24 to 704 and keeps the same 24 margin as
    // at the sides, (920 - 872) / 2.
    Parts::place(*hero, {0.5f, 1}, {0, -364}, {872, 680});
    Parts::roundedBox(*hero, kViolet, 44)->raycastTarget = false;
    GameObject* glow = Parts::child(*hero, "Glow");
    Parts::place(*glow, kCentre, {0, 0}, {560, 560});
    Parts::ellipse(*glow, Color{1, 1, 1, 0.12f});
    GameObject* halo = Parts::child(*hero, "Halo");
    Parts::place(*halo, kCentre, {0, 0}, {420, 420});
    Parts::ellipse(*halo, Color{1, 1, 1, 0.16f});
    GameObject* icon = Parts::child(*hero, "Emoji");
    Parts::place(*icon, kCentre, {0, 0}, {340, 340});
    Parts::emoji(*icon, ad_.emoji);

    GameObject* badge = Parts::child(*hero, "Badge");
    Parts::place(*badge, {0, 1}, {88, -52}, {120, 64});
    Parts::roundedBox(*badge, kGold, 32)->raycastTarget = false;
    GameObject* badgeLabel = Parts::child(*badge, "Label");
    Parts::rectOf(*badgeLabel).stretchToParent();
    Parts::label(*badgeLabel, "Ad", 36, kInk);

    GameObject* title = Parts::child(*card, "Title");
    Parts::place(*title, {0.5f, 1}, {0, -782}, {860, 120});
    Parts::label(*title, ad_.title, 84, kInk);

    GameObject* line = Parts::child(*card, "Line");
    Parts::place(*line, {0.5f, 1}, {0, -912}, {800, 120});
    Parts::label(*line, ad_.line, 44, Parts::hex("#6b6880"))->lineSpacing = 1.1f;

    GameObject* stars = Parts::child(*card, "Stars");
    Parts::place(*stars, {0.5f, 1}, {0, -1030}, {800, 60});
    Parts::label(*stars, "⭐⭐⭐⭐⭐  Free to play", 40, Parts::hex("#f5a400"));

    GameObject* play = Parts::child(*card, "Play");
    Parts::place(*play, {0.5f, 0}, {0, 120}, {640, 136});
    // Only a picture of a button: it has no Button component and takes no touches.
    Parts::roundedBox(*play, kGreen, 68)->raycastTarget = false;
    GameObject* playLabel = Parts::child(*play, "Label");
    Parts::rectOf(*playLabel).stretchToParent();
    Parts::label(*playLabel, "Play now", 60, Color::white());
}

void DrawnAdPresenter::buildCountdown(GameObject& root) {
    // The card's lower edge, 60 - 1320 / 2 = -600 from the screen centre; the countdown sits at
    // -700 and the bar at -790, so both follow if the card is moved or resized.
    constexpr float top = kCardY - kCardSize.y / 2;
    GameObject* pill = Parts::child(root, "Countdown");
    countdownPill_ = pill;
    Parts::place(*pill, kCentre, {0, top - 100}, {560, 96});
    Parts::roundedBox(*pill, Color{1, 1, 1, 0.12f}, 48)->raycastTarget = false;
    GameObject* label = Parts::child(*pill, "Label");
    Parts::rectOf(*label).stretchToParent();
    countdown_ = Parts::label(*label, "", 48, Color::white());

    GameObject* track = Parts::child(root, "Progress");
    progressTrack_ = track;
    Parts::place(*track, kCentre, {0, top - 190}, {720, 16});
    Parts::roundedBox(*track, Color{1, 1, 1, 0.18f}, 8)->raycastTarget = false;
    GameObject* fill = Parts::child(*track, "Fill");
    RectTransform& rect = Parts::rectOf(*fill);
    rect.anchorMin = {0, 0};
    // Both horizontal anchors start at 0, so the fill has no width; showProgress() widens it by
    // moving the right one, which works because sizeDelta adds nothing.
    rect.anchorMax = {0, 1};
    rect.pivot = {0, 0.5f};
    rect.sizeDelta = {0, 0};
    Parts::roundedBox(*fill, kGold, 8)->raycastTarget = false;
    progressFill_ = fill;
}

void DrawnAdPresenter::buildCloseButton(GameObject& root) {
    GameObject* closer = Parts::child(root, "Close");
    Parts::place(*closer, {1, 1}, {-100, -120}, {120, 120});
    Image* disc = Parts::ellipse(*closer, Color{1, 1, 1, 0.16f});
    // The disc is the button's touch area, so it has to take raycasts, unlike the other
    // decorations.
    disc->raycastTarget = true;
    auto* button = closer->addComponent<Button>();
    button->targetGraphic = disc;
    // The listener holds a bare this, so it also holds a weak reference to alive_, which expires
    // with the presenter; a press arriving after that does nothing.
    std::weak_ptr<char> alive = alive_;
    button->addListener([this, alive] {
        if (alive.lock()) close();
    });
    closeButton_ = button;
    // ✕, drawn as two strokes: the text fonts have no such glyph.
    const Vec2 strokes[2][2] = {{{0.32f, 0.32f}, {0.68f, 0.68f}}, {{0.32f, 0.68f}, {0.68f, 0.32f}}};
    // The two diagonals run between 0.32 and 0.68 on both axes, one rising and one falling, so
    // they cross at 0.5.
    for (const auto& stroke : strokes) {
        GameObject* line = Parts::child(*closer, "Cross");
        Parts::rectOf(*line).stretchToParent();
        auto* image = line->addComponent<Image>();
        image->sprite = Sprite::shapeOf(ShapeKind::Line);
        image->sprite.points = {stroke[0], stroke[1]};
        image->sprite.lineWidth = 9;
        // The strokes cover the disc and must leave the touch to it.
        image->raycastTarget = false;
    }
}

} // namespace eng
