/*
 * Checks that the pointer reaches the mouse methods of a behaviour through a 2D collider. The
 * fixture builds a tagged main camera, a physics world and a box at (2, 1) whose probe writes each
 * call to a shared log. The tests project world points to the screen, press, move and release
 * there over several frames, and compare the order of the calls.
 */
#include "UiTestSupport.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/render/Camera.h"

namespace ui_test {
namespace {

using Log = std::vector<std::string>;

class MouseProbe : public eng::Behaviour {
public:
    explicit MouseProbe(Log& log) : log_(log) {}
    void OnMouseDown() override { log_.push_back("down"); }
    void OnMouseDrag() override { log_.push_back("drag"); }
    void OnMouseUp() override { log_.push_back("up"); }
    void OnMouseUpAsButton() override { log_.push_back("button"); }

private:
    Log& log_;
};

class ColliderPointerTest : public UiFixture {
protected:
    ColliderPointerTest() : physics(world) {
        eng::GameObject* cam = world.createObject("Main Camera");
        cam->setTag("MainCamera");
        cam->transform().setPosition({0, 0, -10});
        camera = cam->addComponent<eng::Camera>();
        eng::GameObject* box = world.createObject("Box");
        box->transform().setPosition({2, 1, 0});
        box->addComponent<eng::BoxCollider2D>();
        box->addComponent<MouseProbe>(log);
        frame();
    }
    // Projecting through the camera keeps the tests free of screen sizes. The parameter hides the
    // fixture's world inside this function.
    eng::Vec2 onScreen(eng::Vec3 world) { return camera->worldToScreenPoint(world).xy(); }

    eng::PhysicsWorld2D physics;
    eng::Camera* camera = nullptr;
};

TEST_F(ColliderPointerTest, PressHoldAndReleaseOnTheObjectIsAButton) {
    device.press(onScreen({2, 1, 0}));
    frames(3);
    device.release();
    frame();
    // The frame of the press gives only "down"; the two held frames after it give a "drag" each.
    // On release "button" comes before "up".
    EXPECT_EQ(log, (Log{"down", "drag", "drag", "button", "up"}));
}

TEST_F(ColliderPointerTest, ReleaseAwayFromTheObjectIsOnlyAnUpAndAPressBesideItNothing) {
    // Near the corner of the box and still a hit, while x = 2.6 further down lies just past its
    // side and must miss.
    device.press(onScreen({2.4f, 1.4f, 0}));
    frame();
    // The press belongs to the object, so it still gets the drag and the "up" with the pointer far
    // away, but no "button".
    device.moveTo(onScreen({-3, -3, 0}));
    frame();
    device.release();
    frame();
    EXPECT_EQ(log, (Log{"down", "drag", "up"}));
    log.clear();
    tap(onScreen({2.6f, 1, 0}));
    EXPECT_TRUE(log.empty());
}

} // namespace
} // namespace ui_test
