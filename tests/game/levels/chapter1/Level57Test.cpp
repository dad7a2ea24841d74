/*
 * Feeds device orientations into the shared input frame and checks that only landscape left shows
 * the win image and, two seconds later, wins. Orientations are published one after the other with
 * a second of play between them, so the level sees each as a held position.
 */
#include "game/levels/chapter1/Level57.h"

#include "engine/input/Input.h"
#include "tests/game/levels/chapter1/ChapterOneLevel.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

using eng::DeviceOrientation;

struct TurnCase {
    const char* name;
    std::vector<DeviceOrientation> held;  // one after the other, a second each
    bool won;
};

// The last row turns the phone back before the two seconds are over and still wins: the turn has
// to be noticed once, not kept up.
const TurnCase kTurnCases[] = {
    {"LandscapeLeft", {DeviceOrientation::LandscapeLeft}, true},
    {"LandscapeRight", {DeviceOrientation::LandscapeRight}, false},
    {"UpsideDown", {DeviceOrientation::PortraitUpsideDown}, false},
    {"FlatFaceUpAndDown", {DeviceOrientation::FaceUp, DeviceOrientation::FaceDown}, false},
    {"RightThenLeft", {DeviceOrientation::LandscapeRight, DeviceOrientation::LandscapeLeft}, true},
    {"LeftAndStraightBack", {DeviceOrientation::LandscapeLeft, DeviceOrientation::Portrait}, true},
};

class TurnThePhone : public ChapterOneLevel<Level57>, public ::testing::WithParamInterface<TurnCase> {
protected:
    TurnThePhone() {
        winImage = part("WinImage");
        winImage->setActive(false);
        level->winImage = winImage;
    }
    // The input frame is static and outlives the fixture; without the reset the last orientation
    // would carry over into the next test.
    ~TurnThePhone() override { eng::Input::reset(); }
    void hold(DeviceOrientation orientation) {
        // Starts from the current frame so that only the orientation changes and other input stays
        // as it was.
        eng::Input::Frame f = eng::Input::frame();
        f.deviceOrientation = orientation;
        eng::Input::publish(f);
    }
    eng::GameObject* winImage = nullptr;
};

TEST_P(TurnThePhone, WinsTwoSecondsAfterLandscapeLeftOnly) {
    const TurnCase& c = GetParam();
    start();
    for (DeviceOrientation o : c.held) {
        hold(o);
        scene.seconds(1);
    }
    EXPECT_EQ(winImage->activeSelf(), c.won);
    EXPECT_FALSE(won()) << "not before two seconds have passed";
    // When landscape left is the last one held, this brings the time since the turn to 2.1 s.
    scene.seconds(1.1f);
    EXPECT_EQ(won(), c.won);
    EXPECT_FALSE(failed());
}

INSTANTIATE_TEST_SUITE_P(Level57, TurnThePhone, ::testing::ValuesIn(kTurnCases),
                         [](const ::testing::TestParamInfo<TurnCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace game::testing
