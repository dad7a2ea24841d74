#include "RenderTestWorld.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/RectMask2D.h"

namespace render_test {
namespace {

const std::filesystem::path kFixtures = TEST_FIXTURE_DIR;

// The viewport of the fixture: screen pixels 200..600 across, 800..1200 up.
constexpr int kLeft = 200, kRight = 600, kBottom = 800, kTop = 1200;

class MaskClippingTest : public RenderTestWorld {
protected:
    void SetUp() override { buildFile(kFixtures / "render" / "MaskedScrollView.json"); }

    void scrollTo(Vec2 offset) {
        auto* content = dynamic_cast<RectTransform*>(&world.find("Canvas/View/Content")->transform());
        ASSERT_NE(content, nullptr);
        content->anchoredPosition = offset;
        RenderSystem::updateCanvasLayouts(world);
    }

    std::uint32_t raw(int x, int y) const {
        SDL_Surface* s = renderer.frame();
        auto* row = static_cast<const std::uint8_t*>(s->pixels) + (Renderer::kHeight - 1 - y) * s->pitch;
        return reinterpret_cast<const std::uint32_t*>(row)[x];
    }

    // Pixels (origin bottom left) that differ from the background outside the viewport,
    // and inside it.
    struct Counts {
        long long outside = 0, inside = 0;
    };
    Counts paintedPixels() const {
        const std::uint32_t background = raw(0, 0);
        Counts counts;
        for (int y = 0; y < Renderer::kHeight; ++y)
            for (int x = 0; x < Renderer::kWidth; ++x) {
                if (raw(x, y) == background) continue;
                bool inside = x >= kLeft && x < kRight && y >= kBottom && y < kTop;
                ++(inside ? counts.inside : counts.outside);
            }
        return counts;
    }
};

TEST_F(MaskClippingTest, MaskRectIsTheViewport) {
    auto clip = RectMask2D::clipFor(*world.find("Canvas/View/Content/Caption"));
    ASSERT_TRUE(clip.has_value());
    EXPECT_EQ(*clip, (Rect{float(kLeft), float(kBottom), float(kRight - kLeft), float(kTop - kBottom)}));
}

// The content (a framed block 600 x 1000 and a caption across its top edge) is larger
// than the viewport wherever it is scrolled; frames after the first are drawn again
// only where they changed, so both drawing paths are covered.
TEST_F(MaskClippingTest, ContentDrawsNothingOutsideTheMask) {
    const Vec2 offsets[] = {{0, 0}, {0, 60}, {150, 300}, {-150, 500}, {0, 0}};
    for (Vec2 offset : offsets) {
        SCOPED_TRACE(testing::Message() << "content at " << offset.x << ", " << offset.y);
        scrollTo(offset);
        draw();
        Counts counts = paintedPixels();
        EXPECT_EQ(counts.outside, 0);
        EXPECT_GT(counts.inside, (kRight - kLeft) * (kTop - kBottom) / 2);
    }
}

// Without the mask the same content does reach past the viewport: the fixture shows
// the fault.
TEST_F(MaskClippingTest, DisabledMaskLetsContentDrawEverywhere) {
    world.find("Canvas/View")->getComponent<RectMask2D>()->setEnabled(false);
    draw();
    EXPECT_GT(paintedPixels().outside, 100000);
}

// The caption text crosses the top edge: what lies inside still shows in its colour.
TEST_F(MaskClippingTest, TextInsideTheMaskStillShows) {
    draw();
    int blue = 0;
    for (int y = kTop - 120; y < kTop; ++y)
        for (int x = kLeft; x < kRight; ++x)
            if (closeTo(pixel(x, y), Color{0x26 / 255.f, 0x8b / 255.f, 0xd2 / 255.f, 1}, 0.08f)) ++blue;
    EXPECT_GT(blue, 200);
}

} // namespace
} // namespace render_test
