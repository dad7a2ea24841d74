// Plugs the services' analytics feed and system language into the automation.
#include "engine/automation/AutomationPorts.h"
#include "engine/services/Services.h"

namespace eng {
namespace {

nlohmann::json valuesAsJson(const AnalyticsValues& values) {
    nlohmann::json out = nlohmann::json::object();
    for (auto& [key, value] : values) std::visit([&out, &key](const auto& v) { out[key] = v; }, value);
    return out;
}

// The game creates its services after set-up; listen to each new one once.
void followServices() {
    static Services* heard = nullptr;
    Services* services = Services::current();
    if (services == heard) return;
    heard = services;
    if (!services) return;
    services->analytics().addListener([](const AnalyticsEvent& event) {
        AutomationPorts::instance().analyticsEventSent(event.name, valuesAsJson(event.values));
    });
}

std::optional<std::string> checkCode(std::string_view code) {
    if (languageFromCode(code) != Language::Unknown) return std::nullopt;
    return "no language has the code '" + std::string(code) + "'";
}

std::optional<std::string> setCode(std::string_view code) {
    if (auto error = checkCode(code)) return error;
    Services* services = Services::current();
    if (!services) return "the game runs no services";
    if (!services->systemLanguage().setOverride(code)) return "the system language refused '" + std::string(code) + "'";
    return std::nullopt;
}

[[maybe_unused]] const bool plugged = [] {
    AutomationPorts& ports = AutomationPorts::instance();
    ports.plugAnalytics();
    ports.plugLanguage(checkCode, setCode);
    ports.addPoller(followServices);
    return true;
}();

} // namespace
} // namespace eng
