// Level 158: nine waves of apples; a tap takes one that falls and costs a heart on one
// that rises, and the level is won seven seconds after the eighth wave.
#include "ChapterTwoStage.h"

#include "engine/core/Random.h"
#include "engine/core/UserPaths.h"
#include "engine/data/SceneLoader.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/levels/chapter2/Logic158.h"

#include <vector>

namespace game {
namespace {

using testing::ChapterTwoStage;

// The shipped apples: "Apple" falls on layer 8, "AppleReverse" rises on layer 9.
class Orchard {
public:
    // The template folder and the random generator are shared by the whole process. Both are set
    // before the script exists, so it finds its apples and draws the same waves for the same seed.
    // The two paths name the templates; the objects made from them are called "Apple" and
    // "AppleReverse", the names made() looks for.
    explicit Orchard(std::uint32_t seed) {
        eng::SceneLoader::setTemplateDir(eng::UserPaths::contentDir() / "templates");
        eng::Random::shared().seed(seed);
        script = stage.world.createObject("Level")->addComponent<Logic158>();
        script->Apple = "chapter2/levels/Apple58";
        script->AppleReverse = "chapter2/levels/AppleReverse58";
    }
    // Resets the shared template folder so that it doesn't carry over into later tests.
    ~Orchard() { eng::SceneLoader::setTemplateDir({}); }

    // Searches the world anew on each call, so a list taken earlier lacks the apples of later
    // waves.
    std::vector<eng::GameObject*> made(const char* name) {
        std::vector<eng::GameObject*> found;
        for (auto* body : stage.world.findObjectsOfType<eng::Rigidbody2D>(true))
            if (body->gameObject().name() == name) found.push_back(&body->gameObject());
        return found;
    }
    // Runs frames until the script has launched `waves` waves; the seconds that took.
    float untilWave(int waves) {
        // The cap of 3600 frames ends the loop if a wave never comes; the long time returned then
        // breaks the callers' upper bounds. If the wave is already out, the result is 0.
        int frames = 0;
        while (script->counter < waves && frames < 60 * 60) {
            stage.frames(1);
            ++frames;
        }
        return frames * ChapterTwoStage::kFrame;
    }

    ChapterTwoStage stage;
    Logic158* script = nullptr;
};

TEST(Waves, NineWavesEachWithAFallingAppleAndSometimesARisingOne) {
    for (std::uint32_t seed : {1u, 7u, 42u, 2024u}) {
        SCOPED_TRACE(seed);
        Orchard o(seed);
        float first = o.untilWave(1);
        // The first wave comes after 2 to 4 s and each later one 1 to 2 s after the last. The
        // extra 0.05 s allows for time being counted in whole frames.
        EXPECT_GE(first, 2.f);
        EXPECT_LE(first, 4.05f);
        for (int wave = 2; wave <= Logic158::kWaves; ++wave) {
            float gap = o.untilWave(wave);
            EXPECT_GE(gap, 1.f) << wave;
            EXPECT_LE(gap, 2.05f) << wave;
        }
        // Longer than the widest gap of 2 s, so a tenth wave would have come by now.
        o.stage.seconds(5);
        EXPECT_EQ(o.script->counter, Logic158::kWaves) << "no tenth wave";
        EXPECT_EQ(o.made("Apple").size(), 9u);
        EXPECT_LE(o.made("AppleReverse").size(), 9u);
        for (auto* a : o.made("Apple")) EXPECT_LT(a->transform().position().y, 0) << "apples fall";
        for (auto* a : o.made("AppleReverse")) EXPECT_GT(a->transform().position().y, 0) << "these rise";
    }
}

TEST(Waves, TheLevelIsWonSevenSecondsAfterTheEighthWaveWithoutATap) {
    Orchard o(3);
    o.untilWave(8);
    // The ninth wave comes within this wait and must not start the seven seconds again.
    o.stage.seconds(Logic158::kWinDelay - 0.1f);
    EXPECT_FALSE(o.stage.congratulated());
    o.stage.seconds(0.2f);
    EXPECT_TRUE(o.stage.congratulated());
    EXPECT_EQ(o.stage.health->Health, 5);
}

TEST(Waves, ATapTakesAFallingAppleAndARisingOneStopsAndCostsAHeartButTheLevelGoesOn) {
    for (std::uint32_t seed : {1u, 7u, 42u}) {
        SCOPED_TRACE(seed);
        Orchard o(seed);
        // Goes on wave by wave until a rising apple turns up, stopping at the seventh so that the
        // eighth, which starts the countdown to the win, is still to come.
        int wave = 1;
        while (o.made("AppleReverse").empty() && wave <= 7) o.untilWave(wave++);
        // Ends the test here, since back() on an empty list is undefined.
        ASSERT_FALSE(o.made("AppleReverse").empty());
        o.stage.frames(40);  // on screen
        eng::GameObject* falling = o.made("Apple").back();
        o.stage.tapOn(*falling);
        EXPECT_FALSE(falling->activeSelf());
        EXPECT_EQ(o.script->count, 1);
        eng::GameObject* rising = o.made("AppleReverse").back();
        o.stage.tapOn(*rising);
        EXPECT_EQ(o.stage.health->Health, 4);
        EXPECT_TRUE(o.stage.overlay());
        eng::Vec3 stopped = rising->transform().position();
        o.stage.seconds(1);
        EXPECT_NEAR(rising->transform().position().y, stopped.y, 0.01f) << "it stops where it is";
        EXPECT_TRUE(rising->activeSelf());
        o.untilWave(8);
        o.stage.seconds(Logic158::kWinDelay + 0.1f);
        EXPECT_TRUE(o.stage.congratulated()) << "the level can still be won";
    }
}

TEST(Waves, TheNinthAppleTakenWinsSevenSecondsLater) {
    Orchard o(5);
    o.untilWave(2);
    // Set directly because each wave brings one falling apple: nine real taps would need the ninth
    // wave, and by then the eighth would have started its own countdown.
    o.script->count = Logic158::kWaves;
    o.stage.seconds(Logic158::kWinDelay - 0.1f);
    // Shows that the win comes from the count and not from the eighth wave. It depends on the
    // seed: with gaps near one second, six more waves would fit into 6.9 s and reach eight.
    EXPECT_LT(o.script->counter, 8) << "before the eighth wave";
    EXPECT_FALSE(o.stage.congratulated());
    o.stage.seconds(0.2f);
    EXPECT_TRUE(o.stage.congratulated());
}

} // namespace
} // namespace game
