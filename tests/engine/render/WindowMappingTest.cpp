/*
 * Maps window pixels to the 1080 x 1920 reference screen and checks the delivery of SDL events.
 * letterbox() finds the box for a window, setWindowLayout() stores it, and the conversions then
 * depend on that stored layout, so the order matters. The layout outlives a test, which is why the
 * fixture resets it.
 */
#include "engine/render/WindowEvents.h"
#include "engine/render/WindowRenderer.h"

#include <gtest/gtest.h>

namespace render_test {
namespace {

using namespace eng;

struct WindowCase {
    const char* name;
    Vec2 window;
    Vec2 windowPixel;     // SDL's, origin top left
    Vec2 expectedScreen;  // reference pixels, origin bottom left
};

class WindowMappingTest : public ::testing::Test {
protected:
    void TearDown() override { WindowEvents::setWindowLayout({1080, 1920}, {0, 0}, {1080, 1920}); }
};

TEST_F(WindowMappingTest, LetterboxMapsWindowPixelsToTheReferenceScreen) {
    const WindowCase cases[] = {
        {"default window, top left", {540, 960}, {0, 0}, {0, 1920}},
        {"default window, bottom right", {540, 960}, {540, 960}, {1080, 0}},
        {"default window, centre", {540, 960}, {270, 480}, {540, 960}},
        {"wide window: bars left and right", {1000, 960}, {230, 960}, {0, 0}},
        {"wide window: in the left bar", {1000, 960}, {0, 480}, {-460, 960}},
        {"tall window: bars above and below", {540, 1200}, {540, 120}, {1080, 1920}},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rect box = WindowRenderer::letterbox(c.window);
        EXPECT_NEAR(box.width / box.height, 1080.f / 1920.f, 1e-4);
        // A 1000 x 960 window gets a 540 x 960 box with 230 px bars. One window pixel is then 2
        // reference pixels, so x = 0 maps to (0 - 230) * 2 = -460: points in the bars are not
        // clamped.
        WindowEvents::setWindowLayout(c.window, box.min(), box.size());
        Vec2 screen = WindowEvents::windowToScreen(c.windowPixel);
        EXPECT_NEAR(screen.x, c.expectedScreen.x, 0.01f);
        EXPECT_NEAR(screen.y, c.expectedScreen.y, 0.01f);
        // Takes the position as a fraction of the whole window, bars included, and must agree with
        // the pixel route.
        Vec2 viaTouch = WindowEvents::normalizedWindowToScreen({c.windowPixel.x / c.window.x, c.windowPixel.y / c.window.y});
        EXPECT_NEAR(viaTouch.x, screen.x, 0.01f);
        EXPECT_NEAR(viaTouch.y, screen.y, 0.01f);
    }
}

TEST_F(WindowMappingTest, ListenersGetEveryEventUntilRemoved) {
    int seen = 0;
    // The listener holds a reference to seen, so it has to be removed before seen goes out of
    // scope.
    int id = WindowEvents::addListener([&](const SDL_Event& e) { seen += e.type == SDL_KEYDOWN; });
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    WindowEvents::forward(key);
    WindowEvents::forward(key);
    WindowEvents::removeListener(id);
    WindowEvents::forward(key);
    EXPECT_EQ(seen, 2);
}

} // namespace
} // namespace render_test
