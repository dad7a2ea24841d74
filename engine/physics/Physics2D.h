#pragma once
#include "engine/core/Vector.h"
#include "engine/physics/RaycastHit2D.h"

#include <limits>
#include <vector>

namespace eng {

class Collider2D;

// Queries of the current world's 2D physics. Layer masks have bit n set for layer n.
// Triggers count; colliders switched off, or on inactive objects, do not.
class Physics2D {
public:
    static constexpr int kAllLayers = -1;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static Vec2 gravity();
    static void setGravity(Vec2 gravity);

    // The first collider along the ray. A ray that starts inside colliders hits one of
    // them at distance 0 (the one nearest the camera, then the newest); a zero
    // direction only looks at the origin.
    static RaycastHit2D raycast(Vec2 origin, Vec2 direction, float maxDistance = kInfinity, int layerMask = kAllLayers);
    // Every collider along the ray, nearest first.
    static std::vector<RaycastHit2D> raycastAll(Vec2 origin, Vec2 direction, float maxDistance = kInfinity,
                                                int layerMask = kAllLayers);
    // The pointer pick: a 2D cast from the x and y of a camera ray's origin along the x
    // and y of its direction. For a camera looking straight along the depth axis this
    // finds the collider that contains the point under the pointer.
    static RaycastHit2D pick(Vec3 rayOrigin, Vec3 rayDirection, float maxDistance = 100, int layerMask = kAllLayers);

    static Collider2D* overlapPoint(Vec2 point, int layerMask = kAllLayers);
    static std::vector<Collider2D*> overlapPointAll(Vec2 point, int layerMask = kAllLayers);
    static Collider2D* overlapCircle(Vec2 centre, float radius, int layerMask = kAllLayers);
    static std::vector<Collider2D*> overlapCircleAll(Vec2 centre, float radius, int layerMask = kAllLayers);
};

} // namespace eng
