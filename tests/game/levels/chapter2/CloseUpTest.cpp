// Level 184: the holder swaps the view for a second camera, panned by the finger, and
// through it the wing, then the antenna, are tapped.
#include "ChapterTwoStage.h"

#include "engine/physics/BoxCollider2D.h"
#include "game/levels/chapter2/Logic184.h"

#include <vector>

namespace game {
namespace {

using testing::ChapterTwoStage;

// The resting place is far from the meadow, so the jump to (0, 0) when the holder is taken cannot
// be mistaken for a camera that was there already.
constexpr eng::Vec3 kRest{40, 40, 200};
// Half the screen is 960 pixels high, and 960 / 3.2 = 300. The normal view has 960 / 9.6 = 100, so
// the close-up magnifies three times.
constexpr float kCloseUpPixelsPerUnit = 300;  // half height 3.2
constexpr eng::Vec2 kHolder{-3, -5}, kWing{1, 0.5f}, kAntena{-1, 0.5f};

// Everything here is owned by the stage's world, so a Meadow must not be used after its stage is
// gone.
struct Meadow {
    Logic184* script = nullptr;
    eng::Camera* closeUp = nullptr;
    eng::GameObject* mainCamera = nullptr;
};

void solid(ChapterTwoStage& stage, const char* name, eng::Vec2 at) {
    eng::GameObject* o = stage.world.createObject(name);
    o->transform().setPosition({at.x, at.y, 100});
    o->addComponent<eng::BoxCollider2D>()->setSize({0.4f, 0.4f});
}

Meadow meadow(ChapterTwoStage& stage) {
    Meadow m;
    m.mainCamera = stage.world.find("Main Camera");
    eng::GameObject* cam = stage.world.createObject("CloseUp");
    cam->transform().setPosition(kRest);
    m.closeUp = cam->addComponent<eng::Camera>();
    m.closeUp->orthographicSize = 3.2f;
    m.closeUp->depth = -1;
    // The script is handed only the two cameras below. The three parts are not assigned to it, so
    // their names here must stay as they are spelt.
    solid(stage, "Holder", kHolder);
    solid(stage, "Wing", kWing);
    solid(stage, "Antena", kAntena);
    // No frame runs in this function, so both cameras are assigned before the caller first steps
    // the world.
    m.script = stage.world.createObject("Level")->addComponent<Logic184>();
    m.script->Cam = m.closeUp;
    m.script->MainCam = m.mainCamera->getComponent<eng::Camera>();
    return m;
}

eng::Vec3 closeUpAt(const Meadow& m) { return m.closeUp->gameObject().transform().position(); }

// Where a world point is seen through the close-up where it stands now.
eng::Vec2 throughCloseUp(const Meadow& m, eng::Vec2 world) {
    // The camera's place is read at each call because panning moves it. With the camera at (0, 0)
    // the wing at (1, 0.5) is seen at (840, 1110), while the normal view shows it at (640, 1010);
    // a tap at that second point would miss the wing in the close-up.
    const eng::Vec3 c = closeUpAt(m);
    return {540 + (world.x - c.x) * kCloseUpPixelsPerUnit, 960 + (world.y - c.y) * kCloseUpPixelsPerUnit};
}

// Press and release each get a frame of their own, so the script sees the finger down before it
// sees it lifted.
void tapScreen(ChapterTwoStage& stage, eng::Vec2 screen) {
    ChapterTwoStage::device().press(screen);
    stage.frames(1);
    ChapterTwoStage::device().release();
    stage.frames(1);
}

// The finger goes down at the centre, is pulled `by` pixels in one frame and held there
// for `frames` more, then lifted.
void pull(ChapterTwoStage& stage, eng::Vec2 by, int frames) {
    auto& d = ChapterTwoStage::device();
    d.press({540, 960});
    stage.frames(1);
    d.moveTo(eng::Vec2{540, 960} + by);
    // The frame of the move counts too, so 29 more frames make 30, half a second of panning. The
    // finger then stays still, and the view must go on moving by its distance from the point first
    // pressed.
    stage.frames(1 + frames);
    d.release();
    stage.frames(1);
}

// The expected places follow from 0.01 units a second for each pixel pulled, in the opposite
// direction: 60 pixels down for half a second gives 60 * 0.01 * 0.5 = 0.3 up. A pull of 600 pixels
// for a second would give 6 units, so the limits decide there. One frame too many at 60 pixels
// adds 0.01, ten times the tolerance.
TEST(CloseUp, TakingTheHolderSwapsTheViewAndTheFingerPansItTheOtherWay) {
    struct Case {
        const char* what;
        eng::Vec2 by;
        int frames;
        eng::Vec2 expected;
    } const cases[] = {
        // A pixel pulled for a frame moves the view a hundredth of a pixel per second.
        {"pulled down 60 px for half a second", {0, -60}, 29, {0, 0.3f}},
        {"pulled left 120 px and up 60 px", {-120, 60}, 29, {0.6f, -0.3f}},
        {"pulled far down: held at the top", {0, -600}, 59, {0, Logic184::kMaxY}},
        {"pulled far up: held at the bottom", {0, 900}, 59, {0, Logic184::kMinY}},
        {"pulled far right: held at the left", {600, 0}, 59, {Logic184::kMinX, 0}},
        {"a finger that stays put", {0, 0}, 59, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChapterTwoStage stage;
        Meadow m = meadow(stage);
        // The same gesture is tried first with the holder untouched. It runs from the centre to
        // (0, -3) in the normal view and so passes none of the parts.
        pull(stage, {0, -300}, 30);
        EXPECT_EQ(closeUpAt(m), kRest) << "no panning before the holder is taken";
        tapScreen(stage, ChapterTwoStage::screenOf(kHolder));
        ASSERT_TRUE(m.script->isMoving);
        EXPECT_FALSE(m.mainCamera->activeSelf());
        EXPECT_NEAR(closeUpAt(m).x, 0, 1e-5f);
        EXPECT_NEAR(closeUpAt(m).y, 0, 1e-5f);
        pull(stage, c.by, c.frames);
        const eng::Vec3 at = closeUpAt(m);
        EXPECT_NEAR(at.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(at.y, c.expected.y, 1e-3f);
        EXPECT_FLOAT_EQ(at.z, Logic184::kDepth);
    }
}

// An antenna tap counts only once the wing has been tapped, and an early one is not remembered:
// antenna then wing sets wing but does not win, and a further antenna tap does.
TEST(CloseUp, TheWingThenTheAntennaThroughTheCloseUpWinAndBringTheViewBack) {
    struct Case {
        const char* what;
        bool holder;
        std::vector<eng::Vec2> taps;
        bool wing, won;
    } const cases[] = {
        {"wing then antenna", true, {kWing, kAntena}, true, true},
        {"antenna first does nothing", true, {kAntena, kWing}, true, false},
        {"antenna, wing, antenna", true, {kAntena, kWing, kAntena}, true, true},
        {"the wing alone", true, {kWing}, true, false},
        {"taps on the parts in the normal view", false, {kWing, kAntena}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChapterTwoStage stage;
        Meadow m = meadow(stage);
        if (c.holder) tapScreen(stage, ChapterTwoStage::screenOf(kHolder));
        for (eng::Vec2 part : c.taps)
            tapScreen(stage, c.holder ? throughCloseUp(m, part) : ChapterTwoStage::screenOf(part));
        stage.frames(1);
        EXPECT_EQ(m.script->wing, c.wing);
        EXPECT_EQ(stage.congratulated(), c.won);
        EXPECT_EQ(stage.nextOpen(), c.won);
        EXPECT_EQ(m.mainCamera->activeSelf(), c.won || !c.holder) << "the normal view is back once won";
    }
}

} // namespace
} // namespace game
