// The chapter-2 levels won by shaking the phone: the pumpkin held through a shake, the
// monkey a shake makes sick, the picture a shake breaks.
#include "ChapterTwoStage.h"

#include "engine/physics/BoxCollider2D.h"
#include "game/levels/chapter2/Logic152.h"
#include "game/levels/chapter2/Logic168.h"
#include "game/levels/chapter2/Logic171.h"
#include "game/levels/chapter2/ShakeFrame.h"

#include <optional>
#include <vector>

namespace game {
namespace {

using testing::ChapterTwoStage;

// Places far enough apart not to be confused: pickable gives colliders of 1.5 by 1.5, so those at
// kThing and kOther, 3 apart, do not overlap, and kNothing lies 5 above the first.
constexpr eng::Vec2 kThing{0, 0};
constexpr eng::Vec2 kOther{3, 0};
constexpr eng::Vec2 kNothing{0, 5};

eng::GameObject* pickable(ChapterTwoStage& stage, const char* name, eng::Vec2 at, bool active = true) {
    eng::GameObject* o = stage.world.createObject(name);
    o->transform().setPosition({at.x, at.y, 0});
    o->addComponent<eng::BoxCollider2D>()->setSize({1.5f, 1.5f});
    // An object made inactive keeps its place and collider, ready for the level to show it later.
    o->setActive(active);
    return o;
}

// One stretch of a walkthrough: where the finger is (none: lifted), whether the phone
// is shaken as it begins, and how long it lasts.
struct Step {
    std::optional<eng::Vec2> finger;
    bool shake = false;
    // Long enough for about a dozen frames at 60 a second, so the level sees the finger's state
    // more than once.
    float seconds = 0.2f;
};

void play(ChapterTwoStage& stage, const std::vector<Step>& steps) {
    auto& device = ChapterTwoStage::device();
    // Starts as false in each call, so the first step with a finger is sent as a press. A lifted
    // first step sends no release, even when the call before ended with the finger down.
    bool down = false;
    for (const Step& s : steps) {
        if (s.finger && !down) device.press(ChapterTwoStage::screenOf(*s.finger));
        if (s.finger && down) device.moveTo(ChapterTwoStage::screenOf(*s.finger));
        if (!s.finger && down) device.release();
        // Updated only after the three checks above, which compare this step with the one before:
        // finger after none is a press, finger after finger a move, none after finger a release.
        down = s.finger.has_value();
        // The shake comes before the step's time runs, so its frames fall inside this stretch.
        if (s.shake) device.shake();
        stage.seconds(s.seconds);
    }
}

struct AccelerationCase {
    eng::Vec3 g;
    bool shake;
};

TEST(ShakeFrame, AFrameAboveThreeAndAHalfGIsAShake) {
    // The length of the vector counts, not a single axis, and the limit itself is still no shake.
    // (2, -2, 2) is 3.46 long and passes as calm; (2.5, -2.5, 1) is 3.67 long and is a shake
    // though no part exceeds 2.5.
    const AccelerationCase cases[] = {
        {{0, -1, 0}, false},   {{0, -3.5f, 0}, false}, {{0, -3.6f, 0}, true},
        {{2, -2, 2}, false},   {{2.5f, -2.5f, 1}, true}, {{-4, 0, 0}, true},
    };
    for (const AccelerationCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::vector<float>{c.g.x, c.g.y, c.g.z}));
        ChapterTwoStage stage;
        ChapterTwoStage::device().setAcceleration(c.g);
        stage.frames(1);
        EXPECT_EQ(ShakeFrame::now(), c.shake);
    }
}

TEST(ShakeFrame, TheDevicesShakeIsOneAndThePhoneAtRestIsNot) {
    ChapterTwoStage stage;
    stage.frames(1);
    EXPECT_FALSE(ShakeFrame::now());
    ChapterTwoStage::device().shake();
    stage.frames(1);
    EXPECT_TRUE(ShakeFrame::now());
    // One shaken frame has passed already, so after kShakeFrames more the device's shake must have
    // run out.
    stage.frames(eng::InputDevice::kShakeFrames);
    EXPECT_FALSE(ShakeFrame::now());
}

struct Pumpkin {
    Logic152* script = nullptr;
    eng::GameObject* star = nullptr;
};

