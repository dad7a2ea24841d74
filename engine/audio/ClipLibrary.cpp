/*
 * Caches sounds by name in one map, in two stages. find() resolves a name to a content file or a
 * synthesized built-in and stores its length, with no mixer needed; chunkFor() later has SDL_mixer
 * make a playable chunk for an entry that find() has stored. Built-in samples are wrapped as an
 * in-memory WAV, so both kinds go through the same loader. Chunks are freed through the mixer, so
 * releaseChunks() has to run before it closes.
 */
#include "engine/audio/ClipLibrary.h"

#include "engine/audio/MixerLibrary.h"
#include "engine/audio/ToneSynth.h"
#include "engine/core/Log.h"
#include "engine/core/UserPaths.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cstring>

namespace eng {
namespace {

constexpr std::array<const char*, 3> kBuiltIns{"click", "error", "music"};
constexpr float kUnknownLength = 1.f;

// A RIFF/WAVE file of mono 16-bit samples, for the mixer to load like any file.
std::vector<std::uint8_t> wavBytes(const std::vector<std::int16_t>& samples, int rate) {
    // RIFF numbers are little-endian, so the lowest byte goes first whatever the host's byte
    // order.
    auto put32 = [](std::vector<std::uint8_t>& b, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto put16 = [](std::vector<std::uint8_t>& b, std::uint16_t v) {
        b.push_back(static_cast<std::uint8_t>(v));
        b.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto tag = [](std::vector<std::uint8_t>& b, const char* t) { b.insert(b.end(), t, t + 4); };
    std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> b;
    tag(b, "RIFF");
    // The RIFF size leaves out its own 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for the
    // data header make 36. With 100 samples, dataBytes is 200 and this is 236.
    put32(b, 36 + dataBytes);
    tag(b, "WAVE");
    tag(b, "fmt ");
    put32(b, 16);
    put16(b, 1);  // PCM
    put16(b, 1);  // mono
    put32(b, static_cast<std::uint32_t>(rate));
    // Bytes per second, at 2 bytes per mono sample: 22050 Hz gives 44100. The next two fields are
    // bytes per frame and bits per sample.
    put32(b, static_cast<std::uint32_t>(rate * 2));
    put16(b, 2);
    put16(b, 16);
    tag(b, "data");
    put32(b, dataBytes);
    for (std::int16_t s : samples) put16(b, static_cast<std::uint16_t>(s));
    return b;
}

bool safeName(std::string_view name) {
    std::filesystem::path p{std::string(name)};
    if (p.is_absolute() || name.find('\\') != std::string_view::npos) return false;
    // Compared part by part, so "ui/tap" and "a..b" pass while "../tap" is refused.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

} // namespace

ClipLibrary& ClipLibrary::instance() {
    static ClipLibrary library;
    return library;
}

ClipLibrary::~ClipLibrary() { releaseChunks(); }

bool ClipLibrary::isBuiltIn(std::string_view name) {
    for (const char* b : kBuiltIns)
        if (name == b) return true;
    return false;
}

void ClipLibrary::prepareBuiltIns() {
    for (const char* b : kBuiltIns) find(b);
}

const ClipData* ClipLibrary::find(std::string_view name, std::string* why) {
    // Only successes are stored, so a name that failed is looked up on disk again next time.
    if (auto it = clips_.find(name); it != clips_.end()) return it->second.get();
    auto clip = load(name, why);
    if (!clip) return nullptr;
    // The map holds unique_ptrs, so the returned pointer stays valid as more sounds are added,
    // until clear().
    return clips_.emplace(std::string(name), std::move(clip)).first->second.get();
}

std::unique_ptr<ClipData> ClipLibrary::load(std::string_view name, std::string* why) const {
    if (!safeName(name)) {
        if (why) *why = "bad sound name '" + std::string(name) + "': it must name a file inside content/sounds";
        return nullptr;
    }
    std::filesystem::path file = fileFor(name);
    // Files are looked for first, so a click.wav in the content folder replaces the built-in
    // click.
    if (file.empty()) {
        if (isBuiltIn(name)) return synthesize(name);
        if (why)
            *why = "unknown sound '" + std::string(name) +
                   "': no such file in content/sounds (.wav or .ogg) and not one of click, error, music";
        return nullptr;
    }
    auto clip = std::make_unique<ClipData>();
    clip->file = file;
    clip->seconds = wavLength(file);
    if (clip->seconds <= 0) {
        clip->seconds = kUnknownLength;
        Log::info("the length of sound '" + file.filename().string() + "' is known only once it plays; counted as 1 s");
    }
    return clip;
}

std::filesystem::path ClipLibrary::fileFor(std::string_view name) {
    std::filesystem::path folder = UserPaths::contentDir() / "sounds";
    std::error_code ignored;
    // The name as given is tried first, so "jump.ogg" matches directly; for plain "jump", a .wav
    // wins over an .ogg.
    for (const char* extension : {"", ".wav", ".ogg"}) {
        std::filesystem::path candidate = folder / (std::string(name) + extension);
        if (std::filesystem::is_regular_file(candidate, ignored)) return candidate;
    }
    return {};
}

std::unique_ptr<ClipData> ClipLibrary::synthesize(std::string_view name) {
    auto clip = std::make_unique<ClipData>();
    clip->rate = ToneSynth::kRate;
    if (name == "click") clip->samples = ToneSynth::click();
    else if (name == "error") clip->samples = ToneSynth::buzz();
    else clip->samples = ToneSynth::tune();
    clip->seconds = static_cast<float>(clip->samples.size()) / static_cast<float>(clip->rate);
    return clip;
}

float ClipLibrary::wavLength(const std::filesystem::path& file) {
    SDL_AudioSpec wavFormat;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &wavFormat, &buffer, &bytes)) return 0;
    // Only the byte count and format are needed, so the decoded samples are dropped at once.
    SDL_FreeWAV(buffer);
    int frameBytes = wavFormat.channels * static_cast<int>(SDL_AUDIO_BITSIZE(wavFormat.format) / 8);
    // For 16-bit stereo at 44100 Hz a frame is 4 bytes, so 352800 bytes last 2 s.
    return frameBytes > 0 && wavFormat.freq > 0 ? static_cast<float>(bytes) / static_cast<float>(frameBytes * wavFormat.freq) : 0;
}

Mix_Chunk* ClipLibrary::chunkFor(std::string_view name) {
    auto it = clips_.find(name);
    // A load that failed once is not tried again, which also keeps its error from being logged at
    // every play.
    if (it == clips_.end() || it->second->unreadable) return nullptr;
    ClipData& clip = *it->second;
    if (clip.chunk) return clip.chunk;
    const MixerLibrary* loaded = MixerLibrary::get();
    if (!loaded) return nullptr;
    const MixerLibrary& mixer = *loaded;
    if (clip.file.empty()) {
        auto bytes = wavBytes(clip.samples, clip.rate);
        // The mixer decodes into a buffer of its own and the final 1 makes it close the stream, so
        // `bytes` may go out of scope afterwards.
        clip.chunk = mixer.LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    } else {
        clip.chunk = mixer.LoadWAV_RW(SDL_RWFromFile(clip.file.string().c_str(), "rb"), 1);
    }
    if (!clip.chunk) {
        clip.unreadable = true;
        Log::error("cannot load sound '" + std::string(name) + "': " + Mix_GetError());
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // The chunk has been converted to the device's format, so its length is measured in that
    // format. This replaces the earlier figure, including the 1 s placeholder: 88200 bytes at
    // 44100 Hz, 16-bit stereo, is 0.5 s.
    if (mixer.QuerySpec(&frequency, &format, &channels) && frequency > 0 && channels > 0)
        clip.seconds = static_cast<float>(clip.chunk->alen) /
                       static_cast<float>(frequency * channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8));
    return clip.chunk;
}

void ClipLibrary::clear() {
    releaseChunks();
    clips_.clear();
}

void ClipLibrary::releaseChunks() {
    for (auto& [name, clip] : clips_)
        if (clip->chunk) {  // made by the mixer, so it is loaded
            MixerLibrary::get()->FreeChunk(clip->chunk);
            // Nulling the pointer prevents a second free and lets chunkFor() load the sound again.
            clip->chunk = nullptr;
        }
}

} // namespace eng
