/*
 * Builds a chapter-1 scene in code and gives tests direct pointers to its parts. The constructor
 * makes the HUD, the economy objects and the levels, and last the manager that is wired to them. A
 * test can still change fields or preferences before it calls start() with a level index; after
 * that it moves time on with frames() or seconds() and reads the outcome through the pointers and
 * helpers. The world and the event list belong to the serviced run held inside. The wall clock is
 * shared by the whole process, so the destructor gives it back.
 */
#pragma once
#include "engine/anim/TweenAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/services/Services.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/Level.h"
#include "game/core/Timer.h"
#include "game/core/UiManager.h"
#include "game/economy/HeartsSystem.h"
#include "game/economy/HintSystem.h"
#include "game/monetisation/AdLaunchScript.h"
#include "tests/game/support/ServicedRun.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace game::testing {

// The chapter-1 play scene as code builds it: the HUD with its panels, five HUD hearts
// (each with its "Fail" tween on its child), five stock icons of the hearts, the hint
// allowance, the countdown and 100 level objects, on an in-memory store, a set wall
// clock and services without a localisation table (a look-up gives its key).
// Everything is built inactive; start() stores the level index and brings the scene up.
class ChapterOneScene {
public:
    static constexpr float kFrame = 1.f / 60.f;
    // Handed to the run as its text table. Of the language columns only en and fr are filled: in
    // the first row the two empty cells after the English text are es and pt. A new row needs all
    // fourteen columns, the key included.
    static constexpr const char* kTexts =
        "key,en,es,pt,fr,de,it,nl,ru,pl,tr,ar,zh,ja\n"
        "Chapter1H1,Count the legs.,,,Comptez les pattes.,,,,,,,,,\n"
        "Chapter1T4,How many?,,,Combien ?,,,,,,,,,\n"
        "Chapter1T5,Tap the answer.,,,Touchez la réponse.,,,,,,,,,\n"
        "Chapter1T56,Which one?,,,Lequel ?,,,,,,,,,\n"
        "LevelH1,Look up.,,,Regardez en haut.,,,,,,,,,\n"
        "UiWinDefault,Well done!,,,Bravo !,,,,,,,,,\n";

    // The order of the build calls matters. child() dereferences its parent, so hudObject must
    // exist before buildManager hangs a panel on it, and buildManager copies the timer and the
    // levels, which would be null and empty if it ran earlier.
    ChapterOneScene() : run_(settings(), kTexts) {
        // A set time keeps the results independent of when the tests run.
        eng::WallClock::instance().set({2026, 3, 5, 10, 0, 0});
        run_.services().systemLanguage().set(eng::Language::English);
        buildHud();
        buildEconomy();
        buildLevels();
        buildManager();
    }

    // The world is cleared in the body, while run_ and its services still exist and the set clock
    // still holds; members are destroyed only after the body ends.
    ~ChapterOneScene() {
        world.clear();
        eng::WallClock::instance().useSystemClock();
    }

    // The index counts from 0 and is stored before any object is switched on, so code that reads
    // it while coming up finds it. The manager is switched on last, after the HUD and the timer it
    // refers to. The level objects are not touched here.
    void start(int levelIndex) {
        eng::Preferences::setInt("CurrentLevel", levelIndex);
        for (eng::GameObject* root : {hudObject, heartsObject, hintsObject, timerObject, managerObject})
            root->setActive(true);
        frames(2);
    }

    void frames(int n) { run_.frames(n); }
    void seconds(float s) { run_.seconds(s); }

    // A loaded rewarded ad on the run's ad object, as after the splash scene.
    void makeRewardedVideoReady() {
        world.createObject("AdLaunch")->addComponent<AdLaunchScript>();
        // Waits at most ten frames and stops as soon as the ad is loaded. If it never loads, the
        // ASSERT records a failure but leaves only this helper, and the calling test goes on.
        for (int i = 0; i < 10 && !AdLaunchScript::Instance->rewardedAdLoaded(); ++i) frames(1);
        ASSERT_TRUE(AdLaunchScript::Instance->rewardedAdLoaded());
    }

    // Call it only once the manager has a level: buildManager leaves manager->level unset, and
    // this dereferences it.
    Level& playedLevel() const { return *manager->level; }
    // A null reference counts as not shown.
    bool shown(const eng::Ref<eng::GameObject>& object) const { return object && object->activeSelf(); }
    int heartsShown() const {
        int count = 0;
        for (auto& heart : hud->hearts) count += heart->activeSelf();
        return count;
    }
    // Takes an index from 0 to 4 without a range check, and relies on buildHud putting the tween
    // on the heart's first child.
    eng::TweenAnimation& failTween(int heart) const {
        return *hud->hearts[heart]->transform().children().front()->gameObject().getComponent<eng::TweenAnimation>();
    }
    std::vector<std::string> eventNames() const { return run_.eventNames(); }
    eng::Services& services() { return run_.services(); }

private:
    // Must stay declared above world and events: members are initialised in the order of
    // declaration, and both references bind to parts of run_.
    ServicedRun run_;

public:
    eng::World& world = run_.world;
    std::vector<eng::AnalyticsEvent>& events = run_.events;
    // Plain pointers to objects the world owns; they are no longer valid once the world is
    // cleared.
    eng::GameObject *hudObject = nullptr, *heartsObject = nullptr, *hintsObject = nullptr, *timerObject = nullptr,
                    *managerObject = nullptr;
    UiManager* hud = nullptr;
    HeartsSystem* hearts = nullptr;
    HintSystem* hints = nullptr;
    Timer* timer = nullptr;
    GameManager* manager = nullptr;
    // In the same order as manager->_levels, so one index names the same level in both.
    std::vector<Level*> levels;

private:
    // Static because it runs in the constructor's initialiser list, before any member exists.
    static eng::Settings settings() {
        eng::Settings s;
        s.rewardedUnitId = "test-rewarded";
        s.videoAdsGameId = "";  // the video-ads service then never has a video
        // No wait for the local ad, so makeRewardedVideoReady can count in frames.
        s.localAdLoadDelaySeconds = 0;
        s.analyticsEnabled = false;
        return s;
    }