// The leaf is a decoy at kOther, there to show that holding just any object is not enough. The
// star starts hidden, since its appearing is what the tests read as success.
Pumpkin pumpkinLevel(ChapterTwoStage& stage) {
    Pumpkin p;
    p.script = stage.world.createObject("Level")->addComponent<Logic152>();
    p.script->Pumpkin = pickable(stage, "Pumpkin", kThing);
    pickable(stage, "Leaf", kOther);
    p.star = stage.world.createObject("Star");
    p.star->setActive(false);
    p.script->Star = p.star;
    stage.frames(1);
    return p;
}

struct WalkCase {
    const char* what;
    std::vector<Step> steps;
    bool wins;
};

TEST(ShakeThePumpkin, OnlyAShakeWhileThePumpkinIsHeldLetsTheStarOut) {
    // Touching the pumpkin at some moment of a press is what counts, and it counts until the
    // finger lifts. So sliding off it or onto it before the shake still wins, but letting go first
    // does not.
    const WalkCase cases[] = {
        {"held and shaken", {{kThing}, {kThing, true}}, true},
        {"shaken, not held", {{}, {{}, true}}, false},
        {"held, not shaken", {{kThing, false, 3}}, false},
        {"something else held and shaken", {{kOther}, {kOther, true}}, false},
        {"the empty sky held and shaken", {{kNothing}, {kNothing, true}}, false},
        {"the finger slides off the pumpkin and the phone is shaken", {{kThing}, {kNothing}, {kNothing, true}}, true},
        {"held, let go, then shaken", {{kThing}, {}, {{}, true}}, false},
        {"the finger slides onto the pumpkin", {{kNothing}, {kThing}, {kThing, true}}, true},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.what);
        ChapterTwoStage stage;
        Pumpkin p = pumpkinLevel(stage);
        play(stage, c.steps);
        EXPECT_EQ(p.star->activeSelf(), c.wins);
        // Three more seconds outlast the star's time, so a winning case has its congratulation by
        // then and a losing one has had time to show that none comes late.
        play(stage, {{{}, false, 3}});
        EXPECT_EQ(stage.congratulated(), c.wins);
        EXPECT_EQ(stage.nextOpen(), c.wins);
        // Holds for both outcomes: a star that never appeared is inactive too.
        EXPECT_FALSE(p.star->activeSelf()) << "the star flies away with the win";
        EXPECT_EQ(stage.health->Health, 5) << "the level cannot be lost";
    }
}

TEST(ShakeThePumpkin, TheLevelIsWonTwoSecondsAfterTheFirstShakenFrame) {
    ChapterTwoStage stage;
    Pumpkin p = pumpkinLevel(stage);
    play(stage, {{kThing}});
    ChapterTwoStage::device().shake();
    // Looks 0.05 seconds before the star's time is up and again 0.05 after it, with the finger
    // down throughout.
    stage.seconds(Logic152::kStarTime - 0.05f);
    EXPECT_TRUE(p.star->activeSelf());
    EXPECT_FALSE(stage.congratulated());
    stage.seconds(0.1f);
    EXPECT_TRUE(stage.congratulated());
}

struct Monkey {
    Logic168* script = nullptr;
    eng::GameObject *well = nullptr, *sick = nullptr;
};

Monkey monkeyLevel(ChapterTwoStage& stage) {
    Monkey m;
    m.script = stage.world.createObject("Level")->addComponent<Logic168>();
    m.well = pickable(stage, "Monkey", kThing);
    // Hidden at first and in the same place as the well monkey, so a finger at kThing meets
    // whichever of the two is active.
    m.sick = pickable(stage, "MonkeySick", kThing, false);
    m.script->Monkey = m.well;
    m.script->MonkeySick = m.sick;
    pickable(stage, "Parrot", kOther);
    stage.frames(1);
    return m;
}

TEST(SeasickMonkey, AShakeMakesTheMonkeySickAndOnlyTheSickMonkeyWins) {
    // The touch need not begin after the shake: a finger already resting on the monkey wins once
    // the sick one takes its place. Logic171 below differs in this point.
    const WalkCase cases[] = {
        {"shaken, then the monkey tapped", {{{}, true}, {kThing}, {}}, true},
        {"the monkey tapped, not shaken", {{kThing}, {}, {kThing}, {}}, false},
        {"the monkey held through the shake", {{kThing}, {kThing, true}, {}}, true},
        {"shaken, then the parrot tapped", {{{}, true}, {kOther}, {}}, false},
        {"shaken, then the sea tapped", {{{}, true}, {kNothing}, {}}, false},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.what);
        ChapterTwoStage stage;
        monkeyLevel(stage);
        play(stage, c.steps);
        play(stage, {{{}, false, 1.1f}});
        EXPECT_EQ(stage.congratulated(), c.wins);
        EXPECT_EQ(stage.health->Health, 5);
    }
}

