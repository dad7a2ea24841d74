/*
 * Draws a small scene and reads pixels back to check what covers what: sprites by sorting order
 * and then hierarchy, overlay canvases above the world, and children above their parents. The same
 * scene serves the raycast tests, where the graphic drawn last must be hit first. SetUp builds
 * everything around the screen's centre, so one pixel there tells which object is on top, and
 * pixels further out tell where each one ends.
 */
#include "RenderTestWorld.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace render_test {
namespace {

const Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kYellow{1, 1, 0}, kMagenta{1, 0, 1}, kCyan{0, 1, 1};
// Equals the camera's "#333333", as hex 33 is 51 and 51 / 255 = 0.2.
const Color kBackground{0.2f, 0.2f, 0.2f};

// One unit is 100 pixels: the camera shows 19.2 units of height.
nlohmann::json square(const char* name, const char* color, int order, nlohmann::json extra = nlohmann::json::object()) {
    nlohmann::json o = {{"name", name},
                        {"components",
                         {{{"type", "SpriteRenderer"}, {"sprite", {{"shape", "rectangle"}}}, {"color", color},
                           {"size", {2, 2}}, {"sortingOrder", order}}}}};
    // Merges extra into the top level of the object, which is how a square gets its layer; a key
    // already there would be replaced.
    o.update(extra);
    return o;
}

nlohmann::json panel(const char* name, const char* color, nlohmann::json rect, nlohmann::json children = nlohmann::json::array()) {
    return {{"name", name}, {"rect", rect}, {"components", {{{"type", "Image"}, {"color", color}}}}, {"children", children}};
}

class DrawOrderTest : public RenderTestWorld {
protected:
    // The squares have no position, so they pile up on the centre, 200 pixels wide. The camera's
    // mask clears bit 3, the layer of the white square, whose order of 9 would otherwise put it
    // above the other sprites.
    void SetUp() override {
        auto centred = [](float size) { return nlohmann::json{{"size", {size, size}}}; };
        build(nlohmann::json{{"objects", {
            {{"name", "Camera"}, {"tag", "MainCamera"}, {"position", {0, 0, -10}},
             {"components", {{{"type", "Camera"}, {"orthographicSize", 9.6}, {"backgroundColor", "#333333"},
                              {"cullingMask", -1 & ~(1 << 3)}}}}},
            square("A red", "#ff0000", 1),
            square("B green", "#00ff00", 0),
            {{"name", "Group"}, {"children", {square("C blue", "#0000ff", 1)}}},
            square("Hidden layer", "#ffffff", 9, {{"layer", 3}}),
            // Overlay canvases: the later one in the file draws first (lower sorting order).
            {{"name", "Top canvas"}, {"rect", nlohmann::json::object()},
             {"components", {{{"type", "Canvas"}, {"sortingOrder", 5}}}},
             {"children", {panel("Yellow", "#ffff00", centred(100))}}},
            {{"name", "Low canvas"}, {"rect", nlohmann::json::object()},
             {"components", {{{"type", "Canvas"}, {"sortingOrder", 0}}}},
             {"children", {panel("Magenta", "#ff00ff", centred(300), {panel("Cyan child", "#00ffff", {{"size", {20, 20}}, {"anchoredPosition", {120, 0}}})})}}},
        }}});
    }
    Color centre() { return pixel(540, 960); }
};

TEST_F(DrawOrderTest, SpritesDrawBySortingOrderThenHierarchy) {
    // The canvases would cover the centre, so both are switched off to bare the sprites.
    world.find("Top canvas")->setActive(false);
    world.find("Low canvas")->setActive(false);
    draw();
    EXPECT_TRUE(closeTo(centre(), kBlue));  // B (0), then A (1), then C (1, later in the hierarchy)
    EXPECT_TRUE(closeTo(pixel(540 + 150, 960), kBackground));  // the culled layer draws nothing
    // Switching off the parent takes C with it, which leaves A (1) above B (0).
    world.find("Group")->setActive(false);
    draw();
    EXPECT_TRUE(closeTo(centre(), kRed));
    // Now A lies below B, so the centre turns green.
    world.find("A red")->getComponent<SpriteRenderer>()->sortingOrder = -1;
    draw();
    EXPECT_TRUE(closeTo(centre(), kGreen));
    auto order = RenderSystem::spritesInDrawOrder(world, *Camera::main());
    // A and B remain: C's group is inactive and the white square's layer is culled. The list
    // starts with the sprite drawn first, the lowest one.
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0]->gameObject().name(), "A red");
}

