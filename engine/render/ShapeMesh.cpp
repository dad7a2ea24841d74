/*
 * Turns a sprite's shape into triangle meshes for its fill and its outline. Both start from
 * boundary(), which gives the shape's edge as a list of points, moved inwards where asked. Convex
 * shapes are filled as a fan around their centre, polygons by cutting off corners, and lines as a
 * stroke. An outline is a closed stroke along the same boundary. The meshes index into their own
 * point lists.
 */
#include "engine/render/ShapeMesh.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

constexpr float kPi = 3.14159265358979f;

// Aims at one segment per 6 units of circumference: radius 50 gives 314 / 6, so 52, before the
// limits apply.
int segmentsFor(float radius, int least, int most) {
    return std::clamp(int(2 * kPi * radius / 6), least, most);
}

// Adds segments + 1 points, both ends included; a rising angle runs counter-clockwise with y up.
void arc(std::vector<Vec2>& out, Vec2 centre, Vec2 radii, float fromDeg, float toDeg, int segments) {
    for (int i = 0; i <= segments; ++i) {
        float a = (fromDeg + (toDeg - fromDeg) * float(i) / float(segments)) * kPi / 180.f;
        out.push_back({centre.x + std::cos(a) * radii.x, centre.y + std::sin(a) * radii.y});
    }
}

// Point 0 is the average of the corners and corner i sits at 1 + i; the modulo joins the last
// corner back to the first. Fewer than three corners give an empty mesh.
Mesh fan(const std::vector<Vec2>& convex) {
    Mesh m;
    if (convex.size() < 3) return m;
    Vec2 centre;
    for (Vec2 p : convex) centre += p;
    m.points.push_back(centre / float(convex.size()));
    m.points.insert(m.points.end(), convex.begin(), convex.end());
    int n = int(convex.size());
    for (int i = 0; i < n; ++i) m.indices.insert(m.indices.end(), {0, 1 + i, 1 + (i + 1) % n});
    return m;
}