TEST(SeasickMonkey, TheShakeSwapsTheMonkeysAndTheWinComesASecondAfterTheTouch) {
    ChapterTwoStage stage;
    Monkey m = monkeyLevel(stage);
    play(stage, {{{}, true}});
    EXPECT_FALSE(m.well->activeSelf());
    EXPECT_TRUE(m.sick->activeSelf());
    // The touch lasts a single frame, which fixes the start of the delay closely. The win is
    // looked for about 0.1 seconds before it is due and then about 0.05 after.
    play(stage, {{kThing, false, 1.f / 60}, {{}, false, Logic168::kWinDelay - 0.1f}});
    EXPECT_FALSE(stage.congratulated());
    stage.seconds(0.15f);
    EXPECT_TRUE(stage.congratulated());
}

struct Picture {
    Logic171* script = nullptr;
    eng::GameObject *still = nullptr, *broken = nullptr;
};

// The building stands in the broken picture, as the shipped level has it, unless
// `buildingInSight` puts one beside the whole picture too.
Picture pictureLevel(ChapterTwoStage& stage, bool buildingInSight = false) {
    Picture p;
    p.script = stage.world.createObject("Level")->addComponent<Logic171>();
    p.still = stage.world.createObject("Still");
    p.broken = stage.world.createObject("Broken");
    p.broken->setActive(false);
    // Wall and building hang under their pictures, so hiding a picture takes its part out of
    // reach. The building in the broken picture can be tapped only once that picture is shown.
    pickable(stage, "Wall", kThing)->transform().setParent(&p.still->transform());
    pickable(stage, "Building", kThing)->transform().setParent(&p.broken->transform());
    // Has the same name but no picture as its parent, so it is in sight from the start, with no
    // shake needed.
    if (buildingInSight) pickable(stage, "Building", kOther);
    p.script->Still = p.still;
    p.script->Broken = p.broken;
    stage.frames(1);
    return p;
}

TEST(ShakeDownTheWall, ATapOnTheBuildingWinsWhereverItStands) {
    // The tap on a building decides, not the shake: a building already in sight wins without one.
    // The tap must be a new press, so a finger that was down before the picture broke does not
    // count, even while it rests where the building appears.
    struct PictureCase {
        const char* what;
        bool buildingInSight;
        std::vector<Step> steps;
        bool wins;
    } const cases[] = {
        {"shaken, then the building tapped", false, {{{}, true}, {kThing}, {}}, true},
        {"the wall tapped, not shaken", false, {{kThing}, {}, {kThing}, {}}, false},
        {"shaken, then beside the building tapped", false, {{{}, true}, {kNothing}, {}}, false},
        {"a building in sight tapped without a shake", true, {{kOther}, {}}, true},
        {"a finger held from before the shake does not tap", false, {{kThing}, {kThing, true}, {kThing}, {}}, false},
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.what);
        ChapterTwoStage stage;
        pictureLevel(stage, c.buildingInSight);
        play(stage, c.steps);
        play(stage, {{{}, false, 1.1f}});
        EXPECT_EQ(stage.congratulated(), c.wins);
        EXPECT_EQ(stage.health->Health, 5);
    }
}

TEST(ShakeDownTheWall, TheShakeBreaksThePictureForGood) {
    ChapterTwoStage stage;
    Picture p = pictureLevel(stage);
    play(stage, {{{}, true, 1}});
    EXPECT_FALSE(p.still->activeSelf());
    EXPECT_TRUE(p.broken->activeSelf());
    // Two quiet seconds after the shake, to show that the pictures do not swap back when the phone
    // comes to rest.
    play(stage, {{{}, false, 2}});
    EXPECT_FALSE(p.still->activeSelf());
    EXPECT_TRUE(p.broken->activeSelf());
    // Only now is the building tapped, for one frame, so the win delay is measured from the tap
    // and not from the shake three seconds earlier.
    play(stage, {{kThing, false, 1.f / 60}, {{}, false, Logic171::kWinDelay - 0.1f}});
    EXPECT_FALSE(stage.congratulated());
    stage.seconds(0.15f);
    EXPECT_TRUE(stage.congratulated());
}

} // namespace
} // namespace game
