/*
 * Checks the camera's mapping between world and screen, the rays it casts and how the main camera
 * is chosen. A table of projections gives a world point and the pixel and depth where it must
 * land; the first two tests run every row forwards and backwards through it. The last test builds
 * its own cameras to check tag, enabled state and depth.
 */
#include "RenderTestWorld.h"

#include "engine/render/Camera.h"

#include <cmath>

namespace render_test {
namespace {

constexpr float kEps = 1e-3f;

void expectNear(Vec3 a, Vec3 b, float eps = kEps) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// The expected pixels follow from the 1920-pixel height. In "ortho moved" the point is 2.5 units
// above the camera at 1920 / 10 = 192 pixels a unit, so y is 960 + 480 = 1440. In "persp far half"
// it is 20 units away, where 40 units fill the height, so 10 units up are 10 * 48 = 480 pixels,
// again 1440.
struct Projection {
    const char* name;
    bool orthographic;
    Vec3 cameraPosition;
    Vec3 cameraEuler;
    Vec3 world;           // a world point
    Vec3 expectedScreen;  // where it lands (z: distance in front of the camera)
};

class CameraTest : public RenderTestWorld {
protected:
    // Sets both the orthographic size and the field of view, whichever projection the row uses, so
    // the table need not carry them.
    Camera& camera(const Projection& p) {
        GameObject* o = world.createObject(p.name);
        o->setTag("MainCamera");
        o->transform().setPosition(p.cameraPosition);
        o->transform().setEulerAngles(p.cameraEuler);
        auto* c = o->addComponent<Camera>();
        c->orthographic = p.orthographic;
        c->orthographicSize = 5;
        c->fieldOfView = 90;
        return *c;
    }
};

// Screen 1080 x 1920: orthographic size 5 spans 10 units of height, 5.625 of width.
// A 90 degree field of view spans 2 * distance of height.
const Projection kProjections[] = {
    {"ortho centre", true, {0, 0, -10}, {}, {0, 0, 0}, {540, 960, 10}},
    {"ortho top right", true, {0, 0, -10}, {}, {2.8125f, 5, 0}, {1080, 1920, 10}},
    {"ortho moved", true, {3, -2, -4}, {}, {3, 0.5f, 1}, {540, 1440, 5}},
    {"ortho rolled 90", true, {0, 0, -10}, {0, 0, 90}, {0, 2.5f, 0}, {540 + 270 * 1.777778f, 960, 10}},
    {"persp centre", false, {0, 0, -10}, {}, {0, 0, 0}, {540, 960, 10}},
    {"persp top edge", false, {0, 0, -10}, {}, {0, 10, 0}, {540, 1920, 10}},
    {"persp far half", false, {0, 0, -10}, {}, {0, 10, 10}, {540, 1440, 20}},
    {"persp turned", false, {0, 0, 0}, {0, 90, 0}, {10, 0, 0}, {540, 960, 10}},
};

TEST_F(CameraTest, WorldToScreenAndBackForBothProjections) {
    for (const Projection& p : kProjections) {
        SCOPED_TRACE(p.name);
        Camera& c = camera(p);
        expectNear(c.worldToScreenPoint(p.world), p.expectedScreen, 0.05f);
        expectNear(c.screenToWorldPoint(p.expectedScreen), p.world, 0.01f);
        // An off-centre pixel at a depth of its own, so that the round trip is not tested at the
        // table's points alone.
        Vec3 screen{123, 1700, 7};
        expectNear(c.worldToScreenPoint(c.screenToWorldPoint(screen)), screen, 0.05f);
        // Each row adds another camera to the same world, so the used one is switched off first.
        c.gameObject().setActive(false);
    }
}

TEST_F(CameraTest, RaysStartOnTheNearPlaneAndPassThroughTheScreenPoint) {
    for (const Projection& p : kProjections) {
        SCOPED_TRACE(p.name);
        Camera& c = camera(p);
        Ray ray = c.screenPointToRay({p.expectedScreen.x, p.expectedScreen.y, 0});
        EXPECT_NEAR(ray.direction.length(), 1, kEps);
        expectNear(c.worldToScreenPoint(ray.origin), {p.expectedScreen.x, p.expectedScreen.y, c.nearClipPlane}, 0.05f);
        // The hit point along the ray at the world point's depth is the world point.
        Vec3 forward = c.transform().rotation() * Vec3{0, 0, 1};
        // The distance along the ray is not the depth: off the centre a perspective ray leans away
        // from forward. At the top edge it leans 45 degrees, so each unit of depth takes about
        // 1.414 units of ray, which the division accounts for.
        float depth = Vec3::dot(p.world - ray.origin, forward) / Vec3::dot(ray.direction, forward);
        expectNear(ray.getPoint(depth), p.world, 0.01f);
        c.gameObject().setActive(false);
    }
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraAndCamerasSortByDepth) {
    GameObject* untagged = world.createObject("Plain");
    untagged->addComponent<Camera>()->depth = 5;
    // An enabled camera without the tag does not count as the main one.
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject* first = world.createObject("First");
    first->setTag("MainCamera");
    auto* firstCamera = first->addComponent<Camera>();
    firstCamera->depth = 1;
    GameObject* second = world.createObject("Second");
    second->setTag("MainCamera");
    auto* secondCamera = second->addComponent<Camera>();
    // A lower depth than the first camera's, yet main() stays with the first: creation order
    // decides, not depth.
    secondCamera->depth = -1;
    EXPECT_EQ(Camera::main(), firstCamera);
    firstCamera->setEnabled(false);
    EXPECT_EQ(Camera::main(), secondCamera);
    auto all = Camera::allCameras(world);
    // The disabled camera is left out, and the others come in rising depth, -1 before 5.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], secondCamera);
    EXPECT_EQ(all[1], untagged->getComponent<Camera>());
}

} // namespace
} // namespace render_test
