/*
 * Chooses whether frames go to a window or off screen, and walks the world's cameras, sprites and
 * canvases to draw them in order. Canvas layouts are refreshed when input is read, after the late
 * update and just before drawing; drawWorld lays nothing out itself, so its caller must have done
 * it. The renderer repaints only what changed, and draw passes on whether anything did.
 */
#include "engine/render/RenderSystem.h"

#include "engine/render/ScreenProjection.h"

#include "engine/core/RectTransform.h"

#include "engine/core/Application.h"
#include "engine/core/ChangeCount.h"
#include "engine/core/Log.h"
#include "engine/core/SystemRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/HierarchyOrder.h"
#include "engine/render/ScreenSize.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WindowRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace eng {

// The initialiser runs for its effect, putting the factory in the registry; the variable itself is
// not read.
[[maybe_unused]] static const bool registered = SystemRegistry::instance().add(
    "render", system_priority::render, [](Application& app) { return std::make_unique<RenderSystem>(app); });

namespace {

constexpr Color kNoCameraColor{0, 0, 0, 1};

// A clip stays in force until the next setClip, so each graphic sets its own, and the last line
// clears it for whatever is drawn afterwards.
void drawCanvas(Renderer& renderer, Canvas& canvas) {
    ScreenProjection projection = canvas.projection();
    for (Graphic* g : canvas.graphicsInDrawOrder()) {
        renderer.setClip(g->clipRect());
        g->drawGraphic(renderer, projection);
    }
    renderer.setClip(std::nullopt);
}

} // namespace

RenderSystem::RenderSystem(Application& app) : app_(app) {
    // Must come before a renderer is made, because the Renderer constructor sizes its frame from
    // ScreenSize.
    ScreenSize::follow(ScreenOrientation::Portrait);  // every run starts upright
    if (!app.headless()) {
        auto window = std::make_unique<WindowRenderer>(app, app.config().title.empty() ? "Game" : app.config().title);
        if (window->windowOpen()) renderer_ = std::move(window);
        else Log::error("render: no window; drawing off screen only");
    }
    // Covers both a headless run and a window that failed to open, so renderer_ is set from here
    // on.
    if (!renderer_) renderer_ = std::make_unique<HeadlessRenderer>();
    if (renderer_->ok()) app.setScreenCapture(renderer_.get());
}

RenderSystem::~RenderSystem() {
    ScreenSize::follow(ScreenOrientation::Portrait);
    // Withdraws the capture only if it is still this renderer, and does so before the member is
    // destroyed, so the application keeps no dangling pointer.
    if (app_.screenCapture() == renderer_.get()) app_.setScreenCapture(nullptr);
}

void RenderSystem::updateCanvasLayouts(const World& world) {
    for (Canvas* c : Canvas::topCanvases(world)) c->updateLayout();
}

// Before the UI event system reads the pointer (the screen turned by this frame's
// orientation first, so touches meet the laid-out canvases), and again before drawing.
void RenderSystem::readInput(World& world) { followScreen(world); }

void RenderSystem::followScreen(World& world) {
    ScreenSize::follow(Input::screenOrientation());
    updateCanvasLayouts(world);
}
void RenderSystem::afterLateUpdate(World& world) { updateCanvasLayouts(world); }

// Enabled sprite renderers of active objects in hierarchy order, every layer; kept
// until the hierarchy changes.
const std::vector<SpriteRenderer*>& RenderSystem::spritesInHierarchyOrder(const World& world) {
    // One static list serves all callers, so use the returned reference at once; a later call may
    // rebuild it.
    static HierarchyList<SpriteRenderer> sprites;
    return sprites.of(world, [&](std::vector<SpriteRenderer*>& found) {
        walkHierarchy(world, [&](GameObject& o) {
            o.forEachComponent<SpriteRenderer>([&](SpriteRenderer* s) {
                if (s->enabled()) found.push_back(s);
            });
            return true;
        });
    });
}

std::vector<SpriteRenderer*> RenderSystem::spritesInDrawOrder(const World& world, const Camera& camera) {
    std::vector<SpriteRenderer*> sprites;
    for (SpriteRenderer* s : spritesInHierarchyOrder(world))
        if (camera.drawsLayer(s->gameObject().layer())) sprites.push_back(s);
    // The sort must be stable to keep hierarchy order among equals: A, B, C with orders 1, 0, 1
    // come out as B, A, C.
    std::stable_sort(sprites.begin(), sprites.end(),
                     [](SpriteRenderer* a, SpriteRenderer* b) { return a->sortingOrder < b->sortingOrder; });
    return sprites;
}

void RenderSystem::drawWorld(Renderer& renderer, World& world) {
    RectTransform::Freeze still;
    Camera* main = Camera::main();
    // The frame begins even with no main camera, on black, so overlay canvases still appear.
    renderer.beginFrame(main ? main->backgroundColor : kNoCameraColor);
    std::vector<Canvas*> canvases = Canvas::rootCanvasesInDrawOrder(world);
    for (Camera* camera : Camera::allCameras(world)) {
        ScreenProjection projection{camera};
        for (SpriteRenderer* s : spritesInDrawOrder(world, *camera)) s->draw(renderer, projection);
        for (Canvas* c : canvases)
            if (c->drawCamera() == camera) drawCanvas(renderer, *c);
    }
    // Canvases without a camera come after the whole camera loop and so lie over everything drawn
    // there.
    for (Canvas* c : canvases)
        if (!c->drawCamera()) drawCanvas(renderer, *c);
    renderer.endFrame();
}

void RenderSystem::draw(World& world) {
    updateCanvasLayouts(world);
    drawWorld(*renderer_, world);
    // Zero means the commands matched the last frame's and no pixel was touched, so the
    // application is not told of a change.
    if (renderer_->pixelsRedrawnLastFrame() > 0) app_.noteFrameChanged();
    renderer_->pumpEvents();
}

} // namespace eng
