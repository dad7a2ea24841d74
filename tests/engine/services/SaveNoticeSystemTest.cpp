/*
 * Checks that a preference store which cannot save leads to one on-screen notice in the player's
 * language, and that a working store leads to none. The world steps the services and notice
 * systems together, while the test selects the store through Preferences and reads the label back
 * from the notice's object tree.
 */
#include "ServiceTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/UserPaths.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/SaveNoticeSystem.h"
#include "engine/services/ServicesSystem.h"
#include "engine/ui/Text.h"

#include <fstream>

using namespace eng;
using namespace eng::test;

namespace {

class SaveNoticeSystemTest : public MainThreadQueueTest {
protected:
    void SetUp() override {
        MainThreadQueueTest::SetUp();
        world.addSystem(services.get());
        world.addSystem(&notice);
        services->services().systemLanguage().set(Language::French);
    }
    // The world holds plain pointers to both systems and is destroyed after them, as members go in
    // reverse order, so they must be removed here.
    void TearDown() override {
        world.clear();
        world.removeSystem(&notice);
        world.removeSystem(services.get());
        Preferences::use(nullptr);
        MainThreadQueueTest::TearDown();
    }
    // Steps whole frames at 60 a second, so 1 second is 60 steps.
    void runSeconds(double seconds) {
        for (int i = 0; i < int(seconds * 60); ++i) world.step(1.f / 60.f);
    }
    // A notice not yet created and one that is hidden give the same answer.
    std::string shownText() const {
        GameObject* root = notice.notice();
        if (!root || !root->activeInHierarchy()) return "(nothing shown)";
        return root->transform().find("Box/Label")->gameObject().getComponent<Text>()->text;
    }
    std::string french(const char* key) { return services->services().localisation().lookup(key); }

    TempFolder folder;
    World world;
    std::unique_ptr<ServicesSystem> services = std::make_unique<ServicesSystem>(
        std::make_unique<Services>(Settings::load(UserPaths::contentDir() / "settings.json", {}), folder.path(),
                                   UserPaths::contentDir()));
    SaveNoticeSystem notice;
};

TEST_F(SaveNoticeSystemTest, AStoreThatCannotSaveIsToldOnceInThePlayersLanguage) {
    // A folder that cannot be made: a file stands where it would go.
    std::ofstream(folder.path() / "blocked") << "a file";
    CapturedLog log;
    auto store = PreferenceStore::open(folder.path() / "blocked" / "prefs.sqlite");
    Preferences::use(store.get());
    // lookup returns the key itself when a text is missing, so this makes sure there is a real
    // text to compare.
    ASSERT_NE(french(SaveNoticeSystem::kCannotSaveKey), SaveNoticeSystem::kCannotSaveKey);

    runSeconds(1);
    EXPECT_EQ(french(SaveNoticeSystem::kCannotSaveKey), shownText());
    EXPECT_NE(std::string::npos, shownText().find("progression"));
    // Added to the second already run, this passes the end of the display time.
    runSeconds(SaveNoticeSystem::kShownSeconds);
    EXPECT_EQ("(nothing shown)", shownText());
    runSeconds(10);
    EXPECT_EQ("(nothing shown)", shownText()) << "told once, not again and again";
}

TEST_F(SaveNoticeSystemTest, AStoreThatSavesShowsNothing) {
    auto store = PreferenceStore::open(folder.path() / "prefs.sqlite");
    Preferences::use(store.get());
    store->setInt("Level", 3);
    runSeconds(1);
    EXPECT_EQ("(nothing shown)", shownText());
}

} // namespace
