/*
 * Plays Leve23 with real drags on two white lines and one forbidden object, and checks when
 * swiping wins, when it fails and that a tap does neither. The fixture wires each object's
 * drag-begin event to its SwipeCheck, which reports to the shared level, and calls play() once all
 * objects are in place.
 */
#include "game/levels/chapter1/Leve23.h"

#include "game/levels/chapter1/SwipeCheck.h"
#include "LevelStage.h"

#include <gtest/gtest.h>

#include <vector>

namespace game::testing {
namespace {

// Two white lines and one object that must not be swiped. A swipe is a drag begun on
// an object (which does not move it): a line hides itself, then its check runs.
class SwipeAway : public LevelStage<Leve23> {
protected:
    SwipeAway() {
        for (int i = 0; i < 2; ++i) {
            Dragger* line = swipeable("Line" + std::to_string(i), {-300.f + 300.f * static_cast<float>(i), 0}, true);
            level->whiteLines.push_back(&line->gameObject());
            lines.push_back(line);
        }
        forbidden = swipeable("Zebra", {300, 0}, false);
        play();
    }
    Dragger* swipeable(const std::string& name, eng::Vec2 at, bool isLine) {
        Dragger* d = freePiece(name, at);
        d->allowDrag = false;
        auto* check = d->gameObject().addComponent<SwipeCheck>();
        check->isToSwipe = isLine;
        check->leve23 = level;
        // Events are added in the order they should run: with the hide first, the check for the
        // last line already finds both lines inactive.
        if (isLine) d->OnDragBeginEvents.add(&d->gameObject(), "GameObject", "SetActive", false);
        d->OnDragBeginEvents.add(&d->gameObject(), "SwipeCheck", "PerformSwipeCheck");
        return d;
    }
    void swipe(Dragger* d) { dragBy(d, {150, 0}); }

    std::vector<Dragger*> lines;
    Dragger* forbidden = nullptr;
};

TEST_F(SwipeAway, SwipingAwayTheLastWhiteLineWins) {
    swipe(lines[0]);
    EXPECT_FALSE(lines[0]->gameObject().activeSelf());
    EXPECT_FALSE(won()) << "one line is left";
    swipe(lines[1]);
    EXPECT_TRUE(won());
    EXPECT_FALSE(failed());
}

TEST_F(SwipeAway, SwipingAForbiddenObjectFailsEvenWithLinesGone) {
    swipe(lines[0]);
    swipe(forbidden);
    EXPECT_TRUE(failed());
    EXPECT_FALSE(won());
    // The level fails with all 5 tries left, unlike a wrong answer that is paid for with a try.
    EXPECT_EQ(level->triesRemaining(), 5) << "the fail spends no try first";
}

TEST_F(SwipeAway, ATapIsNoSwipe) {
    // An empty path presses and releases without moving. On the forbidden object at x = 300 a
    // swipe would fail the level, and on the first line at x = -300 it would hide the line.
    drag(onScreen({300, 0}), {});
    drag(onScreen({-300, 0}), {});
    EXPECT_FALSE(failed());
    EXPECT_TRUE(lines[0]->gameObject().activeSelf());
}

} // namespace
} // namespace game::testing
