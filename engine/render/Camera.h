#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/render/Ray.h"

#include <vector>

namespace eng {

class World;

// A view of the world drawn onto the whole reference screen. The camera looks along
// its own +Z axis (its transform's forward), +Y up. Screen points are pixels of the
// 1080 x 1920 reference screen, origin bottom left; a screen point's z is the distance
// in front of the camera along its forward axis.
class Camera : public Behaviour {
public:
    bool orthographic = true;
    float orthographicSize = 5;   // half the view's height in world units
    float fieldOfView = 60;       // vertical, in degrees (perspective)
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;              // cameras draw in increasing depth
    Color backgroundColor = {0.19f, 0.30f, 0.47f, 1};
    int cullingMask = -1;         // bit n set: objects of layer n are drawn

    // Every camera keeps itself in one list, so finding cameras costs no search of the
    // world's objects.
    Camera();
    ~Camera() override;
    Camera(const Camera&) = delete;
    Camera& operator=(const Camera&) = delete;

    // The first enabled camera tagged "MainCamera" whose object is active; null if none.
    static Camera* main();
    // Every enabled camera of the world whose object is active, by increasing depth.
    static std::vector<Camera*> allCameras(const World& world);

    Vec3 worldToScreenPoint(Vec3 world) const;
    // The same with the camera's place looked up once by the caller (a frame's drawing).
    Vec3 worldToScreenPoint(Vec3 world, Vec3 eye, const Quaternion& toCamera) const;
    Vec3 screenToWorldPoint(Vec3 screen) const;
    // From the near plane through the screen point.
    Ray screenPointToRay(Vec3 screen) const;
    bool drawsLayer(int layer) const;
    // Screen pixels per world unit at `distance` in front of the camera.
    float pixelsPerUnit(float distance) const;

    static Vec2 screenSize();
    float aspect() const;

    void SetEnabled(bool on) { setEnabled(on); }

private:
    Vec3 fromCameraSpace(Vec3 local) const;
    float halfHeightAt(float distance) const;
};

} // namespace eng
