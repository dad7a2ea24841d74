/*
 * Converts between world space and screen pixels, and finds the cameras that a world currently
 * shows. The constructor and destructor maintain one shared list of live cameras, and the lookups
 * filter it on each call, so disabling a camera needs no unregistering. Both directions of
 * projection rest on the view's half height at a given distance, with the width following from the
 * screen's aspect. Only the transform's position and rotation enter into it.
 */
#include "engine/render/Camera.h"
#include "engine/render/ScreenSize.h"

#include "engine/core/Reflect.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace eng {

ENGINE_REGISTER(Camera, Behaviour) {
    type.field("orthographic", &Camera::orthographic);
    type.field("orthographicSize", &Camera::orthographicSize);
    type.field("fieldOfView", &Camera::fieldOfView);
    type.field("nearClipPlane", &Camera::nearClipPlane);
    type.field("farClipPlane", &Camera::farClipPlane);
    type.field("depth", &Camera::depth);
    type.field("backgroundColor", &Camera::backgroundColor);
    type.field("cullingMask", &Camera::cullingMask);
    type.op("SetEnabled", &Camera::SetEnabled);
}

namespace {
constexpr float kPi = 3.14159265358979f;

// Every camera in existence, in the order they were made.
std::vector<Camera*>& everyCamera() {
    static std::vector<Camera*> cameras;
    return cameras;
}

bool shows(const Camera& c, const World& world) {
    // A camera is listed from its construction on, so it may not be attached yet; this test has to
    // come before gameObject() and world().
    if (!c.attached()) return false;
    const GameObject& o = c.gameObject();
    return &c.world() == &world && c.enabled() && !c.isMarkedForDestroy() && !o.isMarkedForDestroy() &&
           o.activeInHierarchy();
}

} // namespace

Camera::Camera() { everyCamera().push_back(this); }

Camera::~Camera() { std::erase(everyCamera(), this); }

Camera* Camera::main() {
    World* world = World::currentOrNull();
    if (!world) return nullptr;
    for (Camera* c : everyCamera())
        if (shows(*c, *world) && c->gameObject().compareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras(const World& world) {
    std::vector<Camera*> cameras;
    for (Camera* c : everyCamera())
        if (shows(*c, world)) cameras.push_back(c);
    // The sort is stable, so cameras of equal depth stay in the order they were made.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return cameras;
}

Vec2 Camera::screenSize() { return ScreenSize::current(); }

float Camera::aspect() const { return screenSize().x / screenSize().y; }

bool Camera::drawsLayer(int layer) const {
    // Shifting a 32-bit value by a negative count or by more than 31 is undefined.
    if (layer < 0 || layer > 31) return false;
    return (static_cast<unsigned>(cullingMask) >> layer) & 1u;
}

Vec3 Camera::fromCameraSpace(Vec3 local) const { return transform().position() + transform().rotation() * local; }

float Camera::halfHeightAt(float distance) const {
    if (orthographic) return orthographicSize;
    return distance * std::tan(fieldOfView * 0.5f * kPi / 180.f);
}

float Camera::pixelsPerUnit(float distance) const {
    float half = halfHeightAt(distance);
    return half > 0 ? screenSize().y / (2 * half) : 0;
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    return worldToScreenPoint(world, transform().position(), transform().rotation().inverse());
}

Vec3 Camera::worldToScreenPoint(Vec3 world, Vec3 eye, const Quaternion& toCamera) const {
    Vec3 c = toCamera * (world - eye);
    float half = halfHeightAt(c.z);
    // In perspective, a point level with the eye has a half height of zero, which would be a
    // divisor below.
    if (std::fabs(half) < 1e-6f) half = 1e-6f;
    Vec2 screen = screenSize();
    // With orthographicSize 5 and a screen 1920 high, a point 2.5 above the axis lands at (0.5 +
    // 1) * 0.5 * 1920 = 1440.
    return {(c.x / (half * aspect()) + 1) * 0.5f * screen.x, (c.y / half + 1) * 0.5f * screen.y, c.z};
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    Vec2 size = screenSize();
    float half = halfHeightAt(screen.z);
    Vec3 c{(screen.x / size.x * 2 - 1) * half * aspect(), (screen.y / size.y * 2 - 1) * half, screen.z};
    return fromCameraSpace(c);
}

Ray Camera::screenPointToRay(Vec3 screen) const {
    Vec3 origin = screenToWorldPoint({screen.x, screen.y, nearClipPlane});
    // Orthographic rays all run along the forward axis; perspective ones fan out from the eye.
    Vec3 direction = orthographic ? transform().rotation() * Vec3{0, 0, 1} : (origin - transform().position()).normalized();
    return {origin, direction};
}

} // namespace eng
