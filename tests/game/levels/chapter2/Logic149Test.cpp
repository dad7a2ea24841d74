/*
 * Starts a stopped clock by leaving an exclamation mark on its face. Whether the mark is on the
 * face follows from its anchored position at any time, but the clock starts only when a finger
 * lifts: the mark disappears, the minute hand and the message appear, and the win comes two
 * seconds later. From then on the hands tick once a second. The tests set the position directly
 * and then tap elsewhere to give the release.
 */
#include "DragLevelStage.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "game/levels/chapter2/Logic149.h"

#include <cmath>

namespace game {
namespace {

using testing::DragLevelStage;

// The mark on a world canvas as big as the screen, anchored to its top middle.
struct StoppedClock {
    StoppedClock() {
        eng::GameObject* board = stage.world.createObject("Board", nullptr, true);
        board->addComponent<eng::Canvas>()->renderMode = eng::RenderMode::WorldSpace;
        auto& rect = static_cast<eng::RectTransform&>(board->transform());
        rect.sizeDelta = {1080, 1920};
        // At 0.01 the canvas of 1080 by 1920 becomes 10.8 by 19.2 world units.
        rect.setLocalScale({0.01f, 0.01f, 0.01f});
        mark = stage.world.createObject("Text (1)", &board->transform(), true);
        auto& m = static_cast<eng::RectTransform&>(mark->transform());
        // Both anchors at the top middle make x count from the centre line and y from the top
        // edge, so positions further down have a more negative y.
        m.anchorMin = m.anchorMax = {0.5f, 1};
        m.anchoredPosition = {400, -300};
        m.sizeDelta = {90, 190};
        minute = stage.thing("MinuteHand", {0, -3}, 0);
        minute->setActive(false);
        second = stage.thing("SecondHand", {0, -3}, 0);
        hour = stage.thing("HourHand", {0, -3}, 0);
        message = stage.thing("Message", {2, -3}, 0);
        message->setActive(false);
        logic = stage.script<Logic149>([&](Logic149& l) {
            l.ExcMrk = mark;
            l.MinuteHand = minute;
            l.SecondHand = second;
            l.HourHand = hour;
            l.Message = message;
        });
    }
    void place(eng::Vec2 anchored) { static_cast<eng::RectTransform&>(mark->transform()).anchoredPosition = anchored; }
    // Euler angles are read back from 0 to 360, so a clockwise turn of 18 degrees comes as 342;
    // this brings it back to -18.
    float turn(eng::GameObject* o) const {
        const float z = o->transform().localEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }

    DragLevelStage stage;
    eng::GameObject *mark, *minute, *second, *hour, *message;
    Logic149* logic;
};

TEST(Level149, TheMarkLetGoOnTheClockFaceStartsTheClockAndWinsTwoSecondsLater) {
    struct Case {
        eng::Vec2 anchored;
        bool starts;
    };
    // The face takes in x from -270 to 270 and y from -880 to -1490. The rejected rows each break
    // one side: -850 is too high, -1510 too low and 300 too far right.
    const Case cases[] = {
        {{0, -900}, true}, {{-270, -1490}, true}, {{270, -880}, true},
        {{0, -850}, false}, {{0, -1510}, false}, {{300, -1000}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.anchored.x) + ", " + ::testing::PrintToString(c.anchored.y));
        StoppedClock level;
        // The mark laid there (the walkthrough drags it in the real scene), then a finger
        // lifted anywhere.
        level.place(c.anchored);
        // Already true before any touch, whereas clockStart below changes only with the release.
        EXPECT_EQ(level.logic->onTheFace(), c.starts);
        level.stage.press({-4, -8});
        level.stage.release();
        // A reference into the live transform, so the checks below see any move the script made on
        // release.
        const auto& at = static_cast<const eng::RectTransform&>(level.mark->transform()).anchoredPosition;
        EXPECT_EQ(level.logic->clockStart, c.starts);
        EXPECT_EQ(level.mark->activeSelf(), !c.starts);
        EXPECT_EQ(level.minute->activeSelf(), c.starts);
        EXPECT_EQ(level.message->activeSelf(), c.starts);
        if (!c.starts) {
            EXPECT_NEAR(at.x, c.anchored.x, 0.05f) << "the mark stays where it was left";
            EXPECT_NEAR(at.y, c.anchored.y, 0.05f);
        }
        level.stage.seconds(1.9f);
        EXPECT_FALSE(level.stage.congratulated());
        level.stage.seconds(0.2f);
        EXPECT_EQ(level.stage.congratulated(), c.starts);
    }
}

TEST(Level149, TheStartedClockTicksClockwiseOnceASecond) {
    StoppedClock level;
    level.place({0, -1100});
    level.stage.press({-4, -8});
    level.stage.release();
    // The odd 0.1 s keeps the count clear of a tick's edge. Three ticks turn the second hand 3 * 6
    // = 18 degrees, the minute hand 3 * 0.06 and the hour hand 3 * 0.006.
    level.stage.seconds(3.1f);
    EXPECT_NEAR(level.turn(level.second), -18, 1e-3f) << "three ticks of six degrees";
    EXPECT_NEAR(level.turn(level.minute), -0.18f, 1e-4f);
    EXPECT_NEAR(level.turn(level.hour), -0.018f, 1e-4f);
}

} // namespace
} // namespace game
