#pragma once
#include "engine/services/Language.h"

#include <optional>
#include <string_view>

namespace eng {

// The device's system language: the first of the user's preferred locales, unless
// `--lang CODE`, a test or the automation has set one.
class SystemLanguage {
public:
    SystemLanguage(); // reads the device's language once

    Language current() const { return override_.value_or(detected_); }
    std::string_view code() const { return languageCode(current()); }
    std::string_view englishName() const { return languageName(current()); }

    // `--lang CODE`: false (and an error in the log) when the code names no language.
    bool setOverride(std::string_view code);
    void set(Language language) { override_ = language; }
    void clearOverride() { override_.reset(); }
    bool isOverridden() const { return override_.has_value(); }
    // Reads the device's language again (after it changed).
    void redetect() { detected_ = detect(); }

    static Language detect();
    // The language of a locale's language part; English for the C and POSIX locales and
    // for none at all.
    static Language fromLocaleName(std::string_view name);

private:
    Language detected_;
    std::optional<Language> override_;
};

} // namespace eng
