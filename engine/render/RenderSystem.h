#pragma once
#include "engine/core/EngineSystem.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <vector>

namespace eng {

class Application;
class Camera;
class SpriteRenderer;

// Draws the frame: the clear colour of the main camera, then for each enabled camera
// (by depth) its sprite renderers (by sortingOrder, then hierarchy order) and the
// canvases it draws (by sortingOrder), then the screen-space overlay canvases (by
// sortingOrder). The window backend also pumps the window's events after drawing.
class RenderSystem : public EngineSystem {
public:
    explicit RenderSystem(Application& app);
    ~RenderSystem() override;

    void readInput(World& world) override;
    void afterLateUpdate(World& world) override;
    void draw(World& world) override;

    Renderer& renderer() { return *renderer_; }

    // The drawing itself, usable with any renderer.
    static void drawWorld(Renderer& renderer, World& world);
    static std::vector<SpriteRenderer*> spritesInDrawOrder(const World& world, const Camera& camera);
    static void updateCanvasLayouts(const World& world);
    // Turns the screen to the orientation the input read this frame and lays the canvases
    // out on it, so the pointer meets them where they are drawn.
    static void followScreen(World& world);

private:
    static const std::vector<SpriteRenderer*>& spritesInHierarchyOrder(const World& world);

    Application& app_;
    std::unique_ptr<Renderer> renderer_;
};

} // namespace eng
