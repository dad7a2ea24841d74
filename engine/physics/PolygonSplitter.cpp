/*
 * Checks an outline and cuts it into convex counter-clockwise pieces. split() first drops repeated
 * corners, then refuses outlines with too few corners, too little area or crossing sides, and
 * turns the rest counter-clockwise. A small convex outline is returned whole; others go to ear
 * clipping, which relies on those earlier steps. The functions keep no state between calls.
 */
#include "engine/physics/PolygonSplitter.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

constexpr float kWeldDistance = 0.005f;   // closer corners count as one
constexpr float kMinimumArea = 1e-5f;

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
// Twice the signed area of triangle abc: positive for a left turn at b, negative for a right turn,
// zero on a straight line. For (0,0), (1,0), (1,1) it is 1.
float turn(Vec2 a, Vec2 b, Vec2 c) { return cross(b - a, c - b); }

// Sides cross when each one's ends lie strictly on opposite sides of the other. A zero turn means
// an end touches the other line, and that does not count as a crossing.
bool segmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    float d1 = turn(a, b, c), d2 = turn(a, b, d), d3 = turn(c, d, a), d4 = turn(c, d, b);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0;
}

bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
}

} // namespace

float PolygonSplitter::signedArea(const std::vector<Vec2>& outline) {
    float twice = 0;
    for (std::size_t i = 0; i < outline.size(); ++i)
        twice += cross(outline[i], outline[(i + 1) % outline.size()]);
    return twice * 0.5f;
}

bool PolygonSplitter::isConvex(const std::vector<Vec2>& outline) {
    std::vector<Vec2> p = withoutRepeats(outline);
    if (p.size() < 3) return false;
    bool positive = false, negative = false;
    for (std::size_t i = 0; i < p.size(); ++i) {
        float t = turn(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]);
        if (t > 0) positive = true;
        if (t < 0) negative = true;
    }
    // Turns of one sign are not enough: a five-pointed star drawn in one stroke also turns one way
    // throughout, so crossing sides are checked too.
    return !(positive && negative) && !selfIntersects(p);
}

PolygonSplitter::Result PolygonSplitter::split(const std::vector<Vec2>& outline) {
    std::vector<Vec2> p = withoutRepeats(outline);
    if (p.size() < 3) return {{}, "a polygon needs at least 3 distinct corners"};
    float area = signedArea(p);
    if (std::fabs(area) < kMinimumArea) return {{}, "the polygon has no area (its corners lie on one line)"};
    if (selfIntersects(p)) return {{}, "the polygon's sides cross each other"};
    if (area < 0) std::reverse(p.begin(), p.end());
    if (p.size() <= kMaxCorners && isConvex(p)) return {{p}, {}};
    auto triangles = triangulate(p);
    if (triangles.empty()) return {{}, "the polygon cannot be cut into convex pieces"};
    return {triangles, {}};
}

std::vector<Vec2> PolygonSplitter::withoutRepeats(const std::vector<Vec2>& outline) {
    std::vector<Vec2> out;
    for (Vec2 v : outline)
        if (out.empty() || Vec2::distance(out.back(), v) > kWeldDistance) out.push_back(v);
    while (out.size() > 1 && Vec2::distance(out.front(), out.back()) <= kWeldDistance) out.pop_back();
    return out;
}

bool PolygonSplitter::selfIntersects(const std::vector<Vec2>& p) {
    std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours through the closing side
            if (segmentsCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return true;
        }
    return false;
}

// Ear clipping of a counter-clockwise simple polygon.
std::vector<std::vector<Vec2>> PolygonSplitter::triangulate(std::vector<Vec2> p) {
    std::vector<std::vector<Vec2>> triangles;
    std::size_t guard = p.size() * p.size() + 8;
    while (p.size() > 3 && guard-- > 0) {
        std::size_t n = p.size();
        bool clipped = false;
        for (std::size_t i = 0; i < n && !clipped; ++i) {
            Vec2 a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n];
            float t = turn(a, b, c);
            if (t < 0) continue;  // a reflex corner is no ear
            bool blocked = false;
            for (std::size_t k = 0; k < n && !blocked; ++k) {
                if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) continue;
                // A corner at the same position as one of the ear's own must not block it.
                blocked = insideTriangle(p[k], a, b, c) && p[k] != a && p[k] != b && p[k] != c;
            }
            if (blocked) continue;
            // A sliver yields no piece, but its corner is still removed, so straight corners (t of
            // 0) vanish and the loop keeps shrinking the outline.
            if (std::fabs(t) * 0.5f >= kMinimumArea) triangles.push_back({a, b, c});
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) return {};
    }
    if (p.size() == 3 && std::fabs(signedArea(p)) >= kMinimumArea) triangles.push_back(p);
    return triangles;
}

} // namespace eng
