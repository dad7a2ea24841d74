// The screen turns with the device when the level allows it: the frame, the canvases'
// layout and the touches all follow, and it turns back.
#include "../ui/UiTestSupport.h"

#include "engine/core/EngineSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenSize.h"
#include "engine/render/WindowEvents.h"
#include "engine/render/WindowRenderer.h"
#include "engine/ui/CanvasScaler.h"

#include <SDL.h>

namespace {

using eng::DeviceOrientation;
using eng::Vec2;

// The render system's turn at reading input: turn the screen, lay the canvases out.
class ScreenFollower : public eng::EngineSystem {
public:
    void readInput(eng::World& world) override { eng::RenderSystem::followScreen(world); }
};

class LandscapeScreenTest : public ui_test::UiFixture {
protected:
    LandscapeScreenTest() {
        world.removeSystem(&events);
        world.addSystem(&follower);
        world.addSystem(&events);
        auto* scaler = canvas->gameObject().addComponent<eng::CanvasScaler>();
        scaler->matchWidthOrHeight = 0.5f;
        eng::Input::setAutorotateToLandscapeLeft(true);
        eng::Input::setAutorotateToLandscapeRight(true);
        // Anchored to the right edge, 200 x 200, its centre 150 in from the edge.
        right = anchored("Right", {1, 0.5f}, {-150, 0});
        // Anchored to the top right corner, 200 x 200, touching both edges.
        corner = anchored("Corner", {1, 1}, {-100, -100});
        probe(right);
        probe(corner);
        frame();
    }
    ~LandscapeScreenTest() override {
        world.removeSystem(&follower);
        eng::ScreenSize::follow(eng::ScreenOrientation::Portrait);
    }

    eng::GameObject* anchored(const std::string& name, Vec2 anchor, Vec2 offset) {
        eng::GameObject* o = world.createObject(name, &canvas->transform(), true);
        auto& rect = static_cast<eng::RectTransform&>(o->transform());
        rect.anchorMin = rect.anchorMax = anchor;
        rect.anchoredPosition = offset;
        rect.sizeDelta = {200, 200};
        o->addComponent<eng::Image>();
        return o;
    }
    Vec2 centreOf(eng::GameObject* o) { return o->transform().position().xy(); }
    void turn(DeviceOrientation orientation) {
        device.turnTo(orientation);
        frame();
    }

