// The rest rule of the frame loop, headless: a frame that changes nothing is not
// presented and lets the window loop rest until the next due work; a tween, a routine,
// a delayed call, a countdown's tick or input wakes it and is drawn.
#include "HeadlessLaunch.h"

#include "engine/anim/TweenAnimation.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Reflect.h"
#include "engine/core/Routine.h"
#include "engine/input/InputDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace rest_rule_test {
namespace {

namespace fs = std::filesystem;
using eng::Application;

// Shows whole seconds left on its text, the way a level's countdown does.
class RestCountdown : public eng::Behaviour {
public:
    float left = 10;
    // The text is assigned on each frame but differs only when a whole second passes: 9.98 and
    // 9.02 both show 10. The rest rule must therefore compare content, not count assignments.
    void Update() override {
        left -= eng::Time::delta();
        if (auto* t = gameObject().getComponent<eng::Text>()) t->text = std::to_string(int(std::ceil(left)));
    }
};

// Turns its image red when called.
class RestPainter : public eng::Behaviour {
public:
    void Paint() { gameObject().getComponent<eng::Image>()->color = eng::Color{1, 0, 0, 1}; }
};

ENGINE_REGISTER(RestCountdown, eng::Behaviour) {}
// Registering the name is what lets Invoke("Paint") find the method.
ENGINE_REGISTER(RestPainter, eng::Behaviour) { type.op("Paint", &RestPainter::Paint); }

eng::Routine paintAfter(float seconds, RestPainter* painter) {
    co_await eng::WaitSeconds{seconds};
    painter->Paint();
}

// A headless application with an overlay canvas holding a 300 x 300 white square
// (Square, with a painter and a button) and a label.
class RestRule : public ::testing::Test {
protected:
    // Ends with settle(), so each test starts from a scene already at rest and its present counts
    // hold only its own changes. A fatal failure here keeps the test body from running.
    void SetUp() override {
        eng::LaunchOptions options = eng::test::headlessInFreshProfile("rest-rule");
        profile_ = options.profile;
        ASSERT_TRUE(app_.setUp(options));
        eng::World& world = app_.world();
        eng::GameObject* canvas = world.createObject("Canvas", nullptr, true);
        canvas->addComponent<eng::Canvas>();
        square_ = world.createObject("Square", &canvas->transform());
        // The unchecked cast relies on objects under the canvas carrying a RectTransform.
        static_cast<eng::RectTransform&>(square_->transform()).sizeDelta = {300, 300};
        image_ = square_->addComponent<eng::Image>();
        painter_ = square_->addComponent<RestPainter>();
        label_ = world.createObject("Label", &canvas->transform());
        auto& labelRect = static_cast<eng::RectTransform&>(label_->transform());
        labelRect.anchoredPosition = {0, 500};
        labelRect.sizeDelta = {400, 120};
        label_->addComponent<eng::Text>()->fontSize = 60;
        auto* render = app_.system<eng::RenderSystem>();
        ASSERT_NE(render, nullptr);
        renderer_ = &render->renderer();
        settle();
    }
    // The world is emptied first, which leaves the raw pointers below dangling, so nothing may use
    // them afterwards. The error_code overload keeps a failed folder removal from throwing.
    void TearDown() override {
        app_.world().clear();
        std::error_code ignored;
        fs::remove_all(profile_, ignored);
    }

    // Frames until one shows no change (at most a few).
    void settle() {
        // The unchanged frame that ends the loop has also run, so time has moved on by that frame
        // too.
        for (int i = 0; i < 5; ++i) {
            app_.frame();
            if (!app_.lastFrameChanged()) return;
        }
        FAIL() << "the scene never came to rest";
    }
    long long presents() const { return renderer_->presentCount(); }
    // Presents over `frames` frames.
    long long presentsOver(int frames) {
        // Works on the difference because the counter already includes the frames presented during
        // set-up.
        long long before = presents();
        app_.runFrames(frames);
        return presents() - before;
    }

