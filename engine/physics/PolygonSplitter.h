#pragma once
#include "engine/core/Vector.h"

#include <string>
#include <vector>

namespace eng {

// Cuts a simple polygon into convex pieces the physics can use (at most 8 corners
// each): a small convex polygon stays whole, anything else is cut into triangles.
class PolygonSplitter {
public:
    static constexpr std::size_t kMaxCorners = 8;

    struct Result {
        std::vector<std::vector<Vec2>> pieces;  // counter-clockwise
        std::string error;                      // why there are no pieces
        bool ok() const { return error.empty(); }
    };

    static Result split(const std::vector<Vec2>& outline);
    static bool isConvex(const std::vector<Vec2>& outline);
    // Positive for a counter-clockwise outline.
    static float signedArea(const std::vector<Vec2>& outline);

private:
    static std::vector<Vec2> withoutRepeats(const std::vector<Vec2>& outline);
    static bool selfIntersects(const std::vector<Vec2>& outline);
    static std::vector<std::vector<Vec2>> triangulate(std::vector<Vec2> ccw);
};

} // namespace eng
