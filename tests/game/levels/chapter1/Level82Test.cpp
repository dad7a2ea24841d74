/*
 * Checks a tilt level in which a balloon on a string swings to point away from gravity and a
 * needle dragged along the ground bursts it on touch. Tests set an acceleration, let time pass,
 * then move the needle and read the balloon's angle and burst state. The tilt has to be held for
 * some seconds first, because the balloon blends towards its new angle instead of jumping there. A
 * burst swaps the picture for the boom, switches the needle off and wins a second later.
 */
#include "game/levels/chapter1/Level82.h"

#include "engine/anim/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "LevelStage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace game::testing {
namespace {

// How far apart two angles are, the short way round, in degrees.
float apart(float a, float b) {
    // Angles wrap at 360, so a balloon settled near 0 may read 359.9. For 350 and 10 the
    // difference is 340, and the short way round is 20.
    float d = std::fmod(std::fabs(a - b), 360.f);
    return d > 180 ? 360 - d : d;
}

// A balloon tied at (0, -300) on a 380-long string, its 260 x 260 picture at the string's
// end, upright (90 degrees) at the start; a 100 x 100 needle on the grass that only moves
// sideways and goes back on release, with a paused tween.
class HedgehogAndBalloon : public LevelStage<Level82> {
protected:
    static constexpr eng::Vec2 kNeedleStart{-100, -340};

    HedgehogAndBalloon() {
        // The pivot has no size of its own; turning it sweeps the children laid out along its
        // local x. At 90 degrees the picture's centre, 380 along, stands at (0, 80).
        eng::RectTransform* pivot = area("Balloon", {0, -300}, {0, 0});
        pivot->setLocalEulerAngles({0, 0, 90});
        eng::GameObject* string = child("String", pivot, {190, 0}, {260, 8});
        picture = child("BalloonImg", pivot, {380, 0}, {260, 260});
        // The boom is a child of the string object, so after a burst the tests expect the string's
        // Image to be off, not the object itself.
        boom = child("Boom", &static_cast<eng::RectTransform&>(string->transform()), {380, 4}, {300, 300});
        boom->setActive(false);
        needle = freePiece("Needle", kNeedleStart);
        needle->fixedY = true;
        needle->OnEndDragEvents.add(&level->gameObject(), "Level82", "OnRelease");
        anim = needle->gameObject().addComponent<eng::TweenAnimation>();
        anim->kind = eng::TweenKind::PunchScale;
        anim->to = eng::TweenValue::of(0.2f);
        // With autoPlay off, a playing tween can only mean that something started it during the
        // test.
        anim->autoPlay = false;
        level->balloon = pivot;
        level->balloonImg = picture;
        level->boomImg = boom;
        level->needle = &rectOf(*needle);
        level->dragger = needle;
        level->anim = anim;
        stringImage = string->getComponent<eng::Image>();
    }
    eng::GameObject* child(const std::string& name, eng::RectTransform* parent, eng::Vec2 at, eng::Vec2 size) {
        eng::GameObject* o = scene.world.createObject(name, parent, true);
        auto& r = static_cast<eng::RectTransform&>(o->transform());
        r.anchoredPosition = at;
        r.setSize(size);
        o->addComponent<eng::Image>();
        return o;
    }
    // The acceleration is not reset afterwards, so whatever a test does next still happens under
    // this tilt.
    void hold(eng::Vec3 acceleration, float seconds) {
        device().setAcceleration(acceleration);
        scene.seconds(seconds);
    }
    float balloonAngle() const { return level->balloon->eulerAngles().z; }
    // The walk ends with a release, so a needle that has burst nothing is back at its start when
    // this returns.
    void walkNeedleTo(float x) { dragBy(needle, {x - anchoredOf(needle).x, 0}); }

