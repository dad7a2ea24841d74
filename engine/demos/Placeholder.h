#pragma once
#include <string>
#include <string_view>

namespace eng {

// `format` with every `placeholder` in it replaced by `value` ("In: {count}" -> "In: 3").
inline std::string fillPlaceholder(std::string_view format, std::string_view placeholder, std::string_view value) {
    if (placeholder.empty()) return std::string(format);
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = format.find(placeholder); at != std::string_view::npos; at = format.find(placeholder, from)) {
        out.append(format.substr(from, at - from)).append(value);
        from = at + placeholder.size();
    }
    return out.append(format.substr(from));
}

} // namespace eng
