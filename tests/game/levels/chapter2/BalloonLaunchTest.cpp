// Level 183: ten balloons launched two seconds apart; the first red one must not be
// tapped, and every ordinary one that gets away costs a heart at the end.
#include "ChapterTwoStage.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/UserPaths.h"
#include "engine/data/SceneLoader.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/levels/chapter2/Logic183BallonSpawner.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace game {
namespace {

using testing::ChapterTwoStage;

// Order matters to the level: the last entry is the red ordinary balloon, which the script must
// hold back until the first red one has gone up.
const std::vector<std::string> kOrdinary = {"chapter2/levels/Balloon83_0", "chapter2/levels/Balloon83_1",
                                            "chapter2/levels/Balloon83_4"};  // the red ordinary one last

// Each Fair is a fresh run of the level on its own stage, so the cases of a loop share no hearts,
// counts or balloons. The script and the balloons belong to stage.world, and the pointers to them
// are only borrowed.
class Fair {
public:
    // `firstRedTime` replaces the level's own draw before the first launch.
    explicit Fair(int firstRedTime) {
        // The template directory is static state, not part of the stage, so it is set before the
        // script exists and cleared again in the destructor for the tests that follow.
        eng::SceneLoader::setTemplateDir(eng::UserPaths::contentDir() / "templates");
        eng::Random::shared().seed(11);
        script = stage.world.createObject("Level")->addComponent<Logic183BallonSpawner>();
        script->Ballon = kOrdinary;
        script->RedBallon = "chapter2/levels/FirstRed83";
        // The frame has to come before the assignment below: the script makes its own draw in it,
        // and a value set earlier would be overwritten.
        stage.frames(1);
        script->firstRedTime = firstRedTime;
    }
    ~Fair() { eng::SceneLoader::setTemplateDir({}); }

    // Balloons are recognised by their Rigidbody2D, since nothing the stage builds is given one.
    std::vector<eng::GameObject*> launched() {
        std::vector<eng::GameObject*> found;
        for (auto* body : stage.world.findObjectsOfType<eng::Rigidbody2D>(true)) found.push_back(&body->gameObject());
        return found;
    }
    // Runs until the script has made `launches` launches; the balloon of the last one.
    eng::GameObject* untilLaunch(int launches) {
        // Stepping one frame at a time stops in the very frame of the launch, so callers can read
        // the balloon's starting place and speed. The cap is 3600 frames, a minute of play, so a
        // launch that never comes ends in a null result instead of an endless loop.
        for (int i = 0; i < 60 * 60 && script->count < launches; ++i) stage.frames(1);
        // The one that was not there before (balloons gone since are forgotten).
        eng::GameObject* newest = nullptr;
        std::vector<eng::GameObject*> now = launched();
        for (eng::GameObject* b : now)
            if (std::find(seen_.begin(), seen_.end(), b) == seen_.end()) newest = b;
        // The list is replaced, not added to: the address of a destroyed balloon may be given to a
        // later one, and an old entry would then hide it.
        seen_ = now;
        return newest;
    }
    // Plays the whole level, popping one second after its launch each ordinary balloon
    // but the ones listed, and tapping the red one if asked.
    void play(const std::vector<int>& letGo, bool tapRed) {
        // Launches are counted from 1, as in letGo. A tap one second after a launch falls halfway
        // to the next one, so the newest balloon is still the one meant.
        for (int k = 1; k <= Logic183BallonSpawner::kLaunches; ++k) {
            eng::GameObject* newest = untilLaunch(k);
            ASSERT_NE(newest, nullptr) << k;
            stage.seconds(1);
            bool red = newest->tag() == "FirstRed";
            bool spared = std::find(letGo.begin(), letGo.end(), k) != letGo.end();
            // The red balloon looks only at tapRed and an ordinary one only at letGo, so listing
            // the red launch's number in letGo would change nothing.
            if (red ? tapRed : !spared) stage.tapOn(*newest);
        }
    }

