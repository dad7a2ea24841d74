#include "engine/services/SystemLanguage.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <string>

namespace eng {

SystemLanguage::SystemLanguage()
    : detected_(detect()) {}

Language SystemLanguage::detect() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return Language::English;
    Language language = fromLocaleName(locales[0].language ? locales[0].language : "");
    SDL_free(locales);
    return language;
}

// The C and POSIX locales (a plain desktop session, a service) name no language: like a
// phone without a setting, the platform reports English.
Language SystemLanguage::fromLocaleName(std::string_view name) {
    if (name.empty() || name == "C" || name == "POSIX" || name.starts_with("C.") || name.starts_with("POSIX."))
        return Language::English;
    return languageFromCode(name);
}

bool SystemLanguage::setOverride(std::string_view code) {
    Language language = languageFromCode(code);
    if (language == Language::Unknown) {
        Log::error("language \"" + std::string(code) + "\" is not known; use a code such as en, es, pt, zh or ko");
        return false;
    }
    override_ = language;
    return true;
}

} // namespace eng
