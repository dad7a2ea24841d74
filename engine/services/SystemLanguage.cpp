#include "engine/services/SystemLanguage.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <string>

namespace eng {

SystemLanguage::SystemLanguage()
    : detected_(detect()) {}

Language SystemLanguage::detect() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return Language::Unknown;
    Language language = locales[0].language ? languageFromCode(locales[0].language) : Language::Unknown;
    SDL_free(locales);
    return language;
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
