/*
 * Finds the text for a key by trying the current language, then English, then the key itself. The
 * language is asked for on each lookup, so a change of system language takes effect without a
 * reload.
 */
#include "engine/services/Localisation.h"

#include "engine/core/Log.h"
#include "engine/core/UserPaths.h"

namespace eng {

std::filesystem::path Localisation::defaultFile() { return UserPaths::contentDir() / "localisation" / "strings.csv"; }

std::string Localisation::lookup(std::string_view key) const {
    if (!table_.contains(key)) {
        warnOnce(std::string(key), "localisation: no text for key \"" + std::string(key) + "\"");
        return std::string(key);
    }
    const std::string_view code = currentLanguageCode();
    const std::string* text = table_.text(key, code);
    if (text && !text->empty()) return *text;
    const std::string* english = table_.text(key, "en");
    if (code != "en")
        warnOnce(std::string(key) + "/" + std::string(code), "localisation: key \"" + std::string(key) + "\" has no " +
                                                                 std::string(code) + " text; English is shown");
    if (english && !english->empty()) return *english;
    if (code == "en")
        warnOnce(std::string(key) + "/en", "localisation: key \"" + std::string(key) + "\" has no English text");
    // Reached when English has no usable text: an empty cell gives an empty string, while an
    // absent cell or column gives the key.
    return english ? *english : std::string(key);
}

void Localisation::warnOnce(const std::string& what, const std::string& message) const {
    // insert() reports whether the entry is new, so a repeated miss stays silent.
    if (warned_.insert(what).second) Log::warning(message);
}

} // namespace eng
