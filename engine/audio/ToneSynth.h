#pragma once
#include <cstdint>
#include <vector>

namespace eng {

// The game's built-in sounds, made as mono 16-bit samples so the game has its click,
// error and music even where no sound files are installed.
class ToneSynth {
public:
    static constexpr int kRate = 22050;

    static std::vector<std::int16_t> click();   // a short bright tick
    static std::vector<std::int16_t> buzz();    // a low, rough buzz for a wrong answer
    static std::vector<std::int16_t> tune();    // a gentle tune that loops seamlessly

private:
    static void addTone(std::vector<float>& into, float startSeconds, float seconds, float hertz, float level);
    static std::vector<std::int16_t> toSamples(const std::vector<float>& signal);
};

} // namespace eng
