/*
 * Runs the HUD of the play scene: labels in the player's language, hearts, the typed question, the
 * answer field and the hint panels. Awake and Start write the fixed labels and prepare the hint
 * picture. Level::Start then passes in the hearts and the question, and LoseTry reports each lost
 * heart. Button handlers change the input field or pass the submit on to GameManager. The hint ad
 * panel works with HintSystem, which owns the refill timer's label.
 */
#include "game/core/UiManager.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/GameServices.h"
#include "game/localisation/LabelWriter.h"
#include "game/core/TypingEffect.h"
#include "game/economy/HintSystem.h"
#include "game/localisation/FixedEnglishTexts.h"
#include "game/localisation/LevelWord.h"
#include "game/localisation/UiManagerLabels.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

// The levels whose hint comes with a picture: the picture and the children of the
// picture's object to show with it.
struct HintPicture {
    // Counted from zero like GameManager::CurrentLevel, so 6 stands for the level numbered 7.
    int levelIndex;
    // Index into UiManager::hintImages.
    int image;
    std::array<int, 2> children;
    // How many entries of children count. In the row {6, 1, {2, 0}, 1} only child 2 is shown, and
    // the 0 is filler.
    int childCount;
};

// The rows need no order, since the search compares each levelIndex in turn. A further row needs a
// larger array size.
constexpr std::array<HintPicture, 12> kHintPictures{{
    {0, 0, {0, 1}, 2}, {6, 1, {2, 0}, 1}, {7, 2, {}, 0},  {11, 3, {}, 0}, {16, 4, {}, 0},  {28, 5, {}, 0},
    {49, 6, {}, 0},    {9, 7, {}, 0},     {10, 8, {}, 0}, {13, 9, {}, 0}, {14, 10, {}, 0}, {20, 11, {}, 0},
}};

} // namespace

eng::Ref<UiManager> UiManager::instance;

void UiManager::Awake() {
    // An instance already set is kept, unlike in Level, where the latest one to start takes over.
    if (!instance) instance = this;
    writeLabel(LoadingText, &UiManagerLabels::getLoadingText);
    writeLabel(localisedHintText, &UiManagerLabels::getlocalisedHintText);
    writeLabel(openText, &UiManagerLabels::getopenText);
    writeLabel(holdText, &UiManagerLabels::getHoldText);
    writeLabel(moveText, &UiManagerLabels::getmoveText);
}

void UiManager::Start() {
    writeLabel(TitleWinText, &UiManagerLabels::getTitleWinText);
    writeLabel(TitleFailText, &UiManagerLabels::getTitleFailText);
    writeLabel(noHintText, &UiManagerLabels::getNoHintText);
    writeLabel(noHintAdText, &UiManagerLabels::getNoHintAdText);
    writeLabel(watchVideoText, &UiManagerLabels::getWatchVideoText);
    writeLabel(noAdText, &UiManagerLabels::getNoAdText);
    showHintPicture(GameManager::CurrentLevel());
}

// Level index 0 gets sprite 0 and shows children 0 and 1. A level without a row leaves the
// picture's object as the scene set it.
void UiManager::showHintPicture(int levelIndex) {
    auto picture = std::find_if(kHintPictures.begin(), kHintPictures.end(),
                                [levelIndex](const HintPicture& p) { return p.levelIndex == levelIndex; });
    if (picture == kHintPictures.end() || !hintTextImg) return;
    hintTextImg->setActive(true);
    // If the Image is missing or hintImages is too short, the old sprite stays and the children
    // are still shown.
    if (auto* image = hintTextImg->getComponent<eng::Image>(); image && picture->image < int(hintImages.size()))
        image->sprite = hintImages[picture->image];
    const auto& children = hintTextImg->transform().children();
    for (int i = 0; i < picture->childCount; ++i)
        if (int child = picture->children[i]; child < int(children.size())) children[child]->gameObject().setActive(true);
}

void UiManager::AssignLevelText() {
    if (!LevelText) return;
    const int index = GameManager::CurrentLevel();
    auto label = LevelWord::levelLabelText(GameServices::systemLanguage(), index);
    // A language without a word for "level" still sees the number, never a blank.
    writeInPlayersLanguage(*LevelText, label ? *label : LevelWord::levelNumber(static_cast<long long>(index) + 1));
}

// Uses up the 1 that Level::PerformFailActions stores, so that it serves a single start. Any other
// value is left alone.
void UiManager::InitHearts(int n) {
    // The override is used up as stored, but the HUD shows the stock the level plays
    // with: a stored count from an earlier level may be stale or below zero.
    if (GameManager::overrideHearts() == 1) GameManager::setOverrideHearts(0);
    ShowHearts(n);
}

// Shows the first n hearts and hides the rest. An n of zero or less hides them all, and one above
// the list's size shows them all.
void UiManager::ShowHearts(int n) {
    const int count = static_cast<int>(hearts.size());
    for (int i = 0; i < count; ++i) {
        if (!hearts[i]) continue;
        hearts[i]->setActive(i < n);
        // Takes back the animation LooseHeart may have played, so a heart that is shown again
        // looks whole.
        for (eng::Transform* part : hearts[i]->transform().children()) eng::Tweens::rewindAll(part->gameObject());
    }
}

