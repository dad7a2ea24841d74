/*
 * Holds the process-wide hooks through which automation reaches input, screen positions, analytics
 * and the system language. Modules plug callables in and commands call through them; an empty
 * screen-point hook falls back to the UI centre, while an empty language hook returns an error
 * text. Analytics events fan out to listeners kept by id, and poll and forget run the connection
 * callbacks in the order they were added.
 */
#include "engine/automation/AutomationPorts.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace eng {
namespace {

// Without a UI module to ask, a UI element is taken to sit on a screen-space overlay
// canvas, where world units are reference pixels.
std::optional<Vec2> overlayCentre(const GameObject& object, std::string& why) {
    auto* rect = dynamic_cast<const RectTransform*>(&object.transform());
    if (!rect) {
        why = "'" + object.path() + "' is not a UI element (world objects need the renderer's camera)";
        return std::nullopt;
    }
    auto corners = rect->worldCorners();
    // Corners 0 and 2 are taken as diagonal opposites, so their midpoint is the centre: (0, 0) and
    // (100, 40) give (50, 20).
    return Vec2{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

} // namespace

AutomationPorts& AutomationPorts::instance() {
    static AutomationPorts ports;
    return ports;
}

std::optional<Vec2> AutomationPorts::screenPoint(const GameObject& object, std::string& why) const {
    return screenPoint_ ? screenPoint_(object, why) : overlayCentre(object, why);
}

void AutomationPorts::analyticsEventSent(const std::string& name, const nlohmann::json& values) {
    // Iterating over a copy lets a listener add or remove listeners while it runs without breaking
    // the loop; one added meanwhile first hears the next event.
    auto listeners = analyticsListeners_;
    for (auto& [id, listener] : listeners) listener(name, values);
}

int AutomationPorts::addAnalyticsListener(AnalyticsListener listener) {
    // Stored under the current id before the counter moves on, so the first caller gets 1, the
    // next 2, and a removed id is not handed out again.
    analyticsListeners_[nextListener_] = std::move(listener);
    return nextListener_++;
}

void AutomationPorts::removeAnalyticsListener(int id) { analyticsListeners_.erase(id); }

std::optional<std::string> AutomationPorts::checkLanguage(std::string_view code) const {
    if (!checkLanguage_) return "no system language in this build (needs engine/services)";
    return checkLanguage_(code);
}

std::optional<std::string> AutomationPorts::setLanguage(std::string_view code) const {
    if (!setLanguage_) return "no system language in this build (needs engine/services)";
    return setLanguage_(code);
}

void AutomationPorts::plugLanguage(std::function<std::optional<std::string>(std::string_view)> check,
                                   std::function<std::optional<std::string>(std::string_view)> set) {
    checkLanguage_ = std::move(check);
    setLanguage_ = std::move(set);
}

void AutomationPorts::addConnection(std::function<void()> poll, std::function<void()> forget) {
    pollers_.push_back(std::move(poll));
    forgetters_.push_back(std::move(forget));
}

void AutomationPorts::poll() {
    for (auto& p : pollers_) p();
}

void AutomationPorts::forget() {
    for (auto& f : forgetters_) f();
}

} // namespace eng
