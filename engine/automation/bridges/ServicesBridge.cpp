// Plugs the services' analytics feed and system language into the automation.
#include "engine/automation/AutomationPorts.h"
#include "engine/services/Services.h"

namespace eng {
namespace {

nlohmann::json valuesAsJson(const AnalyticsValues& values) {
    nlohmann::json out = nlohmann::json::object();
    for (auto& entry : values) {
        const auto& key = entry.first;
        std::visit([&out, &key](const auto& v) { out[key] = v; }, entry.second);
    }
    return out;
}

// The services of the application the automation listens to.
Services* heard = nullptr;

void followServices() {
    Services* services = Services::current();
    if (services == heard) return;
    heard = services;
    if (!services) return;
    services->analytics().addListener([](const AnalyticsEvent& event) {
        AutomationPorts::instance().analyticsEventSent(event.name, valuesAsJson(event.values));
    });
}

// The services end with the application; the next one's are new even at the same address.
void forgetServices() { heard = nullptr; }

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
    ports.addConnection(followServices, forgetServices);
    return true;
}();

} // namespace
} // namespace eng
