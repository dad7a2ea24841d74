/*
 * Drags two clouds over a sun and checks when the level sets off its two tweens. The fixture binds
 * the end of each cloud's drag to CheckToWin, so the tests only drag, let two frames pass and read
 * whether the tweens play and the clouds can still be dragged.
 */
#include "game/levels/chapter1/Level98.h"

#include "engine/anim/TweenAnimation.h"
#include "LevelStage.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// A 100 x 100 sun and two 140 x 60 clouds, each able to cover half of it; night and
// the owl are paused tweens.
class Clouds : public LevelStage<Level98> {
protected:
    Clouds() {
        level->sun = area("Sun", {0, 200});
        first = freePiece("Cloud", {-300, -200});
        second = freePiece("Cloud2", {300, -200});
        for (Dragger* d : {first, second}) {
            rectOf(*d).setSize({140, 60});
            d->OnEndDragEvents.add(&level->gameObject(), "Level98", "CheckToWin");
        }
        level->cloud = &rectOf(*first);
        level->cloud2 = &rectOf(*second);
        level->fade = tween("Night");
        level->owl = tween("Owl");
        play();
    }
    eng::TweenAnimation* tween(const char* name) {
        auto* t = element(name, {0, 0})->addComponent<eng::TweenAnimation>();
        // A tween that started by itself would look like nightfall before a cloud had moved.
        t->autoPlay = false;
        t->to = eng::TweenValue::of(eng::Vec3{0, 100, 0});
        return t;
    }
    // dragBy wants a distance on the screen, so both anchored points are converted before they are
    // subtracted.
    void pushTo(Dragger* d, eng::Vec2 anchored) { dragBy(d, onScreen(anchored) - onScreen(anchoredOf(d))); }
    bool nightFalls() const { return level->fade->isPlaying() && level->owl->isPlaying(); }

    Dragger *first = nullptr, *second = nullptr;
};

TEST_F(Clouds, OneCloudOverTheSunDoesNothing) {
    pushTo(first, {0, 220});  // the upper half of the sun
    scene.frames(2);
    EXPECT_FALSE(level->fade->isPlaying());
    EXPECT_FALSE(level->owl->isPlaying());
    EXPECT_TRUE(first->enabled());
}

TEST_F(Clouds, BothCloudsEachOnHalfTheSunBringTheNightAndStay) {
    // The sun spans y 150 to 250; the clouds, 60 high, cover 200 to 260 and 140 to 200 and so meet
    // at its middle.
    pushTo(first, {0, 230});
    pushTo(second, {0, 170});
    scene.frames(2);
    EXPECT_TRUE(nightFalls());
    EXPECT_FALSE(first->enabled());
    EXPECT_FALSE(second->enabled());
    EXPECT_FALSE(won()) << "the scene's animations lead to the win";
}

TEST_F(Clouds, ACloudOnASingleCornerDoesNotHideTheSun) {
    pushTo(first, {0, 230});
    // This cloud spans x 20 to 160, so the sun's lower left corner at x -50 stays bare.
    pushTo(second, {90, 150});  // only the lower right corner under it
    scene.frames(2);
    EXPECT_FALSE(level->fade->isPlaying());
    // Now it spans x -60 to 80 and holds both lower corners, though it is off centre.
    pushTo(second, {10, 170});
    scene.frames(2);
    EXPECT_TRUE(nightFalls());
}

} // namespace
} // namespace game::testing
