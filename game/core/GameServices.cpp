/*
 * Each function looks up the current services at the moment of the call and falls back to a fixed
 * answer when there are none. Nothing is kept between calls, so services that appear or go away
 * later are noticed by the next call.
 */
#include "game/core/GameServices.h"

#include "engine/core/Log.h"
#include "engine/services/Services.h"

namespace game::GameServices {

eng::Language systemLanguage() {
    eng::Services* services = eng::Services::current();
    return services ? services->systemLanguage().current() : eng::Language::English;
}

std::string localised(std::string_view key) {
    eng::Services* services = eng::Services::current();
    return services ? services->localisation().lookup(key) : std::string(key);
}

std::string localisedOr(std::string_view key, std::string_view english) {
    eng::Services* services = eng::Services::current();
    if (!services || !services->localisation().has(key)) return std::string(english);
    return services->localisation().lookup(key);
}

// The log line comes before the services are looked up, so a run without them still shows the
// event's name, though not its key and value.
void sendEvent(const std::string& name, const std::string& key, int value) {
    eng::Log::warning(name);
    if (eng::Services* services = eng::Services::current()) services->analytics().logEvent(name, {{key, value}});
}

bool videoAdReady() {
    eng::Services* services = eng::Services::current();
    return services && services->videoAds().isReady();
}

bool online() {
    eng::Services* services = eng::Services::current();
    return services && services->reachability().isReachable();
}

} // namespace game::GameServices
