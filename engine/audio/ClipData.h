#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

struct Mix_Chunk;

namespace eng {

// A sound ready to play: its samples (built-in sounds) or its file, its length, and the
// mixer's copy once a mixer is open.
struct ClipData {
    std::filesystem::path file;           // empty for a built-in sound
    std::vector<std::int16_t> samples;    // mono, at `rate`, for a built-in sound
    int rate = 0;
    float seconds = 0;
    Mix_Chunk* chunk = nullptr;           // owned by the clip library
    bool unreadable = false;              // the mixer could not load the file
};

} // namespace eng
