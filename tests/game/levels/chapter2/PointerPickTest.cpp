/*
 * Checks how a pointer position becomes something in the world: the object and collider that lie
 * under it, and the world point it stands for at a given depth. The picking tests build a small
 * scene on the stage, move the pointer with moveTo, then call underPointer and compare the result
 * by name. The depth tests compare pointerWorldPoint with values worked out from the camera's z,
 * and then let drag put an object at such a point. Both halves depend on the main camera, so a
 * stage must exist and the pointer must be moved before the question is asked.
 */
#include "DragLevelStage.h"

#include "engine/core/RectTransform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "game/levels/chapter2/PointerPick.h"

#include <cmath>

namespace game {
namespace {

using testing::DragLevelStage;

class PointerPicking : public ::testing::Test {
protected:
    // Looks the main camera up at each call and dereferences it unchecked, so it may be used only
    // while there is a main camera.
    eng::Camera& camera() { return *eng::Camera::main(); }

    DragLevelStage stage;
};

TEST_F(PointerPicking, FindsTheBodysObjectAndTheHitCollidersOwnObject) {
    eng::GameObject* lamp = stage.thing("Lamp", {1, 1}, 0);
    lamp->addComponent<eng::Rigidbody2D>()->setBodyType(eng::RigidbodyType2D::Kinematic);
    // The shade is the lamp's child and the only one of the two with something to hit. The finger
    // at (1.2, 1.7) is 0.2 off its centre in each axis, about 0.28 in a straight line and so
    // inside 0.3, while (1, 1) is 0.5 below the centre and misses.
    stage.thing("Shade", {1, 1.5f}, 0.3f, lamp);
    stage.thing("Stone", {-2, 0});
    stage.frames(1);

    struct Case {
        eng::Vec2 finger;
        const char* object;
        const char* collider;
    };
    const Case cases[] = {
        {{1, 1.5f}, "Lamp", "Shade"},     // a collider of a body: the body's object is picked
        {{1.2f, 1.7f}, "Lamp", "Shade"},  // anywhere inside the collider
        {{-2, 0}, "Stone", "Stone"},      // a collider without a body is both
        {{1, 1}, nullptr, nullptr},       // the body's own place has no collider
        {{0, -3}, nullptr, nullptr},      // empty world
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.finger.x) + ", " + ::testing::PrintToString(c.finger.y));
        stage.moveTo(c.finger);
        const PointerPick pick = PointerPick::underPointer();
        // A null object marks a case where nothing may be picked. It has to leave the loop body
        // here, since the checks below read through pick.object and pick.collider.
        if (!c.object) {
            EXPECT_FALSE(pick);
            // Asking an empty pick for a name must answer false, so callers need not test the pick
            // first.
            EXPECT_FALSE(pick.objectNamed("Stone"));
            continue;
        }
        // ASSERT rather than EXPECT: on an empty pick the next lines would dereference nothing.
        ASSERT_TRUE(pick);
        EXPECT_EQ(pick.object->name(), c.object);
        EXPECT_EQ(pick.collider->name(), c.collider);
        EXPECT_TRUE(pick.objectNamed(c.object));
        EXPECT_TRUE(pick.colliderNamed(c.collider));
    }
}

TEST_F(PointerPicking, LooksThroughTheMainCameraWhereverItStands) {
    stage.thing("Far", {4, 3}, 0.3f);
    camera().transform().setPosition({4, 3, -10});
    stage.moveTo({0, 0});  // the middle of the screen now shows world (4, 3)
    const PointerPick pick = PointerPick::underPointer();
    ASSERT_TRUE(pick);
    EXPECT_TRUE(pick.objectNamed("Far"));

    // The counter-check: with the camera back over the origin the same pixel shows world (0, 0),
    // where nothing stands, so the hit above came from the camera's place.
    camera().transform().setPosition({0, 0, -10});
    stage.moveTo({0, 0});
    EXPECT_FALSE(PointerPick::underPointer());
}