    Dragger* needle = nullptr;
    eng::GameObject* picture = nullptr;
    eng::GameObject* boom = nullptr;
    eng::Image* stringImage = nullptr;
    eng::TweenAnimation* anim = nullptr;
};

struct TiltCase {
    const char* name;
    eng::Vec3 acceleration;
    float angle;  // where the balloon settles
};

// Each angle equals 90 plus the arcsine of the x acceleration limited to -1..1: -0.5 gives 90 - 30
// = 60. A jerk of -1.6 counts as -1 and gives 0; without the limit the arcsine would not be a
// number.
const TiltCase kTiltCases[] = {
    {"Upright", {0, -1, 0}, 90},
    {"LeftEdgeDown", {-1, 0, 0}, 0},
    {"RightEdgeDown", {1, 0, 0}, 180},
    {"LeaningLeft", {-0.5f, -0.866f, 0}, 60},
    {"LeaningRight", {0.5f, -0.866f, 0}, 120},
    {"FlatOnItsBack", {0, 0, -1}, 90},
    {"JerkedLeftHarderThanGravity", {-1.6f, -0.3f, 0}, 0},
    {"JerkedRightHarderThanGravity", {2.5f, 0, 0}, 180},
};

class BalloonTilt : public HedgehogAndBalloon, public ::testing::WithParamInterface<TiltCase> {};

TEST_P(BalloonTilt, SettlesWhereTheSkyIs) {
    const TiltCase& c = GetParam();
    play();
    hold(c.acceleration, 10);
    EXPECT_LT(apart(balloonAngle(), c.angle), 1.f) << "at " << balloonAngle();
    EXPECT_TRUE(std::isfinite(balloonAngle()));
    EXPECT_FALSE(level->burst());
}

INSTANTIATE_TEST_SUITE_P(Level82, BalloonTilt, ::testing::ValuesIn(kTiltCases),
                         [](const ::testing::TestParamInfo<TiltCase>& info) { return std::string(info.param.name); });

TEST_F(HedgehogAndBalloon, LeansSmoothlyAndNeverSwingsRoundTheLongWay) {
    play();
    hold({-1, 0, 0}, 1);
    // The balloon goes from 90 towards 0, so a jump would break the lower bound and a balloon that
    // hardly moves the upper one.
    EXPECT_GT(balloonAngle(), 25.f) << "a second's blend, not a jump";
    EXPECT_LT(balloonAngle(), 45.f);
    // Sampling every half second catches a swing through 180, which a reading that wraps from 0 to
    // 360 could set off and which a single look at the end would miss.
    for (int i = 0; i < 30; ++i) {
        scene.seconds(0.5f);
        EXPECT_LT(apart(balloonAngle(), 0), 35.f) << "after " << (i + 1) * 0.5f + 1 << " s";
    }
    hold({1, 0, 0}, 10);  // over the top to the other side
    EXPECT_LT(apart(balloonAngle(), 180), 1.f);
}

struct NeedleCase {
    const char* name;
    eng::Vec3 held;   // the phone's acceleration, held 8 s first
    float needleX;    // where the needle is walked to
    bool bursts;
};

// At x acceleration -1 the picture lies centred on (380, -300) and spans x 250 to 510. The needle
// reaches 50 to each side, so at 199 its edge is at 249, just short, and at 230 it is at 280,
// inside. Upright, the picture's lower edge is at -50, well above the needle's top at -290, so the
// needle passes underneath.
const NeedleCase kNeedleCases[] = {
    {"UprightUnderTheBalloon", {0, -1, 0}, 0, false},
    {"UprightPastThePost", {0, -1, 0}, 330, false},
    {"LeaningRightIntoIt", {-1, 0, 0}, 230, true},
    {"LeaningRightOnePointShort", {-1, 0, 0}, 199, false},
    {"LeaningRightWalkedThrough", {-1, 0, 0}, 450, true},
    {"LeaningLeftIntoIt", {1, 0, 0}, -250, true},
    {"LeaningLeftButWalkedRight", {1, 0, 0}, 300, false},
};

class BalloonNeedle : public HedgehogAndBalloon, public ::testing::WithParamInterface<NeedleCase> {};

TEST_P(BalloonNeedle, BurstsOnTheFirstCornerInTheBalloonAndWinsASecondLater) {
    const NeedleCase& c = GetParam();
    play();
    hold(c.held, 8);
    walkNeedleTo(c.needleX);
    EXPECT_EQ(level->burst(), c.bursts);
    EXPECT_EQ(picture->activeSelf(), !c.bursts);
    EXPECT_EQ(boom->activeSelf(), c.bursts);
    EXPECT_EQ(stringImage->enabled(), !c.bursts);
    EXPECT_EQ(needle->enabled(), !c.bursts);
    EXPECT_FALSE(won());
    scene.seconds(1.1f);
    EXPECT_EQ(won(), c.bursts);
    EXPECT_FALSE(failed());
}

INSTANTIATE_TEST_SUITE_P(Level82, BalloonNeedle, ::testing::ValuesIn(kNeedleCases),
                         [](const ::testing::TestParamInfo<NeedleCase>& info) { return std::string(info.param.name); });

TEST_F(HedgehogAndBalloon, ANeedleLeftOnTheBalloonBurstsItWithoutAnyDrag) {
    play();
    // Set by hand, so only the level's own check in a frame can notice it. The upright picture
    // spans x -130 to 130 and y -50 to 210; the needle's left corners, at x 50, fall inside.
    rectOf(*needle).anchoredPosition = {100, 120};  // on the upright balloon's picture
    scene.frames(1);
    EXPECT_TRUE(level->burst());
    scene.seconds(0.9f);
    EXPECT_FALSE(won());
    scene.seconds(0.2f);
    EXPECT_TRUE(won());
}

TEST_F(HedgehogAndBalloon, AMissedNeedleGoesBackAndHuffsButStaysOnceItHasBurstTheBalloon) {
    play();
    walkNeedleTo(200);
    EXPECT_EQ(anchoredOf(needle), kNeedleStart);
    EXPECT_TRUE(anim->isPlaying());
    hold({-1, 0, 0}, 8);
    scene.seconds(1);
    // Clears what the first miss left on the tween, so that the last check speaks for the second
    // release alone.
    anim->Rewind();
    rectOf(*needle).anchoredPosition = {230, -340};
    scene.frames(1);
    ASSERT_TRUE(level->burst());
    // The burst has switched the needle's Dragger off, so the release is called directly.
    level->OnRelease();
    EXPECT_EQ(anchoredOf(needle), (eng::Vec2{230, -340}));
    EXPECT_FALSE(anim->isPlaying());
}

} // namespace
} // namespace game::testing