    ScreenFollower follower;
    eng::GameObject* right = nullptr;
    eng::GameObject* corner = nullptr;
};

TEST_F(LandscapeScreenTest, CanvasAnchoredRightStaysAtTheRightEdgeOfEachScreen) {
    struct Case {
        DeviceOrientation device;
        Vec2 screen;
        Vec2 rightCentre;
        Vec2 cornerCentre;
    };
    const Case cases[] = {
        {DeviceOrientation::LandscapeLeft, {1920, 1080}, {1770, 540}, {1820, 980}},
        {DeviceOrientation::Portrait, {1080, 1920}, {930, 960}, {980, 1820}},
        {DeviceOrientation::LandscapeRight, {1920, 1080}, {1770, 540}, {1820, 980}},
        {DeviceOrientation::FaceUp, {1920, 1080}, {1770, 540}, {1820, 980}},  // lying flat keeps the screen
        {DeviceOrientation::PortraitUpsideDown, {1080, 1920}, {930, 960}, {980, 1820}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::deviceOrientationName(c.device));
        turn(c.device);
        EXPECT_EQ(eng::ScreenSize::current(), c.screen);
        EXPECT_EQ(eng::Camera::screenSize(), c.screen);
        EXPECT_NEAR(centreOf(right).x, c.rightCentre.x, 0.5f);
        EXPECT_NEAR(centreOf(right).y, c.rightCentre.y, 0.5f);
        EXPECT_NEAR(centreOf(corner).x, c.cornerCentre.x, 0.5f);
        EXPECT_NEAR(centreOf(corner).y, c.cornerCentre.y, 0.5f);
    }
}

TEST_F(LandscapeScreenTest, TouchAtTheTurnedScreensCornerHitsTheObjectThere) {
    tap({1060, 1900});  // upright, the top right corner
    EXPECT_EQ(log, (std::vector<std::string>{"Corner:down", "Corner:up", "Corner:click"}));
    turn(DeviceOrientation::LandscapeLeft);
    log.clear();
    tap({1900, 1900});  // beyond the turned screen: nothing
    tap({1900, 1060});  // the turned screen's top right corner
    tap({1860, 540});   // by the middle of its right edge
    EXPECT_EQ(log, (std::vector<std::string>{"Corner:down", "Corner:up", "Corner:click", "Right:down", "Right:up",
                                             "Right:click"}));
}

TEST_F(LandscapeScreenTest, ScreenTurnsOnlyWhereTheLevelAllowsIt) {
    eng::Input::setAutorotateToLandscapeRight(false);
    turn(DeviceOrientation::LandscapeRight);
    EXPECT_FALSE(eng::ScreenSize::landscape());
    turn(DeviceOrientation::LandscapeLeft);
    EXPECT_TRUE(eng::ScreenSize::landscape());
    eng::Input::setAutorotateToLandscapeLeft(false);  // the next level forbids it: back upright
    frame();
    EXPECT_FALSE(eng::ScreenSize::landscape());
}

// The frame itself turns: drawn 1920 x 1080, the canvas right-anchored image at the right.
TEST_F(LandscapeScreenTest, HeadlessFrameTurnsAndTurnsBack) {
    eng::HeadlessRenderer renderer;
    ASSERT_TRUE(renderer.ok());
    right->getComponent<eng::Image>()->color = {1, 0, 0, 1};
    corner->getComponent<eng::Image>()->color = {0, 0, 1, 1};
    auto pixel = [&](int x, int y) {
        SDL_Surface* s = renderer.frame();
        auto* row = static_cast<const std::uint8_t*>(s->pixels) + (s->h - 1 - y) * s->pitch;
        std::uint8_t r, g, b;
        SDL_GetRGB(reinterpret_cast<const std::uint32_t*>(row)[x], s->format, &r, &g, &b);
        return std::array<int, 3>{r, g, b};
    };
    const std::array<int, 3> red{255, 0, 0}, blue{0, 0, 255};
    struct Case {
        DeviceOrientation device;
        int width, height;
    };
    for (Case c : {Case{DeviceOrientation::LandscapeLeft, 1920, 1080}, Case{DeviceOrientation::Portrait, 1080, 1920},
                   Case{DeviceOrientation::LandscapeRight, 1920, 1080}}) {
        SCOPED_TRACE(eng::deviceOrientationName(c.device));
        turn(c.device);
        eng::RenderSystem::drawWorld(renderer, world);
        ASSERT_EQ(renderer.frame()->w, c.width);
        ASSERT_EQ(renderer.frame()->h, c.height);
        EXPECT_EQ(pixel(c.width - 150, c.height / 2), red);
        EXPECT_EQ(pixel(c.width - 5, c.height - 5), blue);
        EXPECT_EQ(renderer.pixelsRedrawnLastFrame(), (long long)c.width * c.height);
    }
}

// A window keeps the turned screen whole: the letterbox fits 1920 x 1080 into a turned
// window, and window pixels map onto the turned screen.
TEST_F(LandscapeScreenTest, WindowPixelsMapOntoTheTurnedScreen) {
    turn(DeviceOrientation::LandscapeLeft);
    eng::Rect box = eng::WindowRenderer::letterbox({960, 540});
    EXPECT_NEAR(box.width, 960, 0.5f);
    EXPECT_NEAR(box.height, 540, 0.5f);
    eng::WindowEvents::setWindowLayout({960, 540}, box.min(), box.size());
    Vec2 topRight = eng::WindowEvents::windowToScreen({959.5f, 0.5f});
    EXPECT_NEAR(topRight.x, 1919, 1.5f);
    EXPECT_NEAR(topRight.y, 1079, 1.5f);
    Vec2 middle = eng::WindowEvents::normalizedWindowToScreen({0.5f, 0.5f});
    EXPECT_NEAR(middle.x, 960, 0.5f);
    EXPECT_NEAR(middle.y, 540, 0.5f);
    eng::WindowEvents::setWindowLayout({0, 0}, {0, 0}, {0, 0});
}

} // namespace
