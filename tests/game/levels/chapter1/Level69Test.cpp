#include "game/levels/chapter1/Level69.h"

#include "LevelStage.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// A 100 x 400 sticky bar and a picture that reports each of its drag ends.
class StickyBar : public LevelStage<Level69> {
protected:
    StickyBar() {
        level->bar = area("Bar", {300, 0}, {100, 400});
        picture = freePiece("Picture", {-300, 0});
        picture->OnEndDragEvents.add(&level->gameObject(), "Level69", "AssignMovePermission",
                                     eng::Ref<eng::GameObject>(&picture->gameObject()));
        play();
    }
    Dragger* picture = nullptr;
};

TEST_F(StickyBar, APictureLeftBesideTheBarStaysFree) {
    dragBy(picture, {490, 0});  // its right edge 10 short of the bar
    EXPECT_TRUE(picture->allowDrag);
    dragBy(picture, {-100, 0});
    EXPECT_FLOAT_EQ(anchoredOf(picture).x, 90);
}

TEST_F(StickyBar, APictureLeftTouchingTheBarSticksThere) {
    dragBy(picture, {510, 180});  // its lower right corner over the bar's edge
    ASSERT_FALSE(picture->allowDrag);
    dragBy(picture, {-300, 0});
    EXPECT_FLOAT_EQ(anchoredOf(picture).x, 210) << "it cannot be pulled off again";
    EXPECT_FLOAT_EQ(anchoredOf(picture).y, 180);
}

} // namespace
} // namespace game::testing
