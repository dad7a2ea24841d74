/*
 * Checks sound playback by its state and timing, without needing anything to be heard. Most tests
 * put an AudioSource in a world, step it by sixtieths of a second and ask whether it is still
 * playing, so clip lengths decide the results. Clips come from a shared ClipLibrary, which makes
 * built-in sounds and prefers files from the content folder. Because that library, the content
 * folder and the SDL driver variable are shared by the whole process, tests that change the folder
 * or the variable put them back.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioDeviceProbe.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/MixerAudioOutput.h"
#include "engine/core/Log.h"
#include "engine/core/UserPaths.h"
#include "engine/core/World.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/SceneError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <random>

namespace audio_test {
namespace {

using namespace eng;

// The clip codec needs a reader to be called, but a clip is read from a name and refers to no
// object, so resolving can do nothing.
class NoReader : public FieldReader {
public:
    void resolveObject(const std::string&, std::function<void(GameObject&)>) override {}
};

// A world stepped at the headless frame rate; nothing is heard.
class AudioSourceTest : public ::testing::Test {
protected:
    World world;
    AudioSource* source(const AudioClip& clip, bool loop = false, bool playOnAwake = false) {
        GameObject* o = world.createObject("Speaker");
        // The object stays off while the source is set up. Play-on-awake acts on activation, so
        // the clip and flags must be in place before setActive(true).
        o->setActive(false);
        auto* s = o->addComponent<AudioSource>();
        s->setClip(clip);
        s->setLoop(loop);
        s->setPlayOnAwake(playOnAwake);
        o->setActive(true);
        return s;
    }
    void seconds(float s) {
        // Rounds to the nearest whole number of frames, so 0.2 s is 12 steps. Without the added
        // 0.5 a product just under a whole number would lose a frame.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) world.step(1.f / 60);
    }
};

TEST(BuiltInSoundTest, ClickErrorAndMusicAreMadeWithoutSoundFiles) {
    struct Case {
        const char* name;
        float minSeconds, maxSeconds;
    };
    for (const Case& c : {Case{"click", 0.01f, 0.1f}, Case{"error", 0.2f, 0.6f}, Case{"music", 4.f, 12.f}}) {
        SCOPED_TRACE(c.name);
        const ClipData* clip = ClipLibrary::instance().find(c.name);
        ASSERT_TRUE(clip);
        EXPECT_GE(clip->seconds, c.minSeconds);
        EXPECT_LE(clip->seconds, c.maxSeconds);
        ASSERT_FALSE(clip->samples.empty());
        int peak = 0;
        for (auto s : clip->samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 3000) << "audible";
        EXPECT_LT(std::abs(clip->samples.back()), 200) << "ends in silence, so a loop joins without a click";
    }
}

TEST_F(AudioSourceTest, PlayedClipPlaysForItsLengthAndStopEndsIt) {
    AudioSource* s = source("error");
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    // The extra 0.05 s is three frames of slack, so rounding the length to whole frames cannot
    // leave the clip just short of its end.
    seconds(AudioClip("error").length() + 0.05f);
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, LoopedMusicPlaysUntilStoppedAndMutingKeepsItPlaying) {
    AudioSource* music = source("music", true, true);
    EXPECT_TRUE(music->isPlaying()) << "plays on awake";
    // A clip that did not loop would have ended long before two lengths and a second.
    seconds(AudioClip("music").length() * 2 + 1);
    EXPECT_TRUE(music->isPlaying());
    music->Mute();
    EXPECT_TRUE(music->mute());
    EXPECT_TRUE(music->isPlaying());
    music->Unmute();
    EXPECT_FALSE(music->mute());
    music->Stop();
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(AudioSourceTest, OneShotSoundsOverTheClipForItsOwnLength) {
    // With no clip of its own, the source can count as playing only because of the one-shot. A
    // click lasts 0.1 s at most, so it is over after 0.2 s.
    AudioSource* s = source({});
    s->PlayOneShot("click");
    EXPECT_TRUE(s->isPlaying());
    seconds(0.2f);
    EXPECT_FALSE(s->isPlaying());

    AudioSource* music = source("music", true, true);
    music->PlayOneShot("error");
    // Longer than the 0.6 s allowed for \"error\", so the one-shot has ended and only the looped
    // music keeps the source playing.
    seconds(1);
    EXPECT_TRUE(music->isPlaying()) << "the one-shot does not stop the music";
}

TEST_F(AudioSourceTest, SwitchingTheObjectOffStopsAndOnAgainPlaysOnAwake) {
    AudioSource* music = source("music", true, true);
    music->gameObject().setActive(false);
    EXPECT_FALSE(music->isPlaying());
    music->gameObject().setActive(true);
    EXPECT_TRUE(music->isPlaying());
    AudioSource* quiet = source("music", true, false);
    EXPECT_FALSE(quiet->isPlaying());
}

TEST_F(AudioSourceTest, UnknownOrEscapingSoundNamesAreErrorsAndPlayNothing) {
    std::vector<std::string> errors;
    // Gathers error lines while it is in scope. An unknown name given to PlayOneShot is logged
    // once and does not throw, whereas the codec below throws a FieldError for the same name.
    ScopedLogSink sink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    AudioSource* s = source({});
    s->PlayOneShot("trumpet");
    EXPECT_FALSE(s->isPlaying());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("trumpet"), std::string::npos);

    NoReader reader;
    for (const char* bad : {"trumpet", "../scenes/build.json", "/etc/passwd"}) {
        SCOPED_TRACE(bad);
        AudioClip clip;
        EXPECT_THROW(FieldCodec<AudioClip>::read(nlohmann::json(bad), clip, reader), FieldError);
    }
    AudioClip clip;
    // Read into the same clip as the null that follows, which shows that null clears an earlier
    // name and does not merely leave it alone.
    FieldCodec<AudioClip>::read(nlohmann::json("click"), clip, reader);
    EXPECT_EQ(clip.name, "click");
    FieldCodec<AudioClip>::read(nlohmann::json(nullptr), clip, reader);
    EXPECT_TRUE(clip.empty());
}

TEST_F(AudioSourceTest, SceneFilesSetUpMusicThatPlaysOnLoad) {
    auto build = [&](const char* text) { SceneLoader::addObjects(world, nlohmann::json::parse(text), "audio.json"); };
    build(R"({"objects": [{"name": "BgMusic", "components": [
        {"type": "AudioSource", "clip": "music", "loop": true, "volume": 0.5, "mute": true}]}]})");
    auto* music = world.find("BgMusic")->getComponent<AudioSource>();
    // The scene text has no play-on-awake entry, so this also relies on it being on by default.
    // The source is muted and still counts as playing.
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->mute());
    EXPECT_FLOAT_EQ(music->volume(), 0.5f);

    // Mistakes in a scene stop the load with a SceneError: first an unknown clip name, then a
    // volume out of range.
    EXPECT_THROW(build(R"({"objects": [{"name": "Bad", "components": [
        {"type": "AudioSource", "clip": "trumpet"}]}]})"), SceneError);
    EXPECT_THROW(build(R"({"objects": [{"name": "Loud", "components": [
        {"type": "AudioSource", "volume": 2}]}]})"), SceneError);
}

// A short WAV file of silence in a content folder of its own.
class SoundFileTest : public AudioSourceTest {
protected:
    void SetUp() override {
        std::random_device device;
        // A random number in the name keeps runs at the same time from sharing a folder that
        // TearDown deletes.
        folder = std::filesystem::temp_directory_path() / ("sound-test-" + std::to_string(device()));
        std::filesystem::create_directories(folder / "sounds");
        previous = UserPaths::contentDir();
        UserPaths::setContentDir(folder);
        // Clips already held by the library would hide the files of the new folder. TearDown
        // clears again after restoring the folder, so the test's own \"click\" does not stay for
        // later tests.
        ClipLibrary::instance().clear();
    }
    void TearDown() override {
        UserPaths::setContentDir(previous);
        ClipLibrary::instance().clear();
        std::filesystem::remove_all(folder);
    }
    void writeWav(const std::string& name, int rate, int frames) {
        std::ofstream f(folder / "sounds" / name, std::ios::binary);
        auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
        f << "RIFF";
        // The RIFF size leaves out its own 8 bytes: the 44-byte header minus 8 is 36, plus two
        // bytes for each 16-bit mono frame. The numbers are written in the machine's byte order,
        // which must be little-endian for a valid WAV.
        u32(36 + frames * 2);
        f << "WAVEfmt ";
        // The format chunk: its size of 16, PCM, one channel, the sample rate, bytes per second,
        // bytes per frame and bits per sample.
        u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
        f << "data";
        u32(frames * 2);
        for (int i = 0; i < frames; ++i) u16(0);
    }
    std::filesystem::path folder, previous;
};

TEST_F(SoundFileTest, FilesInTheSoundsFolderPlayForTheirLengthAndReplaceBuiltIns) {
    // Length is frames divided by rate: 4000 / 8000 gives 0.5 s and 16000 / 8000 gives 2 s. The
    // second is far longer than the built-in click can be, so the two cannot be confused.
    writeWav("door.wav", 8000, 4000);
    writeWav("click.wav", 8000, 16000);
    EXPECT_NEAR(AudioClip("door").length(), 0.5f, 1e-3f);
    EXPECT_NEAR(AudioClip("door.wav").length(), 0.5f, 1e-3f);
    EXPECT_NEAR(AudioClip("click").length(), 2.f, 1e-3f) << "a file takes the place of the built-in click";
    EXPECT_GT(AudioClip("error").length(), 0) << "built-ins without a file are still made";
    AudioSource* s = source("door");
    s->Play();
    seconds(0.4f);
    EXPECT_TRUE(s->isPlaying());
    seconds(0.2f);
    EXPECT_FALSE(s->isPlaying());
}

TEST(AudioSystemTest, HeadlessAndDummyDriverRunsAreSilent) {
    const char* saved = std::getenv("SDL_AUDIODRIVER");
    // Copied at once, because the pointer from getenv may no longer hold the old value after
    // setenv or unsetenv.
    std::string keep = saved ? saved : "";
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_FALSE(AudioSystem::wantsDevice(true));
    // A window run opens a device where there is one to find...
    EXPECT_EQ(AudioSystem::wantsDevice(false), AudioDeviceProbe::anyToFind());
    // ...and always tries the driver it is told to use.
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    EXPECT_TRUE(AudioSystem::wantsDevice(false));
    EXPECT_FALSE(AudioSystem::wantsDevice(true));
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_FALSE(AudioSystem::wantsDevice(false));
    // An unset variable is unset again and not set to an empty string, since the two are different
    // states to a reader of the environment.
    if (saved) setenv("SDL_AUDIODRIVER", keep.c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");

    AudioSystem audio(true);
    EXPECT_FALSE(audio.audible());
    EXPECT_FALSE(AudioOutput::current().audible());
    World world;
    GameObject* o = world.createObject("Music");
    auto* music = o->addComponent<AudioSource>();
    music->setLoop(true);
    music->setClip("music");
    music->Play();
    EXPECT_TRUE(music->isPlaying()) << "the state is kept though nothing is heard";
}

} // namespace
} // namespace audio_test

namespace audio_test {
namespace {

// SDL_mixer is opened when a device is first opened: on SDL's dummy driver (no sound
// card needed) a clip plays on a channel, its volume can change, and stop ends it.
TEST(MixerOutputTest, TheMixerOpenedOnFirstNeedPlaysAndStops) {
    const char* saved = std::getenv("SDL_AUDIODRIVER");
    std::string keep = saved ? saved : "";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Makes the built-in clips before the output is opened, so that \"music\" is ready to play.
    ClipLibrary::instance().prepareBuiltIns();
    auto output = MixerAudioOutput::open();
    // The variable is needed only while the mixer opens, and it is restored before the assertions
    // so that a failing one cannot leave the dummy driver set.
    if (saved) setenv("SDL_AUDIODRIVER", keep.c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(output) << "the dummy driver always opens";
    AudioOutput::Voice voice = output->play("music", 0.5f, true);
    ASSERT_TRUE(voice);
    EXPECT_TRUE(voice.chunk);
    output->setVolume(voice, 0.2f);
    output->stop(voice);
    // An unknown name gives an empty voice, which tests as false, and not an exception.
    EXPECT_FALSE(output->play("no such sound", 1, false));
}

} // namespace
} // namespace audio_test
