// The shape cache: one mask per shape and drawn size whatever its colour and alpha,
// and a bound in bytes that drops the least recently used.
#include "RenderTestWorld.h"

#include "engine/render/TextureCache.h"
#include "engine/ui/Image.h"

#include <string>

namespace render_test {
namespace {

const Color kWhite{1, 1, 1};

// An overlay canvas on a white background with a red rounded card, 600 x 400 at the
// centre of the screen.
class ShapeCacheTest : public RenderTestWorld {
protected:
    void SetUp() override {
        build(nlohmann::json{{"objects", {
            {{"name", "Canvas"}, {"rect", nlohmann::json::object()},
             {"components", {{{"type", "Canvas"}}}},
             {"children", {
                 {{"name", "Background"}, {"rect", {{"stretch", true}}},
                  {"components", {{{"type", "Image"}, {"color", "#ffffff"}}}}},
                 {{"name", "Card"}, {"rect", {{"size", {600, 400}}}},
                  {"components", {{{"type", "Image"}, {"color", "#ff0000"},
                                   {"sprite", {{"shape", "roundedRect"}, {"radius", 40},
                                               {"outline", "#000000"}, {"outlineWidth", 6}}}}}}},
             }}},
        }}});
        card = world.find("Canvas/Card")->getComponent<Image>();
    }
    Image* card = nullptr;
};

TEST_F(ShapeCacheTest, AFadeAndAColourTweenReuseOneMaskAndDrawInTheirColour) {
    draw();
    std::size_t shapes = renderer.sprites().cachedShapes();
    std::size_t bytes = renderer.sprites().shapeBytes();
    ASSERT_EQ(shapes, 1u);
    EXPECT_TRUE(closeTo(pixel(540, 960), Color{1, 0, 0}));

    // Sixteen alpha steps, as a panel fading in.
    for (int step = 0; step <= 16; ++step) {
        card->color = Color{1, 0, 0, step / 16.f};
        draw();
        float a = step / 16.f;
        SCOPED_TRACE("alpha " + std::to_string(a));
        EXPECT_TRUE(closeTo(pixel(540, 960), Color{1, 1 - a, 1 - a}, 0.03f)) << "red blended over white";
    }
    // A colour tween: the same mask in other colours.
    for (Color c : {Color{0, 0, 1}, Color{0, 1, 0}, Color{0.5f, 0.5f, 0}}) {
        card->color = c;
        draw();
        EXPECT_TRUE(closeTo(pixel(540, 960), c, 0.03f));
    }
    EXPECT_EQ(renderer.sprites().cachedShapes(), shapes);
    EXPECT_EQ(renderer.sprites().shapeBytes(), bytes);

    // The outline keeps its own colour, faded with the card.
    card->color = Color{0, 0, 1, 0.5f};
    draw();
    EXPECT_TRUE(closeTo(pixel(540, 960 + 197), Color{0.5f, 0.5f, 0.5f}, 0.06f)) << "black at half alpha over white";
    EXPECT_TRUE(closeTo(pixel(540, 960 + 230), kWhite)) << "nothing outside the card";
}

TEST_F(ShapeCacheTest, MasksOfManySizesStayWithinTheByteBound) {
    auto& rect = static_cast<RectTransform&>(card->gameObject().transform());
    std::size_t most = 0;
    // Each size a mask of about 3 to 4 MB: thirty of them would hold well over the bound.
    for (int i = 0; i < 30; ++i) {
        rect.sizeDelta = {900.f + float(i) * 5, 900};
        draw();
        most = std::max(most, renderer.sprites().shapeBytes());
    }
    std::size_t oneMask = std::size_t(1100) * 1000 * 4 * 2;
    EXPECT_LE(most, SpriteLibrary::kShapeBytes + oneMask) << "the bound, overshot by at most one frame's new mask";
    EXPECT_GT(renderer.sprites().cachedShapes(), 1u);
    // What was drawn last stays cached through the trim: drawing it again reuses its
    // mask, so the frame is unchanged.
    draw();
    EXPECT_LE(renderer.sprites().shapeBytes(), SpriteLibrary::kShapeBytes);
    EXPECT_EQ(renderer.pixelsRedrawnLastFrame(), 0);
}

TEST(TextureCacheTest, TrimDropsTheLeastRecentlyUsedUntilUnderTheBound) {
    eng::TextureCache<int, std::string> cache(100);
    for (int key = 0; key < 4; ++key) cache.put(key, "v" + std::to_string(key), 40);
    cache.trim();  // 160 bytes, all used in one round: the arbitrary oldest go first
    EXPECT_LE(cache.bytes(), 100u);
    EXPECT_EQ(cache.size(), 2u);

    cache.clear();
    for (int key = 0; key < 3; ++key) cache.put(key, "v", 30);
    cache.trim();
    ASSERT_NE(cache.find(0), nullptr);  // key 0 used again in the newer round
    cache.put(3, "big", 30);            // 120 bytes now
    cache.trim();
    EXPECT_EQ(cache.bytes(), 90u);
    EXPECT_NE(cache.find(0), nullptr);
    EXPECT_NE(cache.find(3), nullptr);
    EXPECT_EQ(int(cache.find(1) != nullptr) + int(cache.find(2) != nullptr), 1) << "one of the stale two dropped";

    cache.put(3, "replaced", 10);  // a key put again counts its new size only
    EXPECT_EQ(cache.bytes(), 70u);
}

} // namespace
} // namespace render_test
