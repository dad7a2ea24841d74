/*
 * Presses the buttons of the main menu and of the chapter two level select, and checks which scene
 * gets loaded and what is stored or reported. Main menu starts load their scene after a delay, so
 * those tests let simulated time pass before they look. An empty active scene name means that
 * nothing has been loaded yet. Tests that change a process-wide setting, such as the link opener
 * or the template folder, put it back at their end.
 */
#include "MenuStage.h"

#include "engine/data/SceneLoader.h"
#include "engine/device/Device.h"
#include "engine/input/InputDevice.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/flow/ForceLandscape.h"
#include "game/flow/LevelSelectionButton.h"
#include "game/flow/MainMenu.h"
#include "game/flow/Menu.h"

namespace game {
namespace {

using testing::MenuStage;

// A missing key or a value that is not an int throws, so a wrongly built event fails the test
// instead of reading as 0.
int valueOf(const eng::AnalyticsEvent& e, const std::string& key) { return std::get<int>(e.values.at(key)); }

// The menu and the button belong to the stage's world; the fixture just keeps pointers to them.
class MainMenuStage : public ::testing::Test {
protected:
    MainMenuStage() {
        eng::GameObject* root = stage.world.createObject("Menu", nullptr, true);
        // Kept inactive while it is put together, so that the components wake up with their panel
        // and level index already set.
        root->setActive(false);
        menu = root->addComponent<MainMenu>();
        menu->loadingPanel = stage.world.createObject("Loading", &root->transform(), true);
        menu->loadingPanel->setActive(false);
        // The object is named after the level number, 13, while the component holds the index, 12.
        button = stage.world.createObject("Level13", &root->transform(), true)->addComponent<LevelSelectionButton>();
        button->levelIndex = 12;
        root->setActive(true);
        stage.frames(1);
    }

