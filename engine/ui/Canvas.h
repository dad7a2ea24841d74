#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

#include <cstdint>
#include <vector>

namespace eng {

class Camera;
class Graphic;
class World;
struct ScreenProjection;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a UI tree. A screen-space canvas keeps its RectTransform the size of
// the reference screen divided by the scale factor (see CanvasScaler) and scales it
// back, so its world units are screen pixels (overlay) or fill the camera's view at
// `planeDistance` (screen space camera). A world-space canvas is placed like any
// object and drawn through `worldCamera` (the main camera when empty).
class Canvas : public Behaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100;
    int sortingOrder = 0;

    // The camera that draws this canvas; null for an overlay (and a screen space
    // camera canvas without a camera, which is drawn as an overlay).
    Camera* drawCamera() const;
    ScreenProjection projection() const;
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    float scaleFactor() const;
    // Places a screen-space canvas's root rectangle for this frame (the render system
    // calls it every frame before events and before drawing).
    void updateLayout();

    // The graphics of this canvas in drawing order (hierarchy order, nested canvases
    // included), active and enabled ones only; kept until the hierarchy changes.
    const std::vector<Graphic*>& graphicsInDrawOrder() const;
    // Root canvases (enabled, active) in drawing order: for each camera by depth its
    // canvases by sortingOrder, then the overlays by sortingOrder; ties keep hierarchy order.
    static std::vector<Canvas*> rootCanvasesInDrawOrder(const World& world);
    // The first canvas on each active branch from the roots, enabled or not, in
    // hierarchy order (nested canvases are not listed); kept until the hierarchy changes.
    static const std::vector<Canvas*>& topCanvases(const World& world);

    void Awake() override { updateLayout(); }
    void OnEnable() override { updateLayout(); }

private:
    mutable std::vector<Graphic*> graphics_;
    mutable std::uint64_t graphicsFoundAt_ = 0;
};

} // namespace eng

#include "engine/core/FieldCodec.h"
ENGINE_ENUM_NAMES(eng::RenderMode, {"ScreenSpaceOverlay", eng::RenderMode::ScreenSpaceOverlay},
                  {"ScreenSpaceCamera", eng::RenderMode::ScreenSpaceCamera},
                  {"WorldSpace", eng::RenderMode::WorldSpace});