TEST_F(PointerPicking, APressOnTheFramesPanelsIsNotForTheWorld) {
    stage.thing("Stone", {0, 0});
    eng::GameObject* canvasObject = stage.world.createObject("Canvas", nullptr, true);
    auto* canvas = canvasObject->addComponent<eng::Canvas>();
    canvasObject->addComponent<eng::CanvasScaler>()->uiScaleMode = eng::ScaleMode::ConstantPixelSize;
    eng::GameObject* card = stage.world.createObject("HintCard", &canvasObject->transform(), true);
    // With constant pixel size this is 300 pixels, which at 100 pixels to a unit reaches 1.5 units
    // to either side of the centre.
    static_cast<eng::RectTransform&>(card->transform()).sizeDelta = {300, 300};  // over the screen's centre
    card->addComponent<eng::Image>();
    canvas->updateLayout();
    stage.moveTo({0, 0});
    EXPECT_FALSE(PointerPick::underPointer());
    card->setActive(false);
    // This point is only 10 pixels from the centre, still within the card's rectangle, so the
    // stone is found because the card is inactive and not because the finger left it.
    stage.moveTo({0, 0.1f});
    EXPECT_TRUE(PointerPick::underPointer().objectNamed("Stone"));
}

TEST(DragDepthPoints, ThePointersWorldPointLiesAtTheDepthInFrontOfTheCamera) {
    DragLevelStage stage;  // orthographic, 100 pixels to a unit, at z -10.368653
    stage.moveTo({1.5f, -2});
    struct Case {
        float depth;
        eng::Vec3 expected;
    };
    // The depth is counted from the camera along z, so the expected z is depth minus 10.368653.
    // For the last row that is 100.36865 - 10.368653, or 90 within the tolerance.
    const Case orthographic[] = {
        {DragDepth::kDefault, {1.5f, -2, 10 - 10.368653f}},
        {DragDepth::kDeep, {1.5f, -2, 0}},
        {100.36865f, {1.5f, -2, 90}},  // far behind: the same x and y, 90 units deeper
    };
    for (const Case& c : orthographic) {
        const eng::Vec3 p = DragDepth::pointerWorldPoint(c.depth);
        EXPECT_NEAR(p.x, c.expected.x, 1e-4f) << c.depth;
        EXPECT_NEAR(p.y, c.expected.y, 1e-4f) << c.depth;
        EXPECT_NEAR(p.z, c.expected.z, 1e-4f) << c.depth;
    }

    // Through a perspective camera the same pixel lies further out the deeper it is.
    eng::Camera* camera = eng::Camera::main();
    // The stage's own camera is switched over with the pointer left where it was, so the points
    // below belong to the same pixel as the orthographic ones.
    camera->orthographic = false;
    camera->fieldOfView = 60;
    const eng::Vec3 near = DragDepth::pointerWorldPoint(5);
    const eng::Vec3 far = DragDepth::pointerWorldPoint(10);
    // Under perspective the offset from the view axis grows in proportion to depth. The axis runs
    // through x = 0 and y = 0 here, so going from depth 5 to 10 doubles x and y themselves.
    EXPECT_NEAR(far.x, 2 * near.x, 1e-3f);
    EXPECT_NEAR(far.y, 2 * near.y, 1e-3f);
    EXPECT_NEAR(far.z - near.z, 5, 1e-3f);
    // The way back: projecting the deeper point must return the pointer's pixel, to within a
    // twentieth of a pixel.
    const eng::Vec3 back = DragDepth::screenPointOf(far);
    EXPECT_NEAR(back.x, DragLevelStage::screenOf({1.5f, -2}).x, 0.05f);
    EXPECT_NEAR(back.y, DragLevelStage::screenOf({1.5f, -2}).y, 0.05f);
}

TEST(DragDepthPoints, ADraggedObjectTakesThePointAndKeepsItsTurn) {
    DragLevelStage stage;
    eng::GameObject* sun = stage.thing("Sun", {0, 0});
    // A turn other than zero, so that a drag which reset the rotation would be noticed.
    sun->transform().setEulerAngles({0, 0, 30});
    stage.moveTo({-1, 2});
    DragDepth::drag(*sun, DragDepth::kDeep);
    EXPECT_NEAR(DragLevelStage::at(*sun).x, -1, 1e-4f);
    EXPECT_NEAR(DragLevelStage::at(*sun).y, 2, 1e-4f);
    EXPECT_NEAR(sun->transform().eulerAngles().z, 30, 1e-3f);
}

} // namespace
} // namespace game
