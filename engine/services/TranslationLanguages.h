#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

// The language map of the translation client: English language names to the service's
// codes, in a fixed order.
class TranslationLanguages {
public:
    static const std::vector<std::pair<std::string, std::string>>& map();
    static std::vector<std::string> names();
    // The code for a language name, or the empty text when the map has none.
    static std::string codeFor(std::string_view name);
};

} // namespace eng
