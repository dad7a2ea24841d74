#pragma once
#include <string>
#include <string_view>

namespace eng {

// Which links the game may hand to the system: web links (http and https) with a
// host, nothing else (no files, no custom schemes, no commands).
class LinkPolicy {
public:
    static bool allows(std::string_view url, std::string* why = nullptr);
};

} // namespace eng
