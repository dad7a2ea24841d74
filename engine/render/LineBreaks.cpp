#include "engine/render/LineBreaks.h"

#include <linebreak.h>

#include <mutex>

namespace eng {

std::vector<std::size_t> LineBreaks::opportunities(std::string_view paragraph, const char* language) {
    static std::once_flag ready;
    std::call_once(ready, init_linebreak);
    std::vector<std::size_t> starts;
    if (paragraph.empty()) return starts;
    std::vector<char> breaks(paragraph.size());
    set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(paragraph.data()), paragraph.size(),
                        language && *language ? language : nullptr, breaks.data());
    // breaks[i] tells whether a line may end after byte i.
    for (std::size_t i = 0; i + 1 < paragraph.size(); ++i)
        if (breaks[i] == LINEBREAK_ALLOWBREAK || breaks[i] == LINEBREAK_MUSTBREAK) starts.push_back(i + 1);
    starts.push_back(paragraph.size());
    return starts;
}

} // namespace eng
