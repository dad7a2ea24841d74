#pragma once
#include <string>

namespace eng {

// What the local ad provider advertises: the game itself.
struct HouseAd {
    std::string title;
    std::string emoji;
    std::string line;
};

} // namespace eng