// Positive when c lies to the left of the line from a to b, zero when the three are in line.
float cross(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

float signedArea(const std::vector<Vec2>& poly) {
    float area = 0;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

// Works for counter-clockwise triangles only; a point on an edge counts as inside.
bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

// Unit normal on the left of the direction a to b; zero when the points coincide, which avoids
// dividing by zero.
Vec2 normalOf(Vec2 a, Vec2 b) {
    Vec2 d = b - a;
    float l = d.length();
    return l > 0 ? Vec2{-d.y / l, d.x / l} : Vec2{0, 0};
}

std::vector<Vec2> inRect(const std::vector<Vec2>& fractions, Rect rect) {
    std::vector<Vec2> out;
    for (Vec2 f : fractions) out.push_back({rect.x + f.x * rect.width, rect.y + f.y * rect.height});
    return out;
}

} // namespace

std::vector<Vec2> ShapeMesh::boundary(const Sprite& shape, Rect r, float inset) {
    // An inset larger than half a side leaves a size of zero, never a negative one.
    r = {r.x + inset, r.y + inset, std::max(0.f, r.width - 2 * inset), std::max(0.f, r.height - 2 * inset)};
    std::vector<Vec2> path;
    switch (shape.shape) {
    case ShapeKind::Rectangle:
        path = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
        break;
    case ShapeKind::RoundedRect: {
        // Shrinking the radius by the inset keeps the corner's centre in place: radius 20 with
        // inset 4 becomes 16. Half the shorter side is the most that fits.
        float radius = std::clamp(shape.radius - inset, 0.f, std::min(r.width, r.height) * 0.5f);
        // r is already inset here, so the inset passed on is 0.
        if (radius <= 0) return boundary(Sprite::shapeOf(ShapeKind::Rectangle), r, 0);
        int seg = std::clamp(int(radius / 3), 4, 16);
        Vec2 rr{radius, radius};
        arc(path, {r.x + r.width - radius, r.y + radius}, rr, -90, 0, seg);
        arc(path, {r.x + r.width - radius, r.y + r.height - radius}, rr, 0, 90, seg);
        arc(path, {r.x + radius, r.y + r.height - radius}, rr, 90, 180, seg);
        arc(path, {r.x + radius, r.y + radius}, rr, 180, 270, seg);
        break;
    }
    case ShapeKind::Ellipse: {
        Vec2 radii{r.width * 0.5f, r.height * 0.5f};
        arc(path, r.center(), radii, 0, 360, segmentsFor(std::max(radii.x, radii.y), 24, 128));
        path.pop_back();  // the last point repeats the first
        break;
    }
    case ShapeKind::Polygon: path = inRect(shape.points, r); break;
    case ShapeKind::Line: path = inRect(shape.linePoints(), r); break;
    }
    return path;
}

Mesh ShapeMesh::fill(const Sprite& shape, Rect rect) {
    switch (shape.shape) {
    case ShapeKind::Line: return stroke(inRect(shape.linePoints(), rect), shape.lineWidth, false);
    case ShapeKind::Polygon: return triangulate(boundary(shape, rect, 0));
    default: {
        // Under an outline the fill stops at the outline's middle: no fill peeks out past it.
        float inset = shape.outline && shape.outlineWidth > 0 ? shape.outlineWidth * 0.5f : 0;
        return fan(boundary(shape, rect, inset));
    }
    }
}

Mesh ShapeMesh::outline(const Sprite& shape, Rect rect) {
    if (!shape.outline || shape.outlineWidth <= 0 || shape.shape == ShapeKind::Line) return {};
    // Moving the path in by half the width puts the stroke's outer side on the rectangle's edge; a
    // polygon's stroke is centred on its edge instead.
    float inset = shape.shape == ShapeKind::Polygon ? 0 : shape.outlineWidth * 0.5f;
    return stroke(boundary(shape, rect, inset), shape.outlineWidth, true);
}

Mesh ShapeMesh::stroke(const std::vector<Vec2>& path, float width, bool closed) {
    Mesh m;
    int n = int(path.size());
    if (n < 2 || width <= 0) return m;
    float half = width * 0.5f;
    for (int i = 0; i < n; ++i) {
        bool hasPrev = closed || i > 0, hasNext = closed || i < n - 1;
        Vec2 p = path[i];
        Vec2 n0 = hasPrev ? normalOf(path[(i - 1 + n) % n], p) : Vec2{};
        Vec2 n1 = hasNext ? normalOf(p, path[(i + 1) % n]) : Vec2{};
        // An open path's end has one neighbour, so it takes that segment's normal and is cut off
        // square.
        if (!hasPrev) n0 = n1;
        if (!hasNext) n1 = n0;
        Vec2 miter = n0 + n1;
        float len = miter.length();
        miter = len > 1e-5f ? miter / len : n1;
        float d = Vec2::dot(miter, n1);
        // Dividing by the cosine d keeps the stroke's width constant through a corner: at a right
        // angle d is 0.707, so a half width of 5 reaches 7.07. At d = 0.25 both branches give four
        // half widths, so the limit sets in without a jump.
        float reach = d > 0.25f ? half / d : half * 4;  // very sharp corners are clipped
        m.points.push_back(p + miter * reach);
        m.points.push_back(p - miter * reach);
    }
    int segments = closed ? n : n - 1;
    for (int i = 0; i < segments; ++i) {
        // Path point i owns mesh points 2i on the left and 2i + 1 on the right; the modulo links a
        // closed path's last pair to its first.
        int a = 2 * i, b = 2 * ((i + 1) % n);
        m.indices.insert(m.indices.end(), {a, a + 1, b + 1, a, b + 1, b});
    }
    return m;
}

Mesh ShapeMesh::triangulate(const std::vector<Vec2>& polygon) {
    Mesh m;
    m.points = polygon;
    std::vector<int> left(polygon.size());
    for (std::size_t i = 0; i < left.size(); ++i) left[i] = int(i);
    // The corner tests below expect counter-clockwise order. Only the index list is reversed, so
    // the mesh points keep the polygon's order.
    if (signedArea(polygon) < 0) std::reverse(left.begin(), left.end());
    int guard = int(left.size() * left.size()) + 8;
    while (left.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (std::size_t i = 0; i < left.size(); ++i) {
            int ia = left[(i + left.size() - 1) % left.size()], ib = left[i], ic = left[(i + 1) % left.size()];
            Vec2 a = polygon[ia], b = polygon[ib], c = polygon[ic];
            // A corner that bends inwards or lies flat cannot be cut off.
            if (cross(a, b, c) <= 0) continue;
            bool empty = true;
            for (int k : left)
                if (k != ia && k != ib && k != ic && insideTriangle(polygon[k], a, b, c)) {
                    empty = false;
                    break;
                }
            // Another corner inside or on this triangle means that cutting here could cover area
            // outside the polygon.
            if (!empty) continue;
            m.indices.insert(m.indices.end(), {ia, ib, ic});
            left.erase(left.begin() + long(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // self-intersecting: keep what we have
    }
    // A pentagon loses two corners in the loop and ends with this third triangle. Fewer than three
    // points leave a mesh without indices.
    if (left.size() == 3) m.indices.insert(m.indices.end(), {left[0], left[1], left[2]});
    return m;
}

} // namespace eng
