/*
 * Switches music, sound effects and vibration off and on and checks that audio sources and the
 * device obey, and that the audio choices reach the preferences. The tests build sources in a
 * chapter-one scene, change a setting and ask each source what of it can be heard. The settings
 * are static and outlast a test's scene, so the fixture has to put them back when each test ends.
 */
#include "game/flow/PlayerSettings.h"

#include "engine/audio/AudioSource.h"
#include "engine/device/Device.h"
#include "tests/game/core/ChapterOneScene.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// The player's settings as the game obeys them; every test leaves them all on.
class PlayerSettingsTest : public ::testing::Test {
protected:
    ~PlayerSettingsTest() override {
        // The destructor body runs before its members are destroyed, so the scene still exists
        // while the settings are restored.
        PlayerSettings::setSoundEffects(true);
        PlayerSettings::setMusic(true);
        PlayerSettings::setVibration(true);
    }
    eng::AudioSource& source(const char* name, bool looped) {
        auto* s = scene.world.createObject(name)->addComponent<eng::AudioSource>();
        s->setClip(eng::AudioClip(looped ? "music" : "click"));
        s->setLoop(looped);
        return *s;
    }
    ChapterOneScene scene;
};

TEST_F(PlayerSettingsTest, MusicAndSoundEffectsAreSilencedApart) {
    eng::AudioSource& music = source("Music", true);
    eng::AudioSource& clicks = source("Clicks", false);
    ASSERT_TRUE(music.clipHeard());
    ASSERT_TRUE(clicks.clipHeard());

    PlayerSettings::setMusic(false);
    EXPECT_FALSE(music.clipHeard());
    EXPECT_TRUE(clicks.clipHeard());
    // One-shots follow the sound effects setting even on a source whose own clip counts as music.
    EXPECT_TRUE(music.oneShotsHeard()) << "a click played on the music's object is an effect";
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(eng::Preferences::getInt("MusicOn", -1), 0);

    PlayerSettings::setSoundEffects(false);
    EXPECT_FALSE(clicks.clipHeard());
    EXPECT_FALSE(clicks.oneShotsHeard());
    PlayerSettings::setMusic(true);
    EXPECT_TRUE(music.clipHeard());
    EXPECT_EQ(eng::Preferences::getInt("SoundEffectsOn", -1), 0);
}

TEST_F(PlayerSettingsTest, VibrationOffMeansALostTryDoesNotVibrate) {
    scene.start(0);
    PlayerSettings::setVibration(false);
    const int before = eng::Device::vibrationCount();
    scene.playedLevel().LoseTry();
    EXPECT_EQ(eng::Device::vibrationCount(), before);
    // The same call with the setting back on must count exactly one vibration, which shows that
    // the setting was what held the first one back.
    PlayerSettings::setVibration(true);
    scene.playedLevel().LoseTry();
    EXPECT_EQ(eng::Device::vibrationCount(), before + 1);
}

TEST_F(PlayerSettingsTest, TheStoredSettingsAreAppliedAtTheStartOfARun) {
    eng::AudioSource& music = source("Music", true);
    // Writing the preferences directly goes round the setters, so only apply() can carry the
    // values over. SoundEffectsOn is left unwritten to check the default.
    eng::Preferences::setInt("MusicOn", 0);
    eng::Preferences::setInt("VibrationOn", 0);
    PlayerSettings::apply();
    EXPECT_FALSE(music.clipHeard());
    EXPECT_FALSE(eng::Device::vibrationEnabled());
    EXPECT_FALSE(eng::AudioSource::effectsMuted()) << "absent means on";
}

} // namespace
} // namespace game::testing
