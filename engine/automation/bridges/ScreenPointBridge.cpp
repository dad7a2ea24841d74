// Tells the automation where an object is on the reference screen: a UI element's
// centre through its canvas, a world object's position through the main camera.
#include "engine/automation/AutomationPorts.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenProjection.h"
#include "engine/ui/Canvas.h"

namespace eng {
namespace {

std::optional<Vec2> uiCentre(const GameObject& object, const RectTransform& rect) {
    auto corners = rect.worldCorners();
    Vec3 centre = (corners[0] + corners[2]) / 2;
    Canvas* canvas = object.getComponentInParent<Canvas>();
    ScreenProjection projection = canvas ? canvas->rootCanvas()->projection() : ScreenProjection{};
    return projection.toScreen(centre);
}

std::optional<Vec2> screenPointOf(const GameObject& object, std::string& why) {
    if (auto* rect = dynamic_cast<const RectTransform*>(&object.transform())) return uiCentre(object, *rect);
    Camera* camera = Camera::main();
    if (!camera) {
        why = "no main camera shows '" + object.path() + "'";
        return std::nullopt;
    }
    Vec3 screen = camera->worldToScreenPoint(object.transform().position());
    if (screen.z < camera->nearClipPlane) {
        why = "'" + object.path() + "' is behind the main camera";
        return std::nullopt;
    }
    return Vec2{screen.x, screen.y};
}

[[maybe_unused]] const bool plugged = [] {
    AutomationPorts::instance().setScreenPointFinder(screenPointOf);
    return true;
}();

} // namespace
} // namespace eng