    // The parent must not be null. Names may repeat (every heart is "Heart"), so tests reach the
    // objects through the stored pointers and lists rather than by name.
    eng::GameObject* child(const char* name, eng::GameObject* parent, bool active = true) {
        eng::GameObject* o = world.createObject(name, &parent->transform(), true);
        o->setActive(active);
        return o;
    }
    eng::Text* label(const char* name, eng::GameObject* parent, const char* text = "") {
        auto* t = child(name, parent)->addComponent<eng::Text>();
        t->text = text;
        return t;
    }

    void buildHud() {
        hudObject = world.createObject("Hud", nullptr, true);
        // Switched off before UiManager is added, so the component does not come up until start(),
        // when all its fields are filled. The other root objects with components follow the same
        // order.
        hudObject->setActive(false);
        hud = hudObject->addComponent<UiManager>();
        hud->winPanel = child("WinPanel", hudObject, false);
        hud->failPanel = child("FailPanel", hudObject, false);
        hud->loadingPanel = child("LoadingPanel", hudObject, false);
        hud->hintPanel = child("HintPanel", hudObject, false);
        hud->hintAdPanel = child("HintAdPanel", hudObject, false);
        for (int i = 0; i < 5; ++i) {
            eng::GameObject* heart = child("Heart", hudObject, false);
            auto* tween = child("Picture", heart)->addComponent<eng::TweenAnimation>();
            tween->id = "Fail";
            // The tween does not start by itself when its heart is shown; it has to be played.
            tween->autoPlay = false;
            tween->to = eng::TweenValue::of(eng::Vec3{0, -50, 0});
            hud->hearts.push_back(heart);
        }
        hud->inputField = child("Answer", hudObject)->addComponent<eng::InputField>();
        hud->mainAreaText = label("Question", hudObject);
        // Marker texts, here and on the level number: a test can tell a text left as built from
        // one the code has written.
        hud->winText = label("WinText", hudObject, "scene win text");
        hud->LevelText = label("LevelNumber", hudObject, "scene level text");
        hud->hintText = label("HintText", hudObject);
        hud->hintAdText = label("HintAdText", hudObject);
    }

    void buildEconomy() {
        heartsObject = world.createObject("Hearts", nullptr, true);
        heartsObject->setActive(false);
        hearts = heartsObject->addComponent<HeartsSystem>();
        hearts->TimerText = label("RefillCountdown", heartsObject);
        hearts->ShowAdButton = child("WatchVideo", heartsObject, false);
        // These are the stock icons, a separate list from hud->hearts; heartsShown() does not
        // count them.
        for (int i = 0; i < 5; ++i) hearts->hearts.push_back(child("StockHeart", heartsObject, false));

        hintsObject = world.createObject("Hints", nullptr, true);
        hintsObject->setActive(false);
        hints = hintsObject->addComponent<HintSystem>();
        hints->hintsText = label("HintCount", hintsObject);
        hints->TimerText = label("HintCountdown", hintsObject);

        timerObject = world.createObject("Timer", nullptr, true);
        timerObject->setActive(false);
        timer = timerObject->addComponent<Timer>();
        timer->timerText = label("Countdown", timerObject);
    }

    void buildLevels() {
        // The root stays active while each level below it is off, so switching on a level is
        // enough to show it.
        eng::GameObject* root = world.createObject("Levels", nullptr, true);
        for (int i = 0; i < 100; ++i) {
            eng::GameObject* o = child("Level", root, false);
            Level* level = o->addComponent<Level>();
            level->correctAnswer = 7;
            // Each hint carries its level number, so a test can see which level it came from:
            // index 0 has "scene hint 1".
            level->hintText = "scene hint " + std::to_string(i + 1);
            levels.push_back(level);
        }
    }

    void buildManager() {
        managerObject = world.createObject("GameManager");
        managerObject->setActive(false);
        manager = managerObject->addComponent<GameManager>();
        manager->timer = timer;
        manager->chaptercomplete_Panel = child("ChapterComplete", hudObject, false);
        for (Level* level : levels) manager->_levels.push_back(level);
    }

};

} // namespace game::testing
