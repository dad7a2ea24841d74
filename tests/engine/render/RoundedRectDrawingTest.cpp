// An upright rounded rectangle is drawn as its four corners and plain fills between
// them: every pixel must be what its whole mask, blended in its colour, gives.
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/LocalToScreen.h"
#include "engine/render/ShapeRasterizer.h"
#include "engine/render/SpritePainter.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

using namespace eng;

const Color kBackground{0.1f, 0.2f, 0.3f, 1};
const Color kBackdrop{0.9f, 0.6f, 0.1f, 1};  // under the left half, so a blend shows

void beginWithBackdrop(Renderer& renderer) {
    renderer.beginFrame(kBackground);
    renderer.fillQuad({Vec2{0, 0}, Vec2{0, 1920}, Vec2{540, 1920}, Vec2{540, 0}}, kBackdrop);
}

// The drawing as it was: the shape's whole fill mask, copied in the shape's colour.
void drawWholeMask(Renderer& renderer, const Sprite& sprite, Rect rect, Color colour) {
    int width = int(std::ceil(rect.width)), height = int(std::ceil(rect.height));
    Texture mask = renderer.createTexture(ShapeRasterizer::fillMask(sprite, rect.size(), width, height));
    beginWithBackdrop(renderer);
    renderer.drawTexture(mask, LocalToScreen{}.corners(rect), sprite.fill * colour);
    renderer.endFrame();
}

long long pixelsDiffering(const SDL_Surface* a, const SDL_Surface* b) {
    long long differing = 0;
    for (int y = 0; y < a->h; ++y) {
        auto* rowA = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(a->pixels) + y * a->pitch);
        auto* rowB = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(b->pixels) + y * b->pitch);
        for (int x = 0; x < a->w; ++x) differing += rowA[x] != rowB[x];
    }
    return differing;
}

struct RoundedCase {
    const char* name;
    Rect rect;  // screen pixels, origin bottom left
    float radius;
    Color colour;
};

TEST(RoundedRectDrawing, CornersAndFillsGiveThePixelsOfTheWholeMask) {
    const RoundedCase cases[] = {
        {"a big panel on whole pixels", {80, 380, 920, 1160}, 40, Color::white()},
        {"a button between pixels", {300.4f, 700.7f, 300.4f, 120.7f}, 28, Color::white()},
        {"fading, across both halves", {100.25f, 200.5f, 880.5f, 660.25f}, 40, {1, 1, 1, 0.45f}},
        {"tinted and faded", {200, 900, 500, 301}, 60, {0.3f, 0.8f, 0.5f, 0.7f}},
        {"a pill: corners meet in the middle", {200, 1500, 640, 90}, 45, Color::white()},
        {"a tall narrow bar", {900, 300, 40.5f, 900}, 12, {1, 1, 1, 0.9f}},
        {"radius larger than half the height", {150, 1300, 400, 100}, 80, Color::white()},
        {"no radius", {600, 100, 300, 200}, 0, {0.5f, 0.5f, 1, 0.6f}},
        {"thin", {500, 1000, 260, 5.5f}, 2, Color::white()},
        {"half off the screen", {-300.5f, 1700.5f, 800, 400}, 50, {1, 1, 1, 0.8f}},
    };
    for (const RoundedCase& c : cases) {
        SCOPED_TRACE(c.name);
        Sprite sprite = Sprite::shapeOf(ShapeKind::RoundedRect);
        sprite.radius = c.radius;
        sprite.fill = {0.95f, 0.3f, 0.2f, 1};

        HeadlessRenderer banded, whole;
        beginWithBackdrop(banded);
        SpritePainter::draw(banded, sprite, c.rect, LocalToScreen{}, {c.colour});
        banded.endFrame();
        drawWholeMask(whole, sprite, c.rect, c.colour);

        HeadlessRenderer empty;
        beginWithBackdrop(empty);
        empty.endFrame();
        ASSERT_GT(pixelsDiffering(whole.frame(), empty.frame()), 0);  // the shape is on the screen
        EXPECT_EQ(pixelsDiffering(banded.frame(), whole.frame()), 0);
    }
}

// A panel popping in (a new size every frame) is drawn right at every size, and its
// masks are only the corners: far fewer bytes than whole masks.
TEST(RoundedRectDrawing, APanelScalingUpIsRightAtEverySize) {
    Sprite sprite = Sprite::shapeOf(ShapeKind::RoundedRect);
    sprite.radius = 40;
    HeadlessRenderer banded, whole;
    std::size_t wholeBytes = 0;
    for (float scale = 0.5f; scale <= 1.f; scale += 0.0625f) {
        SCOPED_TRACE(scale);
        Rect rect{540 - 460 * scale, 960 - 580 * scale, 920 * scale, 1160 * scale};
        beginWithBackdrop(banded);
        SpritePainter::draw(banded, sprite, rect, LocalToScreen{}, {});
        banded.endFrame();
        drawWholeMask(whole, sprite, rect, Color::white());
        wholeBytes += std::size_t(std::ceil(rect.width)) * std::size_t(std::ceil(rect.height)) * 4;
        EXPECT_EQ(pixelsDiffering(banded.frame(), whole.frame()), 0);
    }
    EXPECT_LT(banded.sprites().shapeBytes() * 20, wholeBytes);
}

} // namespace
