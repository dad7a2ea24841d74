/*
 * Slides a stand under a beam and checks where it snaps, which answer that sets and which tilt is
 * played. During a drag ClampStand keeps the stand within its reach; on release StandMoved snaps
 * it to the nearer end, stores 0 for left or 1 for right and tilts the beam if the side changed.
 * The stored answer is then what the HUD compares with the typed one.
 */
#include "game/levels/chapter1/Level66.h"

#include "engine/anim/TweenAnimation.h"
#include "LevelStage.h"

#include <gtest/gtest.h>

#include <string>

namespace game::testing {
namespace {

// A stand below the screen centre that slides 200 px to either side, clamped while it
// is dragged and judged when it is let go, under a beam with a "Left" and a "Right" tilt.
class SeeSaw : public LevelStage<Level66> {
protected:
    SeeSaw() {
        eng::GameObject* beam = element("Beam", {0, 0});
        leftTilt = tilt(*beam, "Left", 8);
        rightTilt = tilt(*beam, "Right", -8);
        // The level is handed only the left tilt; the right one sits on the same beam and is told
        // apart by its id.
        level->scaleBeam = leftTilt;
        stand = freePiece("Stand", {0, -300});
        stand->fixedY = true;
        level->stand = &rectOf(*stand);
        stand->OnDragEvents.add(&level->gameObject(), "Level66", "ClampStand");
        stand->OnEndDragEvents.add(&level->gameObject(), "Level66", "StandMoved");
        level->spaceAllowd = 200;
        // A value that neither side produces, so a test can see that no release has been judged
        // yet.
        level->correctAnswer = kNotYet;
        play();
    }
    eng::TweenAnimation* tilt(eng::GameObject& beam, const std::string& id, float degrees) {
        auto* t = beam.addComponent<eng::TweenAnimation>();
        t->id = id;
        t->kind = eng::TweenKind::Rotate;
        t->to = eng::TweenValue::of(degrees);
        t->duration = 0.3f;
        t->autoPlay = false;
        return t;
    }
    // Which tilt the last release started: "Left", "Right" or "none".
    std::string tiltStarted() const {
        if (leftTilt->isPlaying()) return "Left";
        if (rightTilt->isPlaying()) return "Right";
        return "none";
    }

    static constexpr int kNotYet = 12345;
    Dragger* stand = nullptr;
    eng::TweenAnimation* leftTilt = nullptr;
    eng::TweenAnimation* rightTilt = nullptr;
};

struct Release {
    const char* what;
    float dragX;
    float snappedX;
    int answer;
    const char* tiltStarted;
};

TEST_F(SeeSaw, EachReleaseSnapsToASideAndTiltsTheBeamOnlyWhenTheSideChanges) {
    EXPECT_EQ(level->correctAnswer, kNotYet) << "nothing is answered before the first release";
    // Each drag starts from the last snapped position. From -200, a drag of 250 ends at 50, which
    // is right of the middle and snaps to 200. From there -150 ends at 50 and stays right, while
    // -250 ends at -50 and snaps to -200. Moving to the left side plays "Right", and the other way
    // round.
    const Release releases[] = {
        {"first release, a little to the left: tilts though the side is the start's", -50, -200, 0, "Right"},
        {"again on the left: only the answer", -100, -200, 0, "none"},
        {"across the middle to the right", 250, 200, 1, "Left"},
        {"pushed further right: held at the end", 30, 200, 1, "none"},
        {"back left but not past the middle: still right", -150, 200, 1, "none"},
        {"back past the middle", -250, -200, 0, "Right"},
    };
    for (const Release& r : releases) {
        dragBy(stand, {r.dragX, 0});
        EXPECT_FLOAT_EQ(anchoredOf(stand).x, r.snappedX) << r.what;
        EXPECT_FLOAT_EQ(anchoredOf(stand).y, -300) << r.what;
        EXPECT_EQ(level->correctAnswer, r.answer) << r.what;
        EXPECT_EQ(tiltStarted(), r.tiltStarted) << r.what;
        // Lets the 0.3 s tilt run out; otherwise it would still be playing at the next row and
        // "none" could not be seen.
        scene.seconds(0.5f);
    }
}

TEST_F(SeeSaw, TheStandIsHeldWithinItsReachWhileDragged) {
    const struct {
        float x, clamped;
    } cases[] = {{500, 200}, {200, 200}, {120, 120}, {0, 0}, {-199, -199}, {-500, -200}};
    // Placed by hand and clamped by a direct call, so no release follows that would snap the stand
    // to an end.
    for (const auto& c : cases) {
        moveTo(*stand, {c.x, -300});
        level->ClampStand();
        EXPECT_FLOAT_EQ(anchoredOf(stand).x, c.clamped) << c.x;
        EXPECT_FLOAT_EQ(anchoredOf(stand).y, -300) << c.x;
    }
}

TEST_F(SeeSaw, LeftExactlyInTheMiddleTheStandCountsAsLeft) {
    // The stand is still at x 0, so this release decides the tie between the sides.
    level->StandMoved();
    EXPECT_FLOAT_EQ(anchoredOf(stand).x, -200);
    EXPECT_EQ(level->correctAnswer, 0);
    EXPECT_EQ(tiltStarted(), "Right");
}

TEST_F(SeeSaw, TheAnswerSetByTheSideGoesThroughTheHudCheck) {
    // Held at 200 by the clamp, the stand counts as right and the answer becomes 1, so "0" has to
    // fail and "1" to win.
    dragBy(stand, {300, 0});
    scene.hud->inputField->setText("0");
    scene.manager->OnSubmitAnswer();
    EXPECT_TRUE(failed());
    scene.hud->failPanel->setActive(false);
    scene.hud->inputField->setText("1");
    scene.manager->OnSubmitAnswer();
    EXPECT_TRUE(won());
}

} // namespace
} // namespace game::testing
