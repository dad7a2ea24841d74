/*
 * Places a UI graphic on the screen and tests points against it. findPlace looks up the canvas and
 * the masks above the object and caches them, and canvas() and clipRect() call it before they read
 * the cache. screenCorners projects the rectangle through the root canvas, containsScreenPoint
 * tests a point against those corners, and raycastAll does so for the graphics of the root
 * canvases.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/RectTransform.h"

#include "engine/core/ChangeCount.h"
#include "engine/core/Reflect.h"
#include "engine/core/World.h"
#include "engine/render/ScreenProjection.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask2D.h"

#include <stdexcept>

namespace eng {

ENGINE_REGISTER(Graphic, Behaviour) {
    type.field("color", &Graphic::color);
    type.field("raycastTarget", &Graphic::raycastTarget);
    type.op("SetAlpha", &Graphic::SetAlpha);
}

namespace {

// Positive when p lies left of the line from a to b, negative when right of it and zero on it: a
// (0,0), b (10,0) and p (5,3) give 30.
float cross(Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

} // namespace

RectTransform* Graphic::rectTransformOrNull() const { return transform().rectOrNull(); }

RectTransform& Graphic::rectTransform() const {
    if (RectTransform* r = rectTransformOrNull()) return *r;
    throw std::logic_error("graphic on '" + gameObject().path() + "' has no RectTransform");
}

void Graphic::findPlace() const {
    // The cache holds until the hierarchy count changes, so many queries between changes cost one
    // search.
    if (placeFoundAt_ == HierarchyChanges::count()) return;
    canvas_ = gameObject().getComponentInParent<Canvas>();
    masks_ = RectMask2D::masksAbove(gameObject());
    placeFoundAt_ = HierarchyChanges::count();
}

Canvas* Graphic::canvas() const {
    findPlace();
    return canvas_;
}

std::optional<Rect> Graphic::clipRect() const {
    findPlace();
    return RectMask2D::overlap(masks_);
}

std::array<Vec2, 4> Graphic::screenCorners() const {
    RectTransform* rect = rectTransformOrNull();
    Canvas* c = canvas();
    if (!rect || !c) return {};
    ScreenProjection projection = c->rootCanvas()->projection();
    auto world = rect->worldCorners();
    return {projection.toScreen(world[0]), projection.toScreen(world[1]), projection.toScreen(world[2]),
            projection.toScreen(world[3])};
}

bool Graphic::containsScreenPoint(Vec2 p) const {
    // Must come first: screenCorners returns four zero points in these cases, which would make
    // every cross product zero and so accept any point.
    if (!rectTransformOrNull() || !canvas()) return false;
    auto q = screenCorners();
    float c0 = cross(q[0], q[1], p), c1 = cross(q[1], q[2], p), c2 = cross(q[2], q[3], p), c3 = cross(q[3], q[0], p);
    // Both signs are accepted, since mirroring reverses the order of the corners. Points on an
    // edge count as inside.
    bool allLeft = c0 >= 0 && c1 >= 0 && c2 >= 0 && c3 >= 0;
    bool allRight = c0 <= 0 && c1 <= 0 && c2 <= 0 && c3 <= 0;
    return allLeft || allRight;
}

std::vector<Graphic*> Graphic::raycastAll(const World& world, Vec2 screenPoint) {
    RectTransform::Freeze still;
    std::vector<Graphic*> hits;
    auto canvases = Canvas::rootCanvasesInDrawOrder(world);
    // Both loops run backwards through the draw order, so what is drawn last, and so on top, comes
    // first in the result.
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        auto graphics = (*c)->graphicsInDrawOrder();
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
            if ((*g)->raycastTarget && (*g)->containsScreenPoint(screenPoint)) hits.push_back(*g);
    }
    return hits;
}

} // namespace eng
