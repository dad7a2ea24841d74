/*
 * Computes the built-in sounds as float signals and converts them to 16-bit samples at the end.
 * click() and buzz() fill their buffers directly, while tune() mixes overlapping notes into one
 * buffer with addTone().
 */
#include "engine/audio/ToneSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// Fractions are cut off: 0.35 s is 7717.5 samples, so 7717.
std::size_t sampleAt(float seconds) { return static_cast<std::size_t>(seconds * ToneSynth::kRate); }

} // namespace

std::vector<std::int16_t> ToneSynth::toSamples(const std::vector<float>& signal) {
    std::vector<std::int16_t> out(signal.size());
    std::transform(signal.begin(), signal.end(), out.begin(), [](float v) {
        // Overlapping notes may add up past 1, and converting an out-of-range float to an integer
        // is undefined, so the value is clamped first.
        return static_cast<std::int16_t>(std::clamp(v, -1.f, 1.f) * 32000.f);
    });
    return out;
}

// A sine tone with a soft attack and a fade that reaches silence at its end.
void ToneSynth::addTone(std::vector<float>& into, float startSeconds, float seconds, float hertz, float level) {
    std::size_t first = sampleAt(startSeconds);
    std::size_t count = sampleAt(seconds);
    // A tone that would run past the buffer is cut off there; addTone() does not grow it.
    for (std::size_t i = 0; i < count && first + i < into.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        float attack = std::min(1.f, t / 0.01f);
        // The exponential alone would still be at about 0.05 when the tone ends; the linear factor
        // takes it to zero.
        float fade = std::exp(-3.f * t / seconds) * (1.f - t / seconds);
        into[first + i] += level * attack * fade * std::sin(kTwoPi * hertz * t);
    }
}

std::vector<std::int16_t> ToneSynth::click() {
    std::vector<float> s(sampleAt(0.04f));
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        s[i] = 0.6f * std::exp(-t / 0.006f) * std::sin(kTwoPi * 2200.f * t);
    }
    return toSamples(s);
}

std::vector<std::int16_t> ToneSynth::buzz() {
    std::vector<float> s(sampleAt(0.35f));
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        float square = std::sin(kTwoPi * 110.f * t) >= 0 ? 1.f : -1.f;
        // Ramps up over 10 ms and down over the last 30 ms: at 0.335 s the factor is 0.5. Without
        // it the square wave would start and stop with a click.
        float edge = std::min({1.f, t / 0.01f, (0.35f - t) / 0.03f});
        s[i] = 0.35f * edge * (0.7f * square + 0.3f * std::sin(kTwoPi * 55.f * t));
    }
    return toSamples(s);
}

// Eight bars of a pentatonic melody over a slow bass; every note dies away before the
// end, so the loop has no click where it joins.
std::vector<std::int16_t> ToneSynth::tune() {
    constexpr float kBeat = 0.375f;
    const float melody[] = {523.25f, 587.33f, 659.25f, 783.99f, 659.25f, 587.33f, 523.25f, 440.00f,
                            392.00f, 440.00f, 523.25f, 587.33f, 659.25f, 587.33f, 523.25f, 0.f};
    const float bass[] = {130.81f, 110.00f, 98.00f, 130.81f};
    constexpr std::size_t kNotes = std::size(melody);
    // 16 notes of 0.375 s make a 6 s loop.
    std::vector<float> s(sampleAt(kBeat * kNotes));
    // A zero in the melody is a rest. Notes ring for 1.8 beats and so overlap the next; the last
    // one starts at 5.25 s and ends at 5.925 s, inside the loop.
    for (std::size_t n = 0; n < kNotes; ++n)
        if (melody[n] > 0) addTone(s, kBeat * static_cast<float>(n), kBeat * 1.8f, melody[n], 0.22f);
    // Bass notes start every 1.5 s and last 1.425 s, so the last also ends at 5.925 s.
    for (std::size_t b = 0; b < std::size(bass); ++b)
        addTone(s, kBeat * 4.f * static_cast<float>(b), kBeat * 3.8f, bass[b], 0.18f);
    return toSamples(s);
}

} // namespace eng
