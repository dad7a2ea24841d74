#include "DragLevelStage.h"

#include "game/levels/chapter2/Logic116.h"

#include <cmath>

namespace game {
namespace {

using testing::DragLevelStage;

constexpr eng::Vec2 kSocket{2, -1};
constexpr eng::Vec2 kTvBack{0, -1};

class Level116 : public ::testing::Test {
protected:
    void SetUp() override {
        plug = stage.thing("Plug", kSocket, 0.4f);
        remote = stage.thing("Remote", {-1.5f, -2}, 0.5f);
        tvBack = stage.thing("TvBack", kTvBack, 0);
        cable = stage.thing("Cable", {5, 5}, 0);
        noise = stage.thing("Noise", {0, 0}, 0);
        dark = stage.thing("Dark", {0, 0}, 0);
        flat = stage.thing("Flat", {-1.5f, -1.5f}, 0);
        logic = stage.script<Logic116>([&](Logic116& l) {
            l.Plug = plug;
            l.Cable = cable;
            l.TvBack = tvBack;
            l.Noise = noise;
            l.Dark = dark;
            l.Flat = flat;
        });
    }
    bool tvOn() const { return noise->activeSelf() && !dark->activeSelf(); }

    DragLevelStage stage;
    eng::GameObject *plug, *remote, *tvBack, *cable, *noise, *dark, *flat;
    Logic116* logic = nullptr;
};

TEST_F(Level116, TheTvBlaresAndTheCableRunsFromItsBackToThePlug) {
    EXPECT_TRUE(tvOn());
    EXPECT_FALSE(flat->activeSelf());
    EXPECT_NEAR(DragLevelStage::at(*cable).x, 1, 1e-4f) << "half way";
    EXPECT_NEAR(cable->transform().localScale().x, 2, 1e-4f) << "as long as the span";
    stage.press(kSocket);
    stage.moveTo({1, 1});
    EXPECT_NEAR(cable->transform().localScale().x, std::hypot(1.f, 2.f), 1e-3f) << "it follows the plug";
    EXPECT_NEAR(cable->transform().eulerAngles().z, 63.43f, 0.05f) << "and points at it";
}

TEST(Level116Pull, ThePlugLetGoNearTheSocketGoesBackInAndFarOutSwitchesTheTvOff) {
    struct Case {
        eng::Vec2 to;
        bool off;
    };
    const Case cases[] = {{{2.3f, -1.3f}, false}, {{1.6f, -1}, false}, {{2, -0.3f}, true}, {{0.5f, -3}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to.x);
        DragLevelStage stage;
        eng::GameObject* plug = stage.thing("Plug", kSocket, 0.4f);
        eng::GameObject* noise = stage.thing("Noise", {0, 0}, 0);
        eng::GameObject* dark = stage.thing("Dark", {0, 0}, 0);
        stage.script<Logic116>([&](Logic116& l) {
            l.Plug = plug;
            l.Noise = noise;
            l.Dark = dark;
        });
        stage.dragSmoothly(kSocket, c.to);
        EXPECT_EQ(dark->activeSelf(), c.off);
        EXPECT_EQ(noise->activeSelf(), !c.off);
        const eng::Vec2 left = c.off ? c.to : kSocket;
        EXPECT_NEAR(DragLevelStage::at(*plug).x, left.x, 1e-4f);
        EXPECT_NEAR(DragLevelStage::at(*plug).y, left.y, 1e-4f);
        stage.seconds(1.1f);
        EXPECT_EQ(stage.congratulated(), c.off);
    }
}

TEST_F(Level116, TheTvGoesDarkAtOnceAndTheLevelIsWonASecondLater) {
    stage.press(kSocket);
    stage.moveTo({2, 0});
    EXPECT_FALSE(tvOn()) << "still held, already out";
    stage.release();
    EXPECT_TRUE(stage.winsAfter(1));
    stage.dragSmoothly({2, 0}, kSocket);
    stage.seconds(2);
    EXPECT_FALSE(tvOn()) << "pushed back in, it stays off";
}

TEST_F(Level116, TheRemoteOnlyShowsItsFlatBatteryForAMoment) {
    stage.press({-1.5f, -2});
    stage.release();
    EXPECT_TRUE(flat->activeSelf());
    EXPECT_TRUE(tvOn());
    EXPECT_NEAR(DragLevelStage::at(*remote).x, -1.5f, 1e-4f) << "it cannot be dragged";
    stage.seconds(Logic116::kFlatShown + 0.1f);
    EXPECT_FALSE(flat->activeSelf());
    stage.seconds(3);
    EXPECT_FALSE(stage.congratulated());
}

} // namespace
} // namespace game
