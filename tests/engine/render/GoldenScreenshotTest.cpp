/*
 * Checks whole frames by comparing pixels: a fixed scene against a stored PNG, the same scene with
 * one shape hidden, and a partly redrawn frame against one drawn whole. Each test builds the
 * scene, draws it and passes two surfaces to compare(), which reduces them to a mean error and a
 * share of clearly wrong pixels. The first test sets the limits and the second proves that the
 * share limit notices a lost shape.
 */
#include "RenderTestWorld.h"

#include "engine/ui/Text.h"

#include <SDL_image.h>

#include <cstdlib>
#include <memory>

namespace render_test {
namespace {

const std::filesystem::path kFixtures = TEST_FIXTURE_DIR;
// Must stay below kFixtures: both are initialised at start-up in the order they are declared, and
// this path is built from the other.
const std::filesystem::path kGolden = kFixtures / "golden" / "render-basic.png";

struct Difference {
    double meanPerChannel = 0;    // 0..255
    double farPixelShare = 0;     // pixels with a channel off by more than 48
};

// Both surfaces must have the same size, since the loops take width and height from the first
// alone. Converting to RGBA32 puts the bytes in the order R, G, B, A whatever the sources held;
// alpha is not compared. A pixel off by (50, 10, 0) adds 60 to the total and counts once as far,
// because its worst channel passes 48.
Difference compare(SDL_Surface* a, SDL_Surface* b) {
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> x(SDL_ConvertSurfaceFormat(a, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> y(SDL_ConvertSurfaceFormat(b, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    Difference d;
    long long total = 0, far = 0;
    for (int row = 0; row < x->h; ++row) {
        auto* p = static_cast<const std::uint8_t*>(x->pixels) + row * x->pitch;
        auto* q = static_cast<const std::uint8_t*>(y->pixels) + row * y->pitch;
        for (int col = 0; col < x->w; ++col) {
            int worst = 0;
            for (int c = 0; c < 3; ++c) {
                int diff = std::abs(int(p[col * 4 + c]) - int(q[col * 4 + c]));
                total += diff;
                worst = std::max(worst, diff);
            }
            if (worst > 48) ++far;
        }
    }
    double pixels = double(x->w) * x->h;
    d.meanPerChannel = double(total) / (pixels * 3);
    d.farPixelShare = double(far) / pixels;
    return d;
}

class GoldenScreenshotTest : public RenderTestWorld {};

// Shapes, an emoji, an image and three scripts of text: the whole drawing path.
// GOLDEN_UPDATE=1 rewrites the golden image from this run.
TEST_F(GoldenScreenshotTest, FixedSceneMatchesTheGoldenImage) {
    buildFile(kFixtures / "render" / "GoldenScene.json");
    draw();
    draw();  // the second frame comes from the caches
    if (std::getenv("GOLDEN_UPDATE")) {
        ASSERT_TRUE(renderer.savePng(kGolden));
        GTEST_SKIP() << "golden image rewritten: " << kGolden;
    }
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> golden(IMG_Load(kGolden.string().c_str()), SDL_FreeSurface);
    ASSERT_TRUE(golden) << "cannot read " << kGolden << ": " << IMG_GetError();
    ASSERT_EQ(golden->w, Renderer::kWidth);
    ASSERT_EQ(golden->h, Renderer::kHeight);
    Difference d = compare(renderer.frame(), golden.get());
    const auto actual = std::filesystem::temp_directory_path() / "render-basic-actual.png";
    // Saved before the checks below, with the same limits, so the path in their messages holds
    // this run's frame when either fails.
    if (d.meanPerChannel > 1.0 || d.farPixelShare > 0.003) renderer.savePng(actual);
    EXPECT_LE(d.meanPerChannel, 1.0) << "this frame is in " << actual;
    EXPECT_LE(d.farPixelShare, 0.003) << "this frame is in " << actual;
}

TEST_F(GoldenScreenshotTest, ComparisonCatchesAMissingShape) {
    buildFile(kFixtures / "render" / "GoldenScene.json");
    world.find("Shapes/Disc")->setActive(false);
    draw();
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> golden(IMG_Load(kGolden.string().c_str()), SDL_FreeSurface);
    ASSERT_TRUE(golden);
    EXPECT_GT(compare(renderer.frame(), golden.get()).farPixelShare, 0.003);
}

// A frame drawn again only where it changed equals the same frame drawn whole.
TEST_F(GoldenScreenshotTest, RedrawingWhatChangedEqualsDrawingEverything) {
    buildFile(kFixtures / "render" / "GoldenScene.json");
    draw();
    world.find("Shapes/Disc")->transform().translate({0.37f, -0.21f, 0});
    world.find("Shapes/Pear")->setActive(false);
    world.find("Canvas/Banner/Latin")->getComponent<Text>()->text = "Changed ✨";
    draw();
    EXPECT_GT(renderer.pixelsRedrawnLastFrame(), 0);
    // Less than half the screen shows that the second draw took the partial path; otherwise the
    // comparison below would set one whole drawing against another.
    EXPECT_LT(renderer.pixelsRedrawnLastFrame(), Renderer::kWidth * Renderer::kHeight / 2);
    HeadlessRenderer fresh;
    RenderSystem::drawWorld(fresh, world);
    EXPECT_EQ(fresh.pixelsRedrawnLastFrame(), Renderer::kWidth * Renderer::kHeight);
    Difference d = compare(renderer.frame(), fresh.frame());
    EXPECT_LT(d.meanPerChannel, 0.01);
    EXPECT_EQ(d.farPixelShare, 0);
    draw();  // labels remake their lines for this renderer
    draw();
    EXPECT_EQ(renderer.pixelsRedrawnLastFrame(), 0);  // nothing changed
}

} // namespace
} // namespace render_test