    ChapterTwoStage stage;
    Logic183BallonSpawner* script = nullptr;

private:
    std::vector<eng::GameObject*> seen_;
};

TEST(BalloonLaunch, TheFirstRedBalloonIsTheLaunchDrawnAndTheRedOrdinaryOneWaitsForIt) {
    for (int firstRed = 1; firstRed <= 4; ++firstRed) {
        SCOPED_TRACE(firstRed);
        Fair f(firstRed);
        std::vector<std::string> kinds;
        for (int k = 1; k <= Logic183BallonSpawner::kLaunches; ++k) {
            eng::GameObject* newest = f.untilLaunch(k);
            ASSERT_NE(newest, nullptr);
            kinds.push_back(newest->tag());
        }
        for (int k = 1; k <= Logic183BallonSpawner::kLaunches; ++k)
            EXPECT_EQ(kinds[k - 1], k == firstRed ? "FirstRed" : "Ballon") << k;
        EXPECT_TRUE(f.script->firstRed);
    }
}

TEST(BalloonLaunch, TenLaunchesTwoSecondsApartRisingFromBelowTowardsTheMiddle) {
    Fair f(3);
    for (int k = 1; k <= Logic183BallonSpawner::kLaunches; ++k) {
        const double before = eng::Time::time();
        eng::GameObject* b = f.untilLaunch(k);
        ASSERT_NE(b, nullptr);
        // The wait before the first launch is not an interval between two, so it is not measured.
        // The tolerance of 0.05 s is three frames.
        if (k > 1) {
            EXPECT_NEAR(eng::Time::time() - before, Logic183BallonSpawner::kInterval, 0.05) << k;
        }
        eng::Vec3 at = b->transform().position();
        eng::Vec2 v = b->getComponent<eng::Rigidbody2D>()->velocity();
        EXPECT_LT(at.y, -9.5f) << "below the picture";
        EXPECT_LE(std::abs(at.x), Logic183BallonSpawner::kSpread + 0.1f);
        EXPECT_NEAR(v.y, Logic183BallonSpawner::kRise, 0.01f);
        // The sideways speed would bring a balloon to x = 0 in three seconds: one launched at x =
        // 1.5 must drift at -0.5 units a second.
        EXPECT_NEAR(v.x, -at.x / 3, 0.05f) << "drifting towards the middle";
    }
    // Five seconds is more than two intervals, long enough for an extra launch to show up.
    f.stage.seconds(5);
    EXPECT_EQ(f.script->count, Logic183BallonSpawner::kLaunches) << "no eleventh";
}

// Health starts at 5 and the red balloon is always launch 2. Tapping it and letting launch 9 go
// gives 5 - 1 - 1 = 3. The last case lets all nine ordinary ones go, and health must stop at 0 and
// not fall to -4.
TEST(BalloonLaunch, EveryOrdinaryBalloonLetGoCostsAHeartAtTheEndAndTheFirstRedOneAtOnce) {
    struct Case {
        const char* what;
        std::vector<int> letGo;
        bool tapRed;
        int health;
    } const cases[] = {
        {"all nine popped", {}, false, 5},
        {"two let go", {3, 7}, false, 3},
        {"the red one tapped", {}, true, 4},
        {"the red one tapped and one let go", {9}, true, 3},
        {"none popped", {1, 3, 4, 5, 6, 7, 8, 9, 10}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fair f(2);
        f.play(c.letGo, c.tapRed);
        EXPECT_FALSE(f.stage.congratulated());
        f.stage.seconds(Logic183BallonSpawner::kEndDelay + 0.1f);
        EXPECT_EQ(f.stage.health->Health, c.health);
        EXPECT_TRUE(f.stage.congratulated());
        EXPECT_TRUE(f.stage.overlay());
        EXPECT_FALSE(f.stage.nextOpen()) << "the player leaves by retry or menu";
        f.stage.seconds(3);
        EXPECT_EQ(f.stage.health->Health, c.health) << "the end counts once";
    }
}

TEST(BalloonLaunch, ABurstingBalloonTappedAgainIsCountedOnceAndTheRedOneStops) {
    Fair f(2);
    eng::GameObject* first = f.untilLaunch(1);
    f.stage.seconds(1);
    f.stage.tapOn(*first);
    // tapOn reads the position again, so the balloon must still exist while it bursts. This second
    // tap starts two frames after the first.
    f.stage.tapOn(*first);
    EXPECT_EQ(f.script->counter, 1);
    EXPECT_EQ(first->transform().childCount(), 2) << "its string goes at once";
    eng::GameObject* red = f.untilLaunch(2);
    f.stage.seconds(1);
    ASSERT_EQ(red->tag(), "FirstRed");
    f.stage.tapOn(*red);
    EXPECT_EQ(f.stage.health->Health, 4);
    eng::Vec3 at = red->transform().position();
    f.stage.seconds(1);
    EXPECT_NEAR(red->transform().position().y, at.y, 0.01f) << "tapped, it stops";
}

} // namespace
} // namespace game