// The index is the number of tries left after the loss, which is also the heart just lost: going
// from 3 to 2 plays hearts[2], the third one. The heart is animated here, not hidden.
void UiManager::LooseHeart(int i) {
    if (i < 0 || i >= static_cast<int>(hearts.size()) || !hearts[i]) return;
    const auto& children = hearts[i]->transform().children();
    if (!children.empty()) eng::Tweens::restartById(children.front()->gameObject(), "Fail");
}

void UiManager::WriteMainAreaText(const std::string& str, float delay) {
    if (!mainAreaText) return;
    // Without this stop, two routines would append to the same label in turn and mix their
    // letters.
    if (typing_) StopRoutine(typing_);
    typing_ = StartRoutine(typeInto(mainAreaText, str, delay));
}

void UiManager::OnClickDigitButton(int i) {
    if (inputField) inputField->Append(std::to_string(i));
}

void UiManager::OnBackSpace() {
    // The check on the text keeps a press on an empty field from reaching DeleteLastCharacter.
    if (inputField && !inputField->text().empty()) inputField->DeleteLastCharacter();
}

void UiManager::OnSubmitAnswer() {
    if (GameManager* manager = GameManager::Instance()) manager->OnSubmitAnswer();
}

void UiManager::ShowHint(const std::string& str) {
    if (hintText) writeInPlayersLanguage(*hintText, str);
    if (hintPanel) hintPanel->setActive(true);
}

// Hides the panel only; the text stays in the label until the next ShowHint replaces it.
void UiManager::close() {
    if (hintPanel) hintPanel->setActive(false);
}

void UiManager::ShowHintAdText(int i) {
    auto message = FixedEnglishTexts::hintAdMessage(i);
    // A number without a message changes nothing, neither the text nor the hints.
    if (!message) return;
    if (hintAdText) hintAdText->text = std::string(*message);
    // Number 2 also reports the ad as watched to HintSystem. The other numbers with a message stop
    // after changing the text.
    if (i != 2) return;
    if (HintSystem* hints = HintSystem::Instance()) hints->AdWatched();
    showHintOffer(false);  // "No Hints" and the wait for the refill no longer hold
}

// Brings back the labels that message 2 hid and clears the message of an earlier ad, so the panel
// opens in its first state.
void UiManager::OpenHintAdPanel() {
    showHintOffer(true);
    if (hintAdText) hintAdText->text.clear();
    if (hintAdPanel) hintAdPanel->setActive(true);
}

// Switches both labels and the refill timer together, so that they agree. The timer is reached
// through HintSystem on each call and skipped if either is absent.
void UiManager::showHintOffer(bool shown) {
    for (const eng::Ref<eng::Text>& label : {noHintText, noHintAdText})
        if (label) label->gameObject().setActive(shown);
    if (HintSystem* hints = HintSystem::Instance(); hints && hints->TimerText)
        hints->TimerText->gameObject().setActive(shown);
}

void UiManager::SetOnImageAlpha(eng::Image* img) {
    // Makes the image fully opaque and leaves its red, green and blue as they are.
    if (img) img->color.a = 1;
}

// Members are registered under the quoted names, so renaming one in C++ need not change its
// string. typing_ is not among them, as it only tracks the running routine.
ENGINE_REGISTER(UiManager, eng::Behaviour) {
    type.field("winPanel", &UiManager::winPanel);
    type.field("failPanel", &UiManager::failPanel);
    type.field("loadingPanel", &UiManager::loadingPanel);
    type.field("hintPanel", &UiManager::hintPanel);
    type.field("hintAdPanel", &UiManager::hintAdPanel);
    type.field("hearts", &UiManager::hearts);
    type.field("inputField", &UiManager::inputField);
    type.field("mainAreaText", &UiManager::mainAreaText);
    type.field("winText", &UiManager::winText);
    type.field("LevelText", &UiManager::LevelText);
    type.field("hintText", &UiManager::hintText);
    type.field("hintAdText", &UiManager::hintAdText);
    type.field("TitleWinText", &UiManager::TitleWinText);
    type.field("TitleFailText", &UiManager::TitleFailText);
    type.field("hintTextImg", &UiManager::hintTextImg);
    type.field("hintImages", &UiManager::hintImages);
    type.field("noHintText", &UiManager::noHintText);
    type.field("noHintAdText", &UiManager::noHintAdText);
    type.field("watchVideoText", &UiManager::watchVideoText);
    type.field("noAdText", &UiManager::noAdText);
    type.field("LoadingText", &UiManager::LoadingText);
    type.field("localisedHintText", &UiManager::localisedHintText);
    type.field("openText", &UiManager::openText);
    type.field("holdText", &UiManager::holdText);
    type.field("moveText", &UiManager::moveText);
    type.op("AssignLevelText", &UiManager::AssignLevelText);
    type.op("InitHearts", &UiManager::InitHearts);
    type.op("ShowHearts", &UiManager::ShowHearts);
    type.op("LooseHeart", &UiManager::LooseHeart);
    type.op("OnClickDigitButton", &UiManager::OnClickDigitButton);
    type.op("OnBackSpace", &UiManager::OnBackSpace);
    type.op("OnSubmitAnswer", &UiManager::OnSubmitAnswer);
    type.op("ShowHint", &UiManager::ShowHint);
    type.op("close", &UiManager::close);
    type.op("ShowHintAdText", &UiManager::ShowHintAdText);
    type.op("SetOnImageAlpha", &UiManager::SetOnImageAlpha);
}

} // namespace game
