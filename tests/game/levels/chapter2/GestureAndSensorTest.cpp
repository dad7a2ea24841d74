// The chapter-2 levels won by how the phone is touched and held: two fingers at once,
// a spread that grows the boat, turning the phone over, an attitude and a button.
#include "ChapterTwoStage.h"

#include "engine/core/Quaternion.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Text.h"
#include "game/levels/chapter2/Logic130.h"
#include "game/levels/chapter2/Logic132.h"
#include "game/levels/chapter2/Logic148.h"
#include "game/levels/chapter2/Logic151.h"

#include <optional>
#include <vector>

namespace game {
namespace {

using testing::ChapterTwoStage;

// With switches 1.5 wide, the left one covers x from -3.75 to -2.25 and the right one from 2.25 to
// 3.75. The point kNothing lies above both and touches neither.
constexpr eng::Vec2 kLeftSwitch{-3, 0};
constexpr eng::Vec2 kRightSwitch{3, 0};
constexpr eng::Vec2 kNothing{0, 5};

struct Switches {
    Logic130* script = nullptr;
    eng::GameObject* asd = nullptr;
};

// The light is the first child of the switch and starts dark. The function lit reads child 0, so
// another child must not be created before it.
eng::GameObject* lightSwitch(ChapterTwoStage& stage, const char* name, eng::Vec2 at) {
    eng::GameObject* o = stage.world.createObject(name);
    o->transform().setPosition({at.x, at.y, 0});
    o->addComponent<eng::BoxCollider2D>()->setSize({1.5f, 1.5f});
    stage.world.createObject("Light", &o->transform())->setActive(false);
    return o;
}

Switches switches(ChapterTwoStage& stage) {
    Switches s;
    s.script = stage.world.createObject("Level")->addComponent<Logic130>();
    s.script->Switch = lightSwitch(stage, "Switch", kLeftSwitch);
    s.script->Switch1 = lightSwitch(stage, "Switch1", kRightSwitch);
    s.asd = stage.world.createObject("Dark");
    s.script->asd = s.asd;
    stage.frames(1);
    return s;
}

bool lit(const eng::Ref<eng::GameObject>& theSwitch) {
    return theSwitch->transform().child(0)->gameObject().activeSelf();
}

// Where the two fingers rest in one frame; no value: that finger is up.
struct Fingers {
    std::optional<eng::Vec2> first, second;
};

// Both fingers are set on each call, so a frame describes the whole hand: a finger without a value
// is lifted even if an earlier frame put it down. An empty Fingers lifts both.
void hold(const Fingers& f) {
    auto place = [](int finger, const std::optional<eng::Vec2>& at) {
        if (at)
            ChapterTwoStage::device().fingerDown(finger, ChapterTwoStage::screenOf(*at));
        else
            ChapterTwoStage::device().fingerUp(finger);
    };
    place(0, f.first);
    place(1, f.second);
}

struct SwitchCase {
    const char* what;
    std::vector<Fingers> frames;
    bool wins;
};

// In the case of one after the other, the left switch is touched in the first frame and the right
// one in the second. Both have been touched by then, yet it must not win, so a touch may not be
// remembered from one frame to the next.
TEST(TwoSwitches, OnlyBothTouchedInTheSameFrameWin) {
    const SwitchCase cases[] = {
        {"both at once", {{kLeftSwitch, kRightSwitch}, {kLeftSwitch, kRightSwitch}}, true},
        {"both at once, then lifted", {{kLeftSwitch, kRightSwitch}, {}, {}}, true},
        {"one finger on one switch", {{kLeftSwitch, {}}, {kLeftSwitch, {}}, {kLeftSwitch, {}}}, false},
        {"one after the other", {{kLeftSwitch, kNothing}, {kNothing, kRightSwitch}, {kLeftSwitch, kNothing}, {}}, false},
        {"one switch and the floor", {{kLeftSwitch, kNothing}, {kLeftSwitch, kNothing}, {kLeftSwitch, kNothing}}, false},
        {"two fingers on one switch", {{kRightSwitch, kRightSwitch}, {kRightSwitch, kRightSwitch}}, false},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.what);
        ChapterTwoStage stage;
        Switches s = switches(stage);
        for (const Fingers& f : c.frames) {
            hold(f);
            stage.frames(1);
        }
        // The fingers are lifted and one more frame runs before the checks, so a win has to
        // outlast the touch that caused it.
        hold({});
        stage.frames(1);
        EXPECT_EQ(stage.congratulated(), c.wins);
        EXPECT_EQ(stage.nextOpen(), c.wins);
        // The object asd is active from the start and goes off together with the win.
        EXPECT_EQ(s.asd->activeSelf(), !c.wins);
        EXPECT_EQ(stage.health->Health, 5) << "no wrong try in this level";
    }
}

TEST(TwoSwitches, ALightBurnsOnlyUntilTheNextFrame) {
    ChapterTwoStage stage;
    Switches s = switches(stage);
    hold({kLeftSwitch, kNothing});
    stage.frames(1);
    EXPECT_TRUE(lit(s.script->Switch));
    // levelPass is true here with one switch touched, and yet the level is not won after the next
    // frame. The flag alone therefore does not mean a win.
    EXPECT_TRUE(s.script->levelPass) << "the floor is touched first, the switch last";
    hold({kNothing, kNothing});
    stage.frames(1);
    EXPECT_FALSE(lit(s.script->Switch));
    EXPECT_FALSE(stage.congratulated());
}

struct Boat {
    Logic132* script = nullptr;
    eng::GameObject* boat = nullptr;
    float scale() const { return boat->transform().localScale().x; }
};

// The scale and the speed are set before the first frame. With a speed of 0.01, each frame in
// which the fingers spread or close changes the scale by 0.01, which is where the numbers in the
// table below come from.
Boat boat(ChapterTwoStage& stage, float scale) {
    Boat b;
    b.script = stage.world.createObject("Level")->addComponent<Logic132>();
    b.boat = stage.world.createObject("Boat");
    b.boat->transform().setLocalScale(eng::Vec3::one() * scale);
    b.script->Boat = b.boat;
    b.script->BoatScaleSpeed = 0.01f;
    stage.frames(1);
    return b;
}

struct SpreadCase {
    const char* what;
    float start, from, to;
    int steps;
    float scale;
    bool wins;
};

// Ten frames of spreading take 0.3 to 0.4, whether the fingers move 40 pixels a frame or just 1.
// Thirty frames of pinching from 0.1 would reach -0.2 and stop at kSmallest; fifty of spreading
// from 0.3 would reach 0.8 and stop at kBigEnough, which also wins.
TEST(GrowTheBoat, EachFrameOfSpreadingIsOneStepAndTheBoatStaysInItsBounds) {
    const SpreadCase cases[] = {
        {"spread ten frames", 0.3f, 200, 600, 10, 0.4f, false},
        {"pinch ten frames", 0.3f, 600, 200, 10, 0.2f, false},
        {"the step is per frame, not per pixel", 0.3f, 200, 210, 10, 0.4f, false},
        {"fingers held still", 0.3f, 400, 400, 10, 0.3f, false},
        {"pinched far below the smallest", 0.1f, 800, 100, 30, Logic132::kSmallest, false},
        {"spread past big enough", 0.3f, 100, 900, 50, Logic132::kBigEnough, true},
    };
    for (const SpreadCase& c : cases) {
        SCOPED_TRACE(c.what);
        ChapterTwoStage stage;
        Boat b = boat(stage, c.start);
        stage.twoFingers(c.from, c.to, c.steps);
        // The tolerance is a tenth of one step, so a single frame counted too many or too few
        // fails the test.
        EXPECT_NEAR(b.scale(), c.scale, 0.001f);
        EXPECT_EQ(stage.congratulated(), c.wins);
    }
}

TEST(GrowTheBoat, OneFingerDraggingDoesNothing) {
    ChapterTwoStage stage;
    Boat b = boat(stage, 0.3f);
    auto& device = ChapterTwoStage::device();
    device.press({300, 900});
    // The finger travels 360 pixels in all, far more than the spread of 10 pixels that moves the
    // boat by ten steps above, so the missing second finger is what keeps the scale unchanged.
    for (int i = 0; i < 10; ++i) {
        device.moveTo({300 + 40.f * i, 900});
        stage.frames(1);
    }
    device.release();
    stage.frames(1);
    EXPECT_NEAR(b.scale(), 0.3f, 0.0001f);
}

// The components are in the order x, y, z, w, so this is a half turn about the y axis.
constexpr eng::Quaternion kFaceDown{0, 1, 0, 0};

struct AttitudeCase {
    const char* what;
    eng::Quaternion attitude;
    bool wins;
};

TEST(TurnOver, TheHalfTurnInThePlaneOfTheScreenWinsOnceASecondHasPassed) {
    const AttitudeCase cases[] = {
        {"face down, turned about the long side", kFaceDown, true},
        {"face down, turned about the short side", {1, 0, 0, 0}, true},
        {"nearly face down", {0.1f, 0.98f, 0.14f, 0.1f}, true},
        {"face up on a table", eng::Quaternion::identity(), false},
        {"upright in portrait", eng::Quaternion::angleAxis(90, {1, 0, 0}), false},
        {"face up, spun half about the screen's normal", {0, 0, 1, 0}, false},
        {"not quite over", {0, 0.98f, 0.16f, 0.1f}, false},
    };
    for (const AttitudeCase& c : cases) {
        SCOPED_TRACE(c.what);
        ChapterTwoStage stage;
        // The attitude is in place before the level exists, so the level sees it from its first
        // frame and the second it waits is the only thing that holds back the win.
        ChapterTwoStage::device().setAttitude(c.attitude);
        stage.world.createObject("Level")->addComponent<Logic148>();
        stage.seconds(0.9f);
        EXPECT_FALSE(stage.congratulated()) << "too early";
        stage.seconds(0.2f);
        EXPECT_EQ(stage.congratulated(), c.wins);
    }
}

TEST(TurnOver, TheGyroscopeIsSwitchedOnByTheLevel) {
    ChapterTwoStage stage;
    // Switched off first, because otherwise the check at the end could pass on a gyroscope that
    // was already on.
    eng::Input::gyro().setEnabled(false);
    ChapterTwoStage::device().setAttitude(kFaceDown);
    stage.world.createObject("Level")->addComponent<Logic148>();
    stage.seconds(1.2f);
    EXPECT_TRUE(eng::Input::gyro().enabled());
    EXPECT_TRUE(stage.congratulated());
}

struct Attitude151 {
    Logic151* script = nullptr;
    eng::Text* text = nullptr;
};

Attitude151 upsideDownLevel(ChapterTwoStage& stage) {
    Attitude151 a;
    a.script = stage.world.createObject("Level")->addComponent<Logic151>();
    a.text = stage.world.createObject("Place")->addComponent<eng::Text>();
    // The 5 is a marker: an accepted press replaces it with 1, and a refused press leaves it, so
    // the text alone tells the two apart.
    a.text->text = "5";
    a.script->text = a.text;
    stage.frames(1);
    return a;
}

// The sums 0.05 and -0.05 both count and 0.2 does not, so the sign is ignored and the limit lies
// between 0.05 and 0.2. Upright adds up to about 1.41 and face up to 1.
TEST(HoldAndPress, TheButtonCountsOnlyWhileTheAttitudeAddsUpToAboutZero) {
    const AttitudeCase cases[] = {
        {"upside down in portrait", eng::Quaternion::angleAxis(90, {1, 0, 0}) * eng::Quaternion::angleAxis(180, {0, 0, 1}),
         true},
        {"a sum of 0.05", {0.5f, -0.5f, 0.525f, -0.475f}, true},
        {"a sum of -0.05", {-0.5f, 0.5f, -0.525f, 0.475f}, true},
        {"a sum of 0.2", {0.55f, -0.45f, 0.55f, -0.45f}, false},
        {"upright in portrait", eng::Quaternion::angleAxis(90, {1, 0, 0}), false},
        {"face up", eng::Quaternion::identity(), false},
    };
    for (const AttitudeCase& c : cases) {
        SCOPED_TRACE(c.what);
        ChapterTwoStage stage;
        Attitude151 a = upsideDownLevel(stage);
        ChapterTwoStage::device().setAttitude(c.attitude);
        // The script gets two frames with the new attitude before the button is pressed, so the
        // press is judged by this attitude and not by the one the level started with.
        stage.frames(2);
        a.script->Button();
        EXPECT_EQ(a.text->text, c.wins ? "1" : "5");
        // The text changes at the press itself, but the win comes later: the checks at 1.9 and 2.1
        // seconds after the press lie on either side of it.
        stage.seconds(1.9f);
        EXPECT_FALSE(stage.congratulated()) << "two seconds after the press";
        stage.seconds(0.2f);
        EXPECT_EQ(stage.congratulated(), c.wins);
        EXPECT_EQ(stage.health->Health, 5);
    }
}

TEST(HoldAndPress, APressInTheWrongAttitudeIsNotKeptForLater) {
    ChapterTwoStage stage;
    Attitude151 a = upsideDownLevel(stage);
    ChapterTwoStage::device().setAttitude(eng::Quaternion::angleAxis(90, {1, 0, 0}));
    stage.frames(2);
    a.script->Button();
    // The phone is now held correctly for three seconds, longer than the two seconds a good press
    // needs, so a refused press that was merely waiting for the attitude would show up as a win.
    ChapterTwoStage::device().setAttitude(eng::Quaternion::angleAxis(90, {1, 0, 0}) *
                                          eng::Quaternion::angleAxis(180, {0, 0, 1}));
    stage.seconds(3);
    EXPECT_FALSE(stage.congratulated());
    EXPECT_EQ(a.text->text, "5");
}

} // namespace
} // namespace game
