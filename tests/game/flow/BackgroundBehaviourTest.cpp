/*
 * Tests the frame drawn around a level: its heart toggles, hint panel, banners, menu button and
 * canvas camera. FrameStage loads a scene and runs frames, and the tests then look at the current
 * BackgroundBehaviour. Much of the frame's state follows on a later frame, so a change of health
 * or camera needs at least one frame before it is checked. The frame is looked up again after a
 * scene change, because a level scene brings a fresh one.
 */
#include "engine/audio/AudioSource.h"
#include "engine/data/SceneLoader.h"
#include "engine/render/Camera.h"
#include "engine/services/AdTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/flow/BackgroundBehaviour.h"
#include "game/localisation/Hints.h"
#include "game/monetisation/AdLaunchScript.h"
#include "tests/game/flow/FrameStage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace game {
namespace {

using testing::FrameStage;

// The toggles in index order, so that a comparison checks which hearts are on and not just how
// many.
std::vector<bool> heartsOn(const BackgroundBehaviour& frame) {
    std::vector<bool> on;
    for (auto& toggle : frame.HealthToggle) on.push_back(toggle->isOn());
    return on;
}

// The expected row for n hearts: firstOn(2) is on, on, off, off, off. n must lie between 0 and
// kHearts, as it is used as an index without a check.
std::vector<bool> firstOn(int n) {
    std::vector<bool> on(BackgroundBehaviour::kHearts, false);
    for (int i = 0; i < n; ++i) on[i] = true;
    return on;
}

TEST(FrameHearts, TheFirstHeartsShowTheHealthLeft) {
    FrameStage stage;
    stage.enter("1");
    ASSERT_EQ(stage.frame()->HealthToggle.size(), 5u);
    // The values jump up and down, so toggles must be switched off as well as on; a rising
    // sequence would miss hearts left lit.
    for (int health : {5, 0, 3, 1, 4, 2}) {
        stage.health().Health = health;
        stage.frames(1);
        EXPECT_EQ(heartsOn(*stage.frame()), firstOn(health)) << "health " << health;
    }
}

TEST(FrameHearts, AFreshFrameDrawsTheHealthFromItsFirstFrame) {
    FrameStage stage;
    stage.enter("1");
    // 5 - 3 leaves 2. No frame runs before the next scene loads, so the new frame has to take the
    // health from the state that outlives the scene, not from its own toggles, which start on.
    stage.health().ChangeHealth(-3);
    ASSERT_TRUE(stage.world.loadSceneNow("2"));
    stage.frames(1);
    EXPECT_EQ(heartsOn(*stage.frame()), firstOn(2));
}

TEST(FrameHearts, AddHealthGivesOneHeartUpToFull) {
    FrameStage stage;
    stage.enter("1");
    // At full health the call must change nothing; from 0 it adds exactly one.
    stage.frame()->AddHealth();
    EXPECT_EQ(stage.health().Health, 5);

    stage.health().ChangeHealth(-5);
    stage.frames(1);
    EXPECT_EQ(heartsOn(*stage.frame()), firstOn(0));
    stage.frame()->AddHealth();
    stage.frames(1);
    EXPECT_EQ(stage.health().Health, 1);
    EXPECT_EQ(heartsOn(*stage.frame()), firstOn(1));
}

TEST(FrameHint, ShowsThisLevelsHintAndPutsItAway) {
    FrameStage stage;
    // Level 37 is used because the stage's text table has an entry for its hint.
    stage.enter("37", 2);
    BackgroundBehaviour& frame = *stage.frame();
    ASSERT_NE(frame.HintRef.get(), nullptr) << "the companion is taken on the first frame";
    EXPECT_EQ(frame.HintRef.get(), frame.getComponent<Hints>());
    EXPECT_EQ(frame.HintsText->text, "Count again.");

    frame.Hints();
    EXPECT_TRUE(FrameStage::shown(frame.HintPanel));
    EXPECT_TRUE(frame.HintsText->gameObject().activeSelf());
    // Switched on by hand, so that the check below proves CloseHint puts the image away as well as
    // the text.
    frame.HintsImage->gameObject().setActive(true);
    frame.CloseHint();
    EXPECT_FALSE(frame.HintPanel->activeSelf());
    EXPECT_FALSE(frame.HintsText->gameObject().activeSelf());
    EXPECT_FALSE(frame.HintsImage->gameObject().activeSelf());
    frame.Hints();
    // activeInHierarchy needs both the text and its panel to be on. CloseHint switched off each of
    // them, so Hints has to switch both on again.
    EXPECT_TRUE(frame.HintsText->gameObject().activeInHierarchy()) << "the text comes back with the panel";
}

struct SceneCase {
    const char* scene;
    bool drawn;
};

TEST(FrameOutOfTheWay, OnlyTheLevelScenesDrawTheFrameOrLetItTakeInput) {
    const SceneCase cases[] = {
        {"Splash", false}, {"MainMenu", false}, {"GamePlay", false}, {"1", true}, {"57", true}, {"100", true},
    };
    for (const SceneCase& c : cases) {
        FrameStage stage;
        // A level comes first, so the case covers a move from a drawn frame into the scene under
        // test.
        stage.enter("1");
        stage.enter(c.scene, 2);
        ASSERT_NE(stage.frame(), nullptr) << c.scene << ": the frame is kept there all the same";
        auto* canvas = stage.frame()->getComponent<eng::Canvas>();
        EXPECT_EQ(canvas->enabled(), c.drawn) << c.scene;
        // The enabled flag alone would not show that drawing respects it, so the canvas is also
        // looked for in the list that is drawn.
        const auto drawn = eng::Canvas::rootCanvasesInDrawOrder(stage.world);
        EXPECT_EQ(std::find(drawn.begin(), drawn.end(), canvas) != drawn.end(), c.drawn) << c.scene;
    }
}

// Puts one banner into each of the two static slots the frame works with. The Admanager one starts
// hidden, so seeing it later means that entering the level showed it. Both need the stage's ad
// service, so the stage is built first.
struct Banners {
    explicit Banners(eng::Services& services) {
        Admanager::bannerView =
            services.mobileAds().createBanner("test-banner", eng::AdSize::SmartBanner, eng::AdPosition::Bottom);
        AdScript::bannerAd1 =
            services.mobileAds().createBanner("test-banner", eng::AdSize::SmartBanner, eng::AdPosition::Bottom);
        Admanager::bannerView->hide();
    }
    bool chapter2() const { return Admanager::bannerView->isVisible(); }
    bool chapter1() const { return AdScript::bannerAd1->isVisible(); }
};

TEST(FrameBanner, ALevelShowsTheBannerAndLeavingItHidesBoth) {
    FrameStage stage;
    Banners banners(stage.services());
    stage.enter("1", 2);
    EXPECT_TRUE(banners.chapter2());
    EXPECT_TRUE(banners.chapter1());

    stage.enter("MainMenu", 2);
    EXPECT_FALSE(banners.chapter2()) << "the level's frame hid it and the menu's shows none";
    EXPECT_FALSE(banners.chapter1());

    stage.enter("3", 2);
    ASSERT_TRUE(banners.chapter2());
    // The duplicate must go without running the hiding that a departing frame does, or the level
    // would lose its banner while its real frame stays.
    ASSERT_NE(eng::SceneLoader::instantiate(stage.world, "chapter2/Frame"), nullptr);
    stage.frames(1);
    EXPECT_EQ(stage.framesInWorld(), 1u) << "a second frame removes itself";
    EXPECT_TRUE(banners.chapter2()) << "and leaves the scene's banner alone";
}

TEST(FrameMenu, MutesTheMusicAndLeavesForTheMainMenuASecondLater) {
    FrameStage stage;
    // Menu reaches the music through AdLaunchScript, so the test supplies one with an audio source
    // of its own.
    eng::GameObject* ads = stage.world.createObject("AdLaunch");
    auto* music = ads->addComponent<eng::AudioSource>();
    ads->addComponent<AdLaunchScript>()->BgMusic = music;
    stage.enter("8");
    stage.frame()->Menu();
    EXPECT_TRUE(music->mute());
    // 0.95 seconds is just short of the one second delay and 1.05 just past it, which pins the
    // delay from both sides.
    stage.seconds(0.95f);
    EXPECT_EQ(stage.world.activeSceneName(), "8");
    stage.seconds(0.1f);
    EXPECT_EQ(stage.world.activeSceneName(), "MainMenu");
}

TEST(FrameCamera, TheCanvasTakesTheMainCamera) {
    FrameStage stage;
    stage.enter("1");
    // The camera appears after the frame's first frame, so the canvas must pick it up later, by
    // its tag, and not just once at the start.
    eng::GameObject* cameraObject = stage.world.createObject("Main Camera");
    cameraObject->setTag("MainCamera");
    auto* camera = cameraObject->addComponent<eng::Camera>();
    stage.frames(1);
    EXPECT_EQ(stage.frame()->getComponent<eng::Canvas>()->worldCamera.get(), camera);
}

} // namespace
} // namespace game
