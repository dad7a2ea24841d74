/*
 * Drives the frame of a chapter-2 level mainly by polling: Update compares the shared HealthState
 * and the congratulation panel with what is drawn and switches the parts to match, so a script
 * that changes the health or opens that panel need not call back here. Awake claims the static
 * instance through which other scripts reach the frame, and Start then shows the banner and writes
 * the hint. The level label, worked out from the active scene's build index, decides whether the
 * frame draws at all, and 0 stands for no level.
 */
#include "game/flow/BackgroundBehaviour.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Reflect.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/flow/HealthState.h"
#include "game/localisation/Hints.h"
#include "game/localisation/LabelWriter.h"
#include "game/monetisation/AdLaunchScript.h"
#include "game/monetisation/AdScript.h"
#include "game/monetisation/Admanager.h"

#include <algorithm>

namespace game {
namespace {

constexpr const char* kMainMenuScene = "MainMenu";
constexpr float kMenuDelaySeconds = 1.f;

void setShown(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

template <class T>
void setObjectShown(const eng::Ref<T>& component, bool shown) {
    if (component) component->gameObject().setActive(shown);
}

} // namespace

eng::Ref<BackgroundBehaviour> BackgroundBehaviour::instance_;

int BackgroundBehaviour::levelLabelAt(int buildIndex) {
    // Build index 2 gives 2 - 2 + 1 = 1 and index 101 gives 100. Index 1 gives 0 and index 102
    // gives 101, which is out of range, so both come back as 0.
    const int label = buildIndex - kFirstLevelBuildIndex + 1;
    return label >= 1 && label <= kLevelCount ? label : 0;
}

int BackgroundBehaviour::levelLabel() const { return levelLabelAt(world().activeSceneIndex()); }

void BackgroundBehaviour::Awake() {
    // The first frame stays the instance. A later copy destroys its own object and returns before
    // claimed_ is set, which is how OnDestroy tells the two apart.
    if (instance_ && instance_.get() != this) {
        world().destroy(&gameObject());
        return;
    }
    instance_ = this;
    claimed_ = true;
    stayOutOfTheWayUnlessInALevel();
    pointNextButtonAtTheEnd();
    // The hearts are right from the first drawn frame, not only from the first step.
    ChangeHealthToggle();
    // Without a HealthState this stays at -1, and sayWhatTheTryCost then never reports a lost
    // heart.
    if (const HealthState* state = HealthState::instance()) healthAtStart_ = state->Health;
}

void BackgroundBehaviour::stayOutOfTheWayUnlessInALevel() {
    // Only the canvas is disabled. The object stays active and remains the instance that other
    // scripts find.
    if (auto* canvas = getComponent<eng::Canvas>()) canvas->setEnabled(levelLabel() != 0);
}

void BackgroundBehaviour::pointNextButtonAtTheEnd() {
    // LevelChange::Next loads the build index plus one, which from label 100 (index 101) would be
    // 102, past the chapter's levels.
    if (!button || levelLabel() != kLevelCount) return;
    // The loop variable has to be a reference, because the call is rewritten inside the button's
    // own list. The names compared are those LevelChange registers.
    for (eng::EventCall& call : button->onClick.calls())
        if (call.component == "LevelChange" && call.operation == "Next") call.operation = "lastlevel";
}

void BackgroundBehaviour::Start() {
    // Only a level scene shows the banner: the menus and the chapter-1 play scene
    // (where the frame is switched off) have banners of their own or none.
    if (levelLabel() != 0) Showbanner();
    // Replaces whatever the registered field held with the component on this same object, so it
    // has to come before showHintOfThisLevel.
    HintRef = getComponent<game::Hints>();
    showHintOfThisLevel();
}

void BackgroundBehaviour::showHintOfThisLevel() {
    if (HintRef && HintsText && levelLabel() != 0) writeInPlayersLanguage(*HintsText, HintRef->level(levelLabel()));
}

void BackgroundBehaviour::Update() {
    giveCanvasTheMainCamera();
    ChangeHealthToggle();
    sayWhatTheTryCost();
    giveStarsOnceSolved();
    showOverHeart();
}

void BackgroundBehaviour::sayWhatTheTryCost() {
    const HealthState* state = HealthState::instance();
    // Compares with the health at Awake, not with the previous step. Starting at 5, a loss to 4
    // shows the message, and a heart won back to 5 hides it again.
    const bool lost = state && healthAtStart_ >= 0 && state->Health < healthAtStart_;
    setShown(lostHeart, lost);
    // The lost heart takes precedence: while the health is below its starting value, the
    // out-of-moves message is hidden on each step.
    if (lost) setShown(outOfMoves, false);
}

// 0 lost gives 3, 1 gives 2 and 2 gives 1. With 4 lost the difference is -1, which the clamp
// raises to 1.
int BackgroundBehaviour::starsFor(int heartsLost) { return std::clamp(3 - heartsLost, 1, 3); }

void BackgroundBehaviour::giveStarsOnceSolved() {
    // The flag limits this to one pass per frame object. The loss count is erased at the end, so a
    // second pass would read 0 losses and light all three stars.
    if (starsGiven_ || !congrats || !congrats->activeSelf()) return;
    starsGiven_ = true;
    HealthState* state = HealthState::instance();
    const int label = levelLabel();
    // With no HealthState the level counts as solved without a loss.
    const int shown = starsFor(state ? state->heartsLostAt(label) : 0);
    // With one heart lost, shown is 2, so stars 0 and 1 are on and star 2 is off.
    for (int i = 0; i < static_cast<int>(stars.size()); ++i) setShown(stars[i], i < shown);
    if (state) state->forgetLossesAt(label);
}

void BackgroundBehaviour::showOverHeart() {
    const HealthState* state = HealthState::instance();
    // A missing HealthState counts as broken, the same as a health of 0.
    const bool whole = state && state->Health > 0;
    setShown(overBroken, !whole);
    setShown(overWhole, whole);
}

void BackgroundBehaviour::ShowOutOfMoves() {
    setShown(outOfMoves, true);
    setShown(lostHeart, false);
    setShown(LevelChangeImage, true);
}

void BackgroundBehaviour::giveCanvasTheMainCamera() {
    auto* canvas = getComponent<eng::Canvas>();
    // A camera already assigned is kept. Since this runs on each step, a main camera that appears
    // after the frame was made is still picked up.
    if (canvas && !canvas->worldCamera) canvas->worldCamera = eng::Camera::main();
}

void BackgroundBehaviour::OnDestroy() {
    // A second copy that removed itself leaves the banners of the scene's frame alone.
    if (!claimed_) return;
    // Two separate ad classes can each have a banner on screen, so both are hidden.
    if (Admanager::bannerView) Admanager::bannerView->hide();
    AdScript::hideBanner();
}

void BackgroundBehaviour::ChangeHealthToggle() {
    const HealthState* state = HealthState::instance();
    if (!state) return;
    const int h = state->Health;
    // Switches off from the last toggle down to index h, then the loop below switches on those
    // under h. With h = 3 and five toggles, 4 and 3 go off and 0, 1 and 2 go on. Both loops are
    // bounded by the list's size, so a shorter list is never overrun.
    for (int i = static_cast<int>(HealthToggle.size()) - 1; i >= h && i >= 0; --i)
        if (HealthToggle[i]) HealthToggle[i]->setIsOn(false);
    for (int i = 0; i < h && i < static_cast<int>(HealthToggle.size()); ++i)
        if (HealthToggle[i]) HealthToggle[i]->setIsOn(true);
}

void BackgroundBehaviour::Hints() {
    setShown(HintPanel, true);
    setObjectShown(HintsText, true);
}

void BackgroundBehaviour::CloseHint() {
    setShown(HintPanel, false);
    setObjectShown(HintsText, false);
    setObjectShown(HintsImage, false);
}

void BackgroundBehaviour::rewarddd() {
    if (Admanager* ads = Admanager::instance()) ads->Rewardad();
}

void BackgroundBehaviour::AddHealth() {
    // Goes through ChangeHealth, so the gain stops at full health and is stored.
    if (HealthState* state = HealthState::instance()) state->ChangeHealth(+1);
}

void BackgroundBehaviour::video() {
    // The full-screen ad is requested only while a banner view exists.
    if (!Admanager::bannerView) return;
    if (Admanager* ads = Admanager::instance()) ads->ShowFullScreenAd();
}

void BackgroundBehaviour::Showbanner() {
    if (Admanager::bannerView) Admanager::bannerView->show();
}

void BackgroundBehaviour::Menu() {
    if (AdLaunchScript* ads = AdLaunchScript::Instance.get()) ads->MuteMusic(true);
    StartRoutine(loadMainMenuSoon());
}

eng::Routine BackgroundBehaviour::loadMainMenuSoon() {
    // Control goes back to the engine here, and the scene change follows a second after the music
    // was muted.
    co_await eng::WaitSeconds{kMenuDelaySeconds};
    world().loadScene(kMainMenuScene);
}

// Scenes and buttons refer to these members by the quoted names, so renaming one here also means
// changing the data that uses it.
ENGINE_REGISTER(BackgroundBehaviour, eng::Behaviour) {
    type.field("HintPanel", &BackgroundBehaviour::HintPanel);
    type.field("HintsText", &BackgroundBehaviour::HintsText);
    type.field("HintsImage", &BackgroundBehaviour::HintsImage);
    type.field("HintRef", &BackgroundBehaviour::HintRef);
    type.field("LevelChangeImage", &BackgroundBehaviour::LevelChangeImage);
    type.field("button", &BackgroundBehaviour::button);
    type.field("congrats", &BackgroundBehaviour::congrats);
    type.field("bg", &BackgroundBehaviour::bg);
    type.field("over", &BackgroundBehaviour::over);
    type.field("HealthToggle", &BackgroundBehaviour::HealthToggle);
    type.field("error", &BackgroundBehaviour::error);
    type.field("lostHeart", &BackgroundBehaviour::lostHeart);
    type.field("outOfMoves", &BackgroundBehaviour::outOfMoves);
    type.field("stars", &BackgroundBehaviour::stars);
    type.field("overBroken", &BackgroundBehaviour::overBroken);
    type.field("overWhole", &BackgroundBehaviour::overWhole);
    type.op("Hints", &BackgroundBehaviour::Hints);
    type.op("CloseHint", &BackgroundBehaviour::CloseHint);
    type.op("rewarddd", &BackgroundBehaviour::rewarddd);
    type.op("AddHealth", &BackgroundBehaviour::AddHealth);
    type.op("video", &BackgroundBehaviour::video);
    type.op("Showbanner", &BackgroundBehaviour::Showbanner);
    type.op("Menu", &BackgroundBehaviour::Menu);
    type.op("ChangeHealthToggle", &BackgroundBehaviour::ChangeHealthToggle);
    type.op("ShowOutOfMoves", &BackgroundBehaviour::ShowOutOfMoves);
}

} // namespace game
