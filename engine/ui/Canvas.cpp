/*
 * Fits root canvases to the screen and decides which canvases and graphics are drawn, and in what
 * order. drawCamera() is the shared decision: layout, projection and ordering all follow it, with
 * null meaning no camera. The hierarchy walks are cached, while the enabled state, camera and
 * sorting order of the root canvases are read afresh on each ordering call.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/ChangeCount.h"
#include "engine/core/Reflect.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/HierarchyOrder.h"
#include "engine/render/ScreenProjection.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace eng {

ENGINE_REGISTER(Canvas, Behaviour) {
    type.field("renderMode", &Canvas::renderMode);
    type.field("worldCamera", &Canvas::worldCamera);
    type.field("planeDistance", &Canvas::planeDistance);
    type.field("sortingOrder", &Canvas::sortingOrder);
}

bool Canvas::isRootCanvas() const {
    Transform* parent = transform().parent();
    // The search starts at the parent, so this object's own canvas does not count.
    return !parent || !parent->gameObject().getComponentInParent<Canvas>();
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    // Climbs to the very top and keeps overwriting the result, so the outermost canvas wins, not
    // the nearest.
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (Canvas* c = t->gameObject().getComponent<Canvas>()) root = c;
    return root;
}

float Canvas::scaleFactor() const {
    if (renderMode == RenderMode::WorldSpace) return 1;
    const CanvasScaler* scaler = getComponent<CanvasScaler>();
    return scaler ? scaler->scaleFactor() : 1;
}

Camera* Canvas::drawCamera() const {
    switch (renderMode) {
    case RenderMode::ScreenSpaceOverlay: return nullptr;
    case RenderMode::ScreenSpaceCamera: return worldCamera.get();
    case RenderMode::WorldSpace: return worldCamera ? worldCamera.get() : Camera::main();
    }
    return nullptr;
}

ScreenProjection Canvas::projection() const { return {drawCamera()}; }

void Canvas::updateLayout() {
    auto* rect = transform().rectOrNull();
    // Nested and world-space canvases keep the placement they were given.
    if (!rect || !isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    const Vec2 screen = Camera::screenSize();
    const float scale = scaleFactor();
    rect->pivot = {0.5f, 0.5f};
    // The size is in canvas units: a 1080 x 1920 screen at scale 2 gives 540 x 960, and the local
    // scale below brings it back to full size.
    rect->setRootSize(screen / scale);
    Camera* camera = drawCamera();
    if (!camera) {
        rect->setLocalRotation(Quaternion::identity());
        rect->setLocalScale({scale, scale, 1});
        // The pivot is the centre, so the rectangle goes to the middle of the screen, (540, 960)
        // for 1080 x 1920.
        rect->setLocalPosition({screen.x * 0.5f, screen.y * 0.5f, 0});
        return;
    }
    // The lower bound prevents a division by zero. At 100 pixels per unit a pixel is 0.01 units,
    // so scale 2 gives a local scale of 0.02, and 540 canvas units span 10.8 world units, or 1080
    // pixels.
    float unitsPerPixel = 1 / std::max(1e-6f, camera->pixelsPerUnit(planeDistance));
    rect->setRotation(camera->transform().rotation());
    rect->setLocalScale({scale * unitsPerPixel, scale * unitsPerPixel, scale * unitsPerPixel});
    rect->setPosition(camera->screenToWorldPoint({screen.x * 0.5f, screen.y * 0.5f, planeDistance}));
}

const std::vector<Graphic*>& Canvas::graphicsInDrawOrder() const {
    // The raw pointers are reused until the count moves, so a change that affects this list must
    // also change the count.
    if (graphicsFoundAt_ == HierarchyChanges::count()) return graphics_;
    std::vector<Graphic*>& found = graphics_;
    found.clear();
    walkHierarchy(gameObject(), [&](GameObject& o) {
        // Returning false skips the whole branch, so a disabled nested canvas hides everything
        // below it. This canvas's own enabled state is not tested here; rootCanvasesInDrawOrder()
        // does that.
        if (&o != &gameObject())
            if (Canvas* nested = o.getComponent<Canvas>(); nested && !nested->enabled()) return false;
        o.forEachComponent<Graphic>([&](Graphic* g) {
            if (g->enabled()) found.push_back(g);
        });
        return true;
    });
    graphicsFoundAt_ = HierarchyChanges::count();
    return found;
}

const std::vector<Canvas*>& Canvas::topCanvases(const World& world) {
    static HierarchyList<Canvas> canvases;
    return canvases.of(world, [&](std::vector<Canvas*>& found) {
        walkHierarchy(world, [&](GameObject& o) {
            Canvas* c = o.getComponent<Canvas>();
            if (!c) return true;
            found.push_back(c);
            return false;  // nested canvases draw with their root
        });
    });
}

std::vector<Canvas*> Canvas::rootCanvasesInDrawOrder(const World& world) {
    std::vector<Canvas*> roots;
    // A disabled top canvas is dropped with its nested ones; an enabled canvas inside it does not
    // take its place.
    for (Canvas* c : topCanvases(world))
        if (c->enabled()) roots.push_back(c);
    auto bySorting = [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; };
    std::vector<Canvas*> ordered;
    // A canvas whose camera is not in this list, or does not draw its layer, is left out
    // altogether, since the overlay pass below takes only canvases without a camera.
    for (Camera* camera : Camera::allCameras(world)) {
        std::vector<Canvas*> mine;
        for (Canvas* c : roots)
            if (c->drawCamera() == camera && camera->drawsLayer(c->gameObject().layer())) mine.push_back(c);
        // The sort must be stable to keep hierarchy order on ties: A, B, C with orders 1, 0, 1
        // become B, A, C.
        std::stable_sort(mine.begin(), mine.end(), bySorting);
        ordered.insert(ordered.end(), mine.begin(), mine.end());
    }
    std::vector<Canvas*> overlays;
    // A world-space canvas for which no camera is found is not drawn, rather than treated as an
    // overlay.
    for (Canvas* c : roots)
        if (!c->drawCamera() && c->renderMode != RenderMode::WorldSpace) overlays.push_back(c);
    std::stable_sort(overlays.begin(), overlays.end(), bySorting);
    ordered.insert(ordered.end(), overlays.begin(), overlays.end());
    return ordered;
}

} // namespace eng
