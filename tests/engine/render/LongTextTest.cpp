#include "RenderTestWorld.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"

namespace render_test {
namespace {

// A label of 1000 x 600 reference pixels at the top of the screen, with a text of a
// megabyte: many thousand lines when laid out at the label's width.
class LongTextTest : public RenderTestWorld {
protected:
    void SetUp() override {
        build(nlohmann::json::parse(R"({"objects": [
          {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [
            {"type": "Camera", "orthographicSize": 9.6, "backgroundColor": "#ffffff"}]},
          {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}], "children": [
            {"name": "Label", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 1],
                                       "anchoredPosition": [40, 1880], "size": [1000, 600]},
             "components": [{"type": "Text", "fontSize": 48, "color": "#000000"}]}]}]})"));
        label = world.find("Canvas/Label")->getComponent<Text>();
        std::string text;
        while (text.size() < (1u << 20)) text += "Think sideways: the answer is rarely the obvious one. 找到答案 ✨ ";
        label->text = text;
    }
    void moveLabelTo(float top) {
        dynamic_cast<RectTransform&>(label->transform()).anchoredPosition = {40, top};
        RenderSystem::updateCanvasLayouts(world);
    }
    // Pixels of ink across the label's width between two screen heights.
    int inkIn(int bottom, int top) const {
        int count = 0;
        for (int y = bottom; y < top; y += 2)
            for (int x = 40; x < 1040; x += 2) count += !closeTo(pixel(x, y), Color::white(), 0.3f);
        return count;
    }
    Text* label = nullptr;
};

TEST_F(LongTextTest, OnlyAScreenfulOfAMegabyteIsLaidOutAndOnlyLinesOnScreenAreDrawn) {
    draw();
    EXPECT_LE(label->shownText().size(), Text::kMaxTextBytes);
    EXPECT_EQ(label->text.substr(0, label->shownText().size()), label->shownText());
    // Lines of 48 px from the top of the screen down: some 1920 / 48 can be on it.
    EXPECT_GT(label->laidOutLines(), 60) << "the shown text runs past the bottom of the screen";
    EXPECT_LE(label->rasterisedLines(), Renderer::kHeight / 40 + 4);
    EXPECT_GT(label->rasterisedLines(), 10);
    EXPECT_GT(inkIn(1820, 1880), 200) << "the first line is drawn";
}

TEST_F(LongTextTest, LinesComingOnScreenAreDrawnThen) {
    draw();
    int before = label->rasterisedLines();
    moveLabelTo(1880 + 2400);  // the first fifty lines go above the screen, later ones come up
    draw();
    EXPECT_GT(label->rasterisedLines(), before);
}

TEST_F(LongTextTest, TheCutFallsBetweenCharacters) {
    label->text = std::string(Text::kMaxTextBytes - 1, 'a') + "\xE6\x89\xBE";  // 找 across the limit
    EXPECT_EQ(Text::kMaxTextBytes - 1, label->shownText().size());
}

} // namespace
} // namespace render_test
