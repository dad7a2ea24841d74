/*
 * Builds the level list and handles leaving it. Start makes one button per level, and a button's
 * listener calls loadLevel with the number it captured, while LoadScene reaches loadLevel by
 * reading the number shown on the selected button. Home takes two timed steps: loadScene runs half
 * a second later and starts a routine that waits another half second before the main menu loads.
 */
#include "game/flow/Menu.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/World.h"
#include "engine/data/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/monetisation/AdLaunchScript.h"
#include "game/monetisation/AdScript.h"
#include "game/monetisation/Admanager.h"

#include <charconv>

namespace game {
namespace {

void hideBothBanners() {
    AdScript::hideBanner();
    if (Admanager::bannerView) Admanager::bannerView->hide();
}

// The number is looked for on the first child only, so the button template must keep its text
// there; callers have to test for null.
eng::Text* numberLabelOf(eng::GameObject& button) {
    const auto& children = button.transform().children();
    return children.empty() ? nullptr : children.front()->gameObject().getComponent<eng::Text>();
}

} // namespace

void Menu::Start() {
    hideBothBanners();
    // With 30 scenes this makes 26 buttons, labelled 1 to 26; with 4 or fewer the loop makes none.
    const int levels = world().sceneCount() - kScenesBesideTheLevels;
    for (int i = 0; i < levels; ++i) makeButton(i + 1);
}

void Menu::makeButton(int label) {
    eng::GameObject* made = eng::SceneLoader::instantiate(world(), Button, &transform());
    if (!made) return;  // the loader has said why
    made->transform().setLocalPosition({0, 0, 0});
    made->transform().setLocalRotation(eng::Quaternion{});
    made->transform().setLocalScale({1, 1, 1});
    made->setName("Level" + std::to_string(label));
    made->setActive(true);
    if (eng::Text* number = numberLabelOf(*made)) number->text = std::to_string(label);
    // The listener tests this reference before the call, so a click that comes after the menu is
    // gone does nothing.
    eng::Ref<Menu> self = this;
    // Each button knows its own level: what is selected may be another finger's button.
    if (auto* button = made->getComponent<eng::Button>())
        button->addListener([self, label] {
            if (self) self->loadLevel(label);
        });
}

// Label 1 loads scene 2 and label 5 scene 6, so the level scenes must stand in label order without
// gaps in the scene list.
void Menu::loadLevel(int label) { world().loadScene(label + 1); }

void Menu::LoadScene() {
    eng::EventSystem* events = eng::EventSystem::current();
    eng::GameObject* pressed = events ? events->selectedGameObject() : nullptr;
    eng::Text* number = pressed ? numberLabelOf(*pressed) : nullptr;
    int label = 0;
    const std::string text = number ? number->text : std::string();
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), label);
    // from_chars stops at the first character that is no digit, so the end check turns away text
    // like "12a"; empty text and a number too big for int come back as errors.
    if (!number || error != std::errc() || end != text.data() + text.size()) {
        eng::Log::error("Menu: the pressed button carries no level number ('" + text + "').");
        return;
    }
    loadLevel(label);
}

// The method is named by a string in which case matters: LoadScene is a different operation.
void Menu::Home() { Invoke("loadScene", 0.5f); }

void Menu::loadScene() {
    hideBothBanners();
    if (AdLaunchScript* ads = AdLaunchScript::Instance.get()) ads->MuteMusic(true);
    StartRoutine(loadMainMenuSoon());
}

eng::Routine Menu::loadMainMenuSoon() {
    co_await eng::WaitSeconds{0.5f};
    world().loadScene("MainMenu");
}

ENGINE_REGISTER(Menu, eng::Behaviour) {
    type.field("Button", &Menu::Button);
    type.op("LoadScene", &Menu::LoadScene);
    type.op("Home", &Menu::Home);
    type.op("loadScene", &Menu::loadScene);
}

} // namespace game
