#pragma once

namespace eng {

// Small kana, the long-vowel mark and the iteration marks: Japanese typesetting never
// starts a line with one, so they stay with the character before them.
bool mayNotStartJapaneseLine(char32_t c);

} // namespace eng
