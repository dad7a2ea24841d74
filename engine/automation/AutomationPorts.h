#pragma once
#include "engine/automation/AutomationInput.h"
#include "engine/core/Vector.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class GameObject;

// Where the automation meets the engine modules that drive a phone and see the game
// from outside: the simulated input device, the screen position of an object, the
// analytics feed and the system language. Each module plugs its part in from a static
// initialiser (see engine/automation/bridges); a part left empty makes the commands
// that need it a validation error naming the module.
class AutomationPorts {
public:
    using AnalyticsListener = std::function<void(const std::string& name, const nlohmann::json& values)>;
    using ScreenPointFinder = std::function<std::optional<Vec2>(const GameObject&, std::string& why)>;

    static AutomationPorts& instance();

    // --- input ---
    AutomationInput* input() const { return input_.get(); }
    void setInput(std::unique_ptr<AutomationInput> input) { input_ = std::move(input); }

    // --- screen points of objects (UI centre, or a world object through the camera) ---
    std::optional<Vec2> screenPoint(const GameObject& object, std::string& why) const;
    void setScreenPointFinder(ScreenPointFinder finder) { screenPoint_ = std::move(finder); }

    // --- analytics ---
    bool hasAnalytics() const { return analyticsPlugged_; }
    void plugAnalytics() { analyticsPlugged_ = true; }
    // Called by the analytics bridge for every event the game sends.
    void analyticsEventSent(const std::string& name, const nlohmann::json& values);
    int addAnalyticsListener(AnalyticsListener listener);
    void removeAnalyticsListener(int id);

    // --- system language ---
    bool hasLanguage() const { return static_cast<bool>(setLanguage_); }
    // Returns an error message, or nothing when the code was taken.
    std::optional<std::string> checkLanguage(std::string_view code) const;
    std::optional<std::string> setLanguage(std::string_view code) const;
    void plugLanguage(std::function<std::optional<std::string>(std::string_view)> check,
                      std::function<std::optional<std::string>(std::string_view)> set);

    // Bridges that follow a service of the running application: `poll` (after set-up,
    // then once a frame) connects to it once it exists; `forget` drops the connection
    // when the application's systems end.
    void addConnection(std::function<void()> poll, std::function<void()> forget);
    void poll();
    void forget();

private:
    std::unique_ptr<AutomationInput> input_;
    ScreenPointFinder screenPoint_;
    bool analyticsPlugged_ = false;
    std::map<int, AnalyticsListener> analyticsListeners_;
    int nextListener_ = 1;
    std::function<std::optional<std::string>(std::string_view)> checkLanguage_;
    std::function<std::optional<std::string>(std::string_view)> setLanguage_;
    std::vector<std::function<void()>> pollers_;
    std::vector<std::function<void()>> forgetters_;
};

} // namespace eng
