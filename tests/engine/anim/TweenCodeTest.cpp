/*
 * Checks the easing curves as plain functions, then tweens made in code that read and write a
 * local variable through lambdas. Such a tween is driven by the stage's frames, sixty to a second,
 * and once spent its handle can no longer start it.
 */
#include "AnimTestSupport.h"

#include "engine/anim/Ease.h"
#include "engine/anim/Tweens.h"

#include <gtest/gtest.h>

namespace animtest {
namespace {

using eng::Ease;

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Goes through the enum's own name list, so an ease added there is tested without a change
    // here.
    for (auto& [name, ease] : eng::EnumNames<Ease>::list()) {
        EXPECT_FLOAT_EQ(eng::easeValue(ease, 0), 0) << name;
        EXPECT_FLOAT_EQ(eng::easeValue(ease, 1), 1) << name;
    }
}

TEST(Ease, CurvesHaveTheirShape) {
    EXPECT_FLOAT_EQ(eng::easeValue(Ease::Linear, 0.3f), 0.3f);
    EXPECT_FLOAT_EQ(eng::easeValue(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(eng::easeValue(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_GT(eng::easeValue(Ease::OutBack, 0.6f), 1.f) << "overshoots";
    EXPECT_LT(eng::easeValue(Ease::InBack, 0.2f), 0.f) << "pulls back first";
}

TEST(CodeTween, RunsYoyoLoopsAndCallsOnCompleteOnce) {
    AnimStage s;
    eng::Vec2 value{0, 0};
    int completions = 0;
    auto handle = eng::Tweens::to<eng::Vec2>([&] { return value; }, [&](eng::Vec2 v) { value = v; }, {10, 20}, 0.5f)
                      .setEase(Ease::Linear)
                      .setLoops(2, eng::TweenLoopType::Yoyo)
                      .onComplete([&] { ++completions; });
    // Thirty frames finish the first loop only, so the handle is still live; the second loop leads
    // back to 0.
    s.frames(30);
    EXPECT_NEAR(value.x, 10, 1e-3);
    EXPECT_NEAR(value.y, 20, 1e-3);
    EXPECT_TRUE(handle.isLive());
    s.frames(30);
    EXPECT_NEAR(value.x, 0, 1e-3);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(handle.isLive());
    s.frames(30);
    handle.restart();  // spent: nothing happens
    s.frames(10);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(value.x, 0, 1e-3);
}

TEST(CodeTween, StartValueIsTakenAfterTheDelay) {
    AnimStage s;
    float value = 0;
    eng::Tweens::to<float>([&] { return value; }, [&](float v) { value = v; }, 10.f, 0.5f)
        .setEase(Ease::Linear)
        .setDelay(0.25f);
    s.frames(10);
    // Changed at frame 10 of a 15-frame delay, so the run starts from 4 and half of it gives 4 + 6
    // * 0.5 = 7.
    value = 4;
    s.frames(5 + 15);
    EXPECT_NEAR(value, 7, 1e-3);
}

} // namespace
} // namespace animtest
