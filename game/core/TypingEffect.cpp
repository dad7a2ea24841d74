/*
 * Types a text into a label over many frames, cutting it only between UTF-8 characters.
 */
#include "game/core/TypingEffect.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace game {
namespace {

// Length of the UTF-8 sequence that starts with this byte.
std::size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

} // namespace

eng::Routine typeInto(eng::Ref<eng::Text> label, std::string str, float delay) {
    if (!label) co_return;
    label->text.clear();
    label->gameObject().setActive(true);
    co_await eng::WaitSeconds{delay};
    // The label is tested again on each round because its object may be gone after a wait. The
    // std::min stops a sequence cut short at the end of str.
    for (std::size_t at = 0; at < str.size() && label;) {
        std::size_t length = std::min(sequenceLength(static_cast<unsigned char>(str[at])), str.size() - at);
        label->text.append(str, at, length);
        at += length;
        co_await eng::NextFrame{};
    }
}

} // namespace game