    MenuStage stage;
    MainMenu* menu = nullptr;
    LevelSelectionButton* button = nullptr;
};

// The scene must not load at once: after 0.4 s there is still none, and after 0.6 s it is
// GamePlay. In between the loading panel covers the menu.
TEST_F(MainMenuStage, LevelButtonStoresItsLevelAndStartsChapterOneBehindTheLoadingPanel) {
    button->OnClickButton();
    EXPECT_EQ(GameManager::CurrentLevel(), 12);
    EXPECT_TRUE(menu->loadingPanel->activeSelf());
    stage.seconds(0.4f);
    EXPECT_EQ(stage.world.activeSceneName(), "");
    stage.seconds(0.2f);
    EXPECT_EQ(stage.world.activeSceneName(), "GamePlay");
}

// One start of chapter two: the label stored beforehand, the scene it opens and the value left in
// the preferences.
struct ChapterTwoStart {
    const char* what;
    int stored;  // -1: nothing stored
    const char* scene;
    int storedAfter;  // -1: still nothing stored
};

// With nothing stored the chapter opens at 1 and stores nothing. The value 101, one past the last
// level, also opens 1, but this time the 1 is written back. The value 100 is still a real level
// and stays.
TEST(ChapterTwo, StartsAtTheStoredLabelAndOverTheLastStartsAgain) {
    const ChapterTwoStart cases[] = {
        {"nothing stored", -1, "1", -1},
        {"label 38", 38, "38", 38},
        {"after the last level", 101, "1", 1},
        {"the last level", 100, "100", 100},
    };
    for (const ChapterTwoStart& c : cases) {
        // A new stage for each case, so that the stored label and the events of one case do not
        // reach the next.
        MenuStage stage;
        if (c.stored >= 0) eng::Preferences::setInt("Game2playnowlevel", c.stored);
        auto* menu = stage.world.createObject("Menu")->addComponent<MainMenu>();
        stage.frames(1);
        menu->OnPlayChapter2Button();
        stage.seconds(0.6f);
        EXPECT_EQ(stage.world.activeSceneName(), c.scene) << c.what;
        if (c.storedAfter < 0) {
            EXPECT_FALSE(eng::Preferences::hasKey("Game2playnowlevel")) << c.what;
        } else {
            EXPECT_EQ(eng::Preferences::getInt("Game2playnowlevel"), c.storedAfter) << c.what;
        }
        // ASSERT, because events[0] is read below.
        ASSERT_EQ(stage.events.size(), 1u) << c.what;
        const int label = std::stoi(c.scene);
        EXPECT_EQ(stage.events[0].name, "Chapter2 Level " + std::to_string(label) + " started") << c.what;
        // The key starts with a space, and the lookup needs it exactly so.
        EXPECT_EQ(valueOf(stage.events[0], " Chapter2 Level started"), label) << c.what;
    }
}

// Four buttons are pressed but two links are expected, so the list also proves that the settings
// and coins buttons open none.
TEST_F(MainMenuStage, StoreLinksComeFromTheSettingsAndSettingsOpensNothing) {
    std::vector<std::string> opened;
    eng::Device::setUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    menu->OnRateUs();
    menu->OnMoreGames();
    menu->OnSettingPanel();
    menu->FreeCoins();
    // The opener refers to a local list, so it has to be removed before the test returns; a later
    // press would otherwise write into a destroyed vector.
    eng::Device::setUrlOpener(nullptr);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/app", "https://example.com/maker"}));
    EXPECT_EQ(stage.world.activeSceneName(), "") << "no button but the chapters leaves the menu";
}

// The chapter-2 level select builds one button per level scene from its template.
TEST(ChapterTwoLevelSelect, MakesAHundredNumberedButtonsAndThirtySevenOpensItsScene) {
    MenuStage stage;
    // Set before the grid is activated, since the buttons are made from this folder's template
    // then.
    eng::SceneLoader::setTemplateDir(MenuStage::fixture("templates"));
    eng::GameObject* grid = stage.world.createObject("Grid", nullptr, true);
    grid->setActive(false);
    auto* select = grid->addComponent<Menu>();
    select->Button = "menus/LevelButton";
    grid->setActive(true);
    stage.frames(1);
    const auto& buttons = grid->transform().children();
    // ASSERT, because positions 11 and 36 are used below without a further check.
    ASSERT_EQ(buttons.size(), 100u);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // Relies on the template having its number label as the first child of the button.
        auto* number = buttons[i]->children().front()->gameObject().getComponent<eng::Text>();
        EXPECT_EQ(number->text, std::to_string(i + 1));
        EXPECT_EQ(buttons[i]->gameObject().name(), "Level" + std::to_string(i + 1));
    }
    // The list counts from 0, so position 36 is level 37.
    eng::GameObject& button37 = buttons[36]->gameObject();
    // Another finger has left button 12 selected: the pressed button's level still opens.
    eng::EventSystem::current()->setSelectedGameObject(&buttons[11]->gameObject());
    button37.getComponent<eng::Button>()->Press();
    stage.frames(1);
    // Splash and MainMenu come before the level scenes, which puts level 37 at index 38. Taking
    // the button's position as the scene index would open the wrong level.
    EXPECT_EQ(stage.world.activeSceneIndex(), 38);
    EXPECT_EQ(stage.world.activeSceneName(), "37");
    eng::SceneLoader::setTemplateDir({});
}

// Pressed with nothing selected (the way code, or a second finger lifting first, leaves it).
TEST(ChapterTwoLevelSelect, APressWithNothingSelectedOpensThePressedLevel) {
    MenuStage stage;
    eng::SceneLoader::setTemplateDir(MenuStage::fixture("templates"));
    eng::GameObject* grid = stage.world.createObject("Grid", nullptr, true);
    grid->setActive(false);
    grid->addComponent<Menu>()->Button = "menus/LevelButton";
    grid->setActive(true);
    stage.frames(1);
    // The selection is cleared explicitly, so a handler that asked the event system for its button
    // would get none.
    eng::EventSystem::current()->setSelectedGameObject(nullptr);
    // Position 4 is level 5, and it has to come from the button that was pressed.
    grid->transform().children()[4]->gameObject().getComponent<eng::Button>()->Press();
    stage.frames(1);
    EXPECT_EQ(stage.world.activeSceneName(), "5");
    eng::SceneLoader::setTemplateDir({});
}

// The two landscape positions hide the panel. A device lying flat, face up or face down, counts as
// not held sideways and shows it.
TEST(ForcedLandscape, PanelShowsUnlessTheDeviceIsHeldSideways) {
    MenuStage stage;
    auto* keeper = stage.world.createObject("Keeper")->addComponent<ForceLandscape>();
    keeper->forcePanel = stage.world.createObject("TurnYourPhone");
    struct Held {
        eng::DeviceOrientation orientation;
        bool panel;
    };
    const Held cases[] = {
        {eng::DeviceOrientation::LandscapeRight, false}, {eng::DeviceOrientation::Portrait, true},
        {eng::DeviceOrientation::LandscapeLeft, false},  {eng::DeviceOrientation::FaceUp, true},
        {eng::DeviceOrientation::PortraitUpsideDown, true}, {eng::DeviceOrientation::FaceDown, true},
    };
    // One component goes through all the cases, and the first three alternate, so the panel has to
    // be switched on as well as off. Each change is given one frame to take effect.
    for (const Held& c : cases) {
        eng::InputDevice::simulated().setOrientation(c.orientation);
        stage.frames(1);
        EXPECT_EQ(keeper->forcePanel->activeSelf(), c.panel) << eng::deviceOrientationName(c.orientation);
    }
}

} // namespace
} // namespace game