    Application app_{{"rest-rule-test", "Rest rule", {}}};
    fs::path profile_;
    eng::Renderer* renderer_ = nullptr;
    eng::GameObject* square_ = nullptr;
    eng::GameObject* label_ = nullptr;
    eng::Image* image_ = nullptr;
    RestPainter* painter_ = nullptr;
};

TEST_F(RestRule, AnUnchangedFrameIsNotPresentedAndTheLoopRestsAFullStillTick) {
    EXPECT_EQ(presentsOver(30), 0);
    EXPECT_FALSE(app_.lastFrameChanged());
    EXPECT_DOUBLE_EQ(app_.secondsToRest(), Application::kStillTickSeconds);

    image_->color = eng::Color{0, 0, 1, 1};
    // One change costs exactly one present: the frame after it is the same again, so the next ten
    // add none.
    EXPECT_EQ(presentsOver(1), 1);
    EXPECT_DOUBLE_EQ(app_.secondsToRest(), 0) << "a frame that changed is followed by the next at once";
    EXPECT_EQ(presentsOver(10), 0);
}

TEST_F(RestRule, APlayingTweenKeepsTheLoopAwakeAndEveryStepIsDrawn) {
    // Half a second is 30 frames at 60 a second. The first frame and the 20 counted ones fall
    // inside the fade, and 15 more carry it past the end.
    eng::Tweens::to<float>([this] { return image_->color.a; }, [this](float a) { image_->color.a = a; }, 0.2f, 0.5f);
    app_.frame();
    EXPECT_DOUBLE_EQ(app_.secondsToRest(), 0);
    EXPECT_EQ(presentsOver(20), 20) << "a fade changes every frame";
    app_.runFrames(15);  // the half second is over
    settle();
    EXPECT_NEAR(image_->color.a, 0.2f, 1e-4f);
    EXPECT_DOUBLE_EQ(app_.secondsToRest(), Application::kStillTickSeconds);
}

TEST_F(RestRule, ADueRoutineOrDelayedCallShortensTheRestAndIsDrawnWhenItComes) {
    struct Case {
        const char* what;
        bool routine;
    };
    for (Case c : {Case{"routine", true}, Case{"delayed call", false}}) {
        SCOPED_TRACE(c.what);
        // The case before left the square red. Going back to white is a change of its own, so it
        // must be drawn and settled before counting starts.
        image_->color = eng::Color::white();
        settle();
        if (c.routine) painter_->StartRoutine(paintAfter(0.06f, painter_));
        else painter_->Invoke("Paint", 0.06f);
        app_.frame();
        EXPECT_FALSE(app_.lastFrameChanged());
        // The frame just run used 1/60 of the 0.06 seconds, which leaves about 0.043.
        EXPECT_NEAR(app_.secondsToRest(), 0.06 - 1.0 / 60, 1e-4) << "it rests until the call is due, not a whole tick";
        // Three frames make 0.05 seconds, still short of 0.06, so the square stays white. The
        // fourth reaches 0.067 and paints it.
        app_.runFrames(2);
        EXPECT_EQ(image_->color, eng::Color::white());
        EXPECT_EQ(presentsOver(1), 1) << "the frame it comes in is presented";
        EXPECT_EQ(image_->color, (eng::Color{1, 0, 0, 1}));
    }
}

TEST_F(RestRule, ACountdownIsPresentedOnceASecond) {
    label_->addComponent<RestCountdown>();
    settle();
    // Settling has used a few frames, so 60 more take the time left just below 9 and the text goes
    // from 10 to 9 once. The next 120 give 8 and 7.
    EXPECT_EQ(presentsOver(60), 1);
    EXPECT_EQ(presentsOver(120), 2);
    EXPECT_EQ(label_->getComponent<eng::Text>()->text, "7");
}

TEST_F(RestRule, InputWakesTheLoopAndIsDrawn) {
    square_->addComponent<eng::Button>();
    // Draws whatever adding the button changed, so that the press alone accounts for the next
    // present.
    settle();
    eng::InputDevice& device = eng::InputDevice::simulated();
    device.press({540, 960});
    EXPECT_EQ(presentsOver(1), 1) << "the pressed button shows its pressed tint";
    device.release();
    EXPECT_EQ(presentsOver(1), 1) << "and its normal tint again";
    settle();
    EXPECT_DOUBLE_EQ(app_.secondsToRest(), Application::kStillTickSeconds);
}

TEST_F(RestRule, WorkPostedFromAnotherThreadEndsTheRest) {
    int wakes = 0;
    eng::MainThreadQueue::instance().setWakeHook([&] { ++wakes; });
    eng::MainThreadQueue::instance().post([] {});
    // The hook holds a reference to the local wakes, so it has to be removed before the test
    // returns.
    eng::MainThreadQueue::instance().setWakeHook(nullptr);
    EXPECT_EQ(wakes, 1);
    // The frame also drains the queue, which is what the check for empty below relies on.
    app_.frame();
    EXPECT_TRUE(eng::MainThreadQueue::instance().empty());
}

TEST_F(RestRule, DecorativeTweensHoldStillWhileDecorationsRest) {
    auto* pulse = square_->addComponent<eng::TweenAnimation>();
    pulse->kind = eng::TweenKind::Scale;
    pulse->to = eng::TweenValue::of(1.5f);
    // The pulse must not run out during the test, or a finished tween could pass for a resting
    // one.
    pulse->loops = -1;
    pulse->decorative = true;
    app_.runFrames(5);
    EXPECT_DOUBLE_EQ(app_.secondsToRest(), 0);

    app_.world().setDecorationsResting(true);
    app_.frame();
    // Read after one frame at rest, so the 30 frames that follow are compared with a scale that
    // should already be frozen.
    eng::Vec3 held = square_->transform().localScale();
    EXPECT_EQ(presentsOver(30), 0);
    EXPECT_EQ(square_->transform().localScale(), held);
    EXPECT_DOUBLE_EQ(app_.secondsToRest(), Application::kStillTickSeconds);

    app_.world().setDecorationsResting(false);
    EXPECT_EQ(presentsOver(5), 5);
    // The same tween moves on once decorations wake; resting pauses it and does not end it.
    EXPECT_NE(square_->transform().localScale(), held);
}

} // namespace
} // namespace rest_rule_test
