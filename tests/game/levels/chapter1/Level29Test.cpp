/*
 * Checks counting the balloons of one colour in a window, answering with that count, and tinting a
 * single balloon. The CountBalloons fixture holds a window and a flock that a tween lifts, and
 * balloon() hangs each new balloon under the flock so that they all move with it. Tests add their
 * balloons, start the level and then count or answer. The colour test needs no level and uses a
 * bare scene.
 */
#include "game/levels/chapter1/Level29.h"

#include "engine/anim/TweenAnimation.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "tests/game/levels/chapter1/ChapterOneLevel.h"

#include <string>

namespace game::testing {
namespace {

// A 400 x 300 window centred on the origin and balloons 100 x 100 placed around it.
class CountBalloons : public ChapterOneLevel<Level29> {
protected:
    CountBalloons() {
        window = part("Window");
        rect(window).sizeDelta = {400, 300};
        level->rectTransform = &rect(window);
        flock = part("Flock");
        level->animation = flock->addComponent<eng::TweenAnimation>();
        level->animation->to = eng::TweenValue::of(eng::Vec3{0, 500, 0});
        // At an even pace, 500 px in 10 seconds is 5 px in a tenth of a second, so balloons near
        // the centre are still in the window after a short wait.
        level->animation->duration = 10;
    }
    // The cast is unchecked, so it may be used only on objects whose transform is a RectTransform.
    static eng::RectTransform& rect(eng::GameObject* o) { return static_cast<eng::RectTransform&>(o->transform()); }
    // The position is relative to the flock. The name takes the number of balloons so far, which
    // keeps names apart.
    Baloon* balloon(BaloonColor colour, eng::Vec2 at) {
        eng::GameObject* o = part("Balloon" + std::to_string(level->baloons.size()), flock);
        rect(o).anchoredPosition = at;
        rect(o).sizeDelta = {100, 100};
        o->addComponent<eng::Image>();
        auto* b = o->addComponent<Baloon>();
        b->baloonColor = colour;
        level->baloons.push_back(b);
        return b;
    }
    eng::GameObject* window = nullptr;
    eng::GameObject* flock = nullptr;
};

TEST_F(CountBalloons, ABalloonCountsWhenOneOfItsCornersIsInTheWindow) {
    balloon(BaloonColor::Red, {0, 0});        // inside
    balloon(BaloonColor::Red, {240, 0});      // its left corners 10 px inside the right edge
    balloon(BaloonColor::Red, {-200, 150});   // centred on the window's corner
    balloon(BaloonColor::Red, {0, 201});      // 1 px above the top
    balloon(BaloonColor::Red, {0, -260});     // below
    balloon(BaloonColor::Blue, {50, 50});     // inside, another colour
    balloon(BaloonColor::Green, {-50, -50});  // inside, another colour
    start();
    // No colour has been set yet, so this relies on the level asking for Red at first. The window
    // spans -200 to 200 by -150 to 150. The balloon on its corner counts through its own corner at
    // (-150, 100), while the one at (0, 201) reaches down only to 151 and stays out.
    EXPECT_EQ(level->balloonsOnScreen(), 3);
    level->baloonColorReq = BaloonColor::Blue;
    EXPECT_EQ(level->balloonsOnScreen(), 1);
    level->baloonColorReq = BaloonColor::Red;
    // Raised by 260, the balloon at -260 comes to the centre, while the one that was at the centre
    // now has its lowest corners at 210, above the edge at 150.
    rect(flock).anchoredPosition = {0, 260};  // the flock rises: the low one comes in, the others leave
    EXPECT_EQ(level->balloonsOnScreen(), 1);
}

TEST_F(CountBalloons, TheRightCountWinsAndStopsTheBalloons) {
    balloon(BaloonColor::Red, {0, 0});
    balloon(BaloonColor::Red, {100, 0});
    start();
    scene.seconds(0.1f);  // the balloons have started to rise, still inside
    level->EnterBaloonCount(2);
    EXPECT_TRUE(won());
    // Taken just after the win: a tween still running would lift the flock further during the next
    // second.
    const float y = rect(flock).anchoredPosition.y;
    scene.seconds(1);
    EXPECT_FLOAT_EQ(rect(flock).anchoredPosition.y, y) << "the balloons stopped";
}

TEST_F(CountBalloons, WrongCountsSpendTheLevelsOwnTriesNotStoredHearts) {
    balloon(BaloonColor::Red, {0, 0});
    start(3);
    ASSERT_EQ(level->triesAllowed, 3);
    // One red balloon is in view, so 0, 2 and 5 are all wrong, and the third of them uses up the
    // last of the three tries.
    level->EnterBaloonCount(0);
    EXPECT_EQ(level->triesAllowed, 2);
    EXPECT_TRUE(scene.failTween(2).isPlaying()) << "the heart with index 2 shows as lost";
    EXPECT_FALSE(failed());
    level->EnterBaloonCount(2);
    level->EnterBaloonCount(5);
    EXPECT_TRUE(failed());
    EXPECT_EQ(HeartsSystem::HeartsLeft(), 3) << "no stored heart is spent";
}

TEST(BalloonColours, EachColourTintsTheImage) {
    ChapterOneScene scene;
    auto* image = scene.world.createObject("Balloon", nullptr, true)->addComponent<eng::Image>();
    auto* balloon = image->gameObject().addComponent<Baloon>();
    // The value 9 names no colour and must give white.
    const std::pair<BaloonColor, eng::Color> cases[] = {{BaloonColor::Red, {1, 0, 0, 1}},
                                                        {BaloonColor::Blue, {0, 0, 1, 1}},
                                                        {BaloonColor::Green, {0, 1, 0, 1}},
                                                        {static_cast<BaloonColor>(9), eng::Color::white()}};
    for (const auto& [colour, tint] : cases) {
        // No row expects this grey, so an ApplyColor() that left the image alone would fail in
        // each of them, white included.
        image->color = eng::Color{0.5f, 0.5f, 0.5f, 0.5f};
        balloon->baloonColor = colour;
        balloon->ApplyColor();
        EXPECT_EQ(image->color, tint) << static_cast<int>(colour);
    }
}

} // namespace
} // namespace game::testing