TEST_F(DrawOrderTest, OverlayCanvasesDrawOverTheWorldBySortingOrder) {
    draw();
    EXPECT_TRUE(closeTo(centre(), kYellow));
    // Yellow reaches 50 pixels from the centre and magenta 150, so an offset of 100 lies between
    // their edges.
    EXPECT_TRUE(closeTo(pixel(540 + 100, 960 + 100), kMagenta));  // outside yellow, inside magenta
    // The child is 20 wide and centred 120 to the right, so it covers offsets 110 to 130.
    EXPECT_TRUE(closeTo(pixel(540 + 120, 960), kCyan));           // a child draws over its parent
    Color outside = pixel(540 + 200, 960);
    EXPECT_TRUE(closeTo(outside, kBackground)) << outside.toHex();  // sprites end at 100 px
    // With -1 the top canvas falls below the other one's 0, and magenta hides yellow.
    world.find("Top canvas")->getComponent<Canvas>()->sortingOrder = -1;
    draw();
    EXPECT_TRUE(closeTo(centre(), kMagenta));
}

TEST_F(DrawOrderTest, RaycastFindsTargetsTopmostFirstAndSkipsTheRest) {
    // Collects the names of the graphics hit at a screen point, keeping the order raycastAll
    // gives.
    auto names = [&](Vec2 p) {
        std::vector<std::string> found;
        for (Graphic* g : Graphic::raycastAll(world, p)) found.push_back(g->gameObject().name());
        return found;
    };
    EXPECT_EQ(names({540, 960}), (std::vector<std::string>{"Yellow", "Magenta"}));
    // 660 is 540 + 120, the middle of the cyan child; its parent is hit as well, after it.
    EXPECT_EQ(names({660, 960}), (std::vector<std::string>{"Cyan child", "Magenta"}));
    EXPECT_TRUE(names({100, 100}).empty());
    // Two ways to drop out of the raycast: yellow is still drawn but no longer a target, while the
    // cyan image is disabled altogether.
    world.find("Yellow")->getComponent<Image>()->raycastTarget = false;
    world.find("Cyan child")->getComponent<Image>()->setEnabled(false);
    EXPECT_EQ(names({540, 960}), (std::vector<std::string>{"Magenta"}));
    EXPECT_EQ(names({660, 960}), (std::vector<std::string>{"Magenta"}));
    // Disabling the canvas component takes its graphics out too, and yellow is already no target,
    // so nothing is left at the centre.
    world.find("Low canvas")->getComponent<Canvas>()->setEnabled(false);
    EXPECT_TRUE(names({540, 960}).empty());
}

TEST_F(DrawOrderTest, RotatedGraphicsAreHitWhereTheyAreDrawn) {
    GameObject* yellow = world.find("Yellow");
    // Turned by 90 degrees, the 400 by 40 bar stands upright: it reaches 200 pixels up but only 20
    // sideways. The point 180 up is therefore inside and the one 140 to the right outside, the
    // reverse of the unturned bar.
    yellow->getComponent<RectTransform>()->sizeDelta = {400, 40};
    yellow->transform().setLocalEulerAngles({0, 0, 90});
    draw();
    EXPECT_TRUE(closeTo(pixel(540, 960 + 180), kYellow));
    EXPECT_FALSE(closeTo(pixel(540 + 140, 960), kYellow));
    auto hits = Graphic::raycastAll(world, {540, 960 + 180});
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front()->gameObject().name(), "Yellow");
    // Magenta reaches 150 pixels to the side, so there is a hit at 140 and front() has an element
    // to return.
    EXPECT_NE(Graphic::raycastAll(world, {540 + 140, 960}).front()->gameObject().name(), "Yellow");
}

} // namespace
} // namespace render_test
