/*
 * Checks that answers derived from the object hierarchy stay right when the hierarchy changes: a
 * graphic's canvas and clip rectangle, a canvas's drawing list, the root canvases and the sprites
 * a camera draws. Each test asks first, changes the scene, then asks again, so an answer kept from
 * before the change would fail. The scene comes from one JSON text and objects are reached by
 * path. One test also reads pixels, to show that the drawn frame follows the same changes.
 */
#include "engine/render/RenderTestWorld.h"

#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"

#include <functional>
#include <optional>
#include <string>

namespace render_test {
namespace {

// Two overlay canvases. Under Left: the mask View (screen 200..600 across, 800..1200 up)
// holding Box (600 x 600, so it reaches past the mask) and Lid; and Free, under no mask.
// Under Right: the mask Window (600..900 across, 200..500 up).
const char* kScene = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [
    {"type": "Camera", "orthographicSize": 9.6, "backgroundColor": "#ffffff"}]},
  {"name": "Left", "rect": {}, "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}], "children": [
    {"name": "View", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [200, 800], "size": [400, 400]},
     "components": [{"type": "RectMask2D"}], "children": [
      {"name": "Box", "rect": {"size": [600, 600]}, "components": [{"type": "Image", "color": "#dc322f"}]},
      {"name": "Lid", "rect": {"size": [100, 100]}, "components": [{"type": "Image", "color": "#268bd2"}]}]},
    {"name": "Free", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [100, 100], "size": [50, 50]},
     "components": [{"type": "Image"}]}]},
  {"name": "Right", "rect": {}, "components": [{"type": "Canvas", "sortingOrder": 1}, {"type": "CanvasScaler"}], "children": [
    {"name": "Window", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [600, 200], "size": [300, 300]},
     "components": [{"type": "RectMask2D"}]}]},
  {"name": "Sprite", "components": [{"type": "SpriteRenderer", "sprite": {"shape": "rectangle"}}]}
]})";

// Both masks have their anchors and pivot at the lower-left corner, so these figures repeat
// anchoredPosition and size from the scene above and must be changed together with it.
const Rect kView{200, 800, 400, 400};
const Rect kWindow{600, 200, 300, 300};

// The helpers are public because the lambdas in PlaceCase work on a HierarchyLookupTest reference
// from outside the class, where protected members could not be reached.
class HierarchyLookupTest : public RenderTestWorld {
public:
    // Runs before each test and again for each row of the table below, so it must be able to build
    // the whole scene in a cleared world.
    void SetUp() override {
        build(nlohmann::json::parse(kScene));
        draw();  // every lookup made once, so a stale one would show below
        // The results are dropped on purpose; the calls matter. Box and Free are the two graphics
        // that the table's changes affect.
        for (const char* name : {"Left/View/Box", "Left/Free"}) {
            graphic(name).canvas();
            graphic(name).clipRect();
        }
    }
    void destroy(Component* c) { world.destroy(c); }
    // The result of find() is dereferenced unchecked, so a path must name an object that exists at
    // that moment. After a move, that means the new path.
    GameObject& object(const std::string& path) { return *world.find(path); }
    Graphic& graphic(const std::string& path) { return *object(path).getComponent<Graphic>(); }
    Transform& at(const std::string& path) { return object(path).transform(); }
    // A missing canvas becomes the word "none", so a table row can expect it like any other name.
    std::string canvasOf(const std::string& path) {
        Canvas* c = graphic(path).canvas();
        return c ? c->gameObject().name() : "none";
    }
};

// One row of the table: change edits a fresh scene, and the other fields say what the graphic at
// graphicPath must then report. An empty clip means that no mask applies.
struct PlaceCase {
    const char* name;
    std::function<void(HierarchyLookupTest&)> change;
    const char* graphicPath;  // after the change
    const char* canvas;
    std::optional<Rect> clip;
};

// What a graphic's canvas and clip are after a change above it, though both were
// looked up before the change.
TEST_F(HierarchyLookupTest, CanvasAndMasksFollowChangesAboveTheGraphic) {
    // The expected clip is the mask's whole rectangle, not its overlap with the graphic. Canvas
    // and mask are looked up apart: destroying Left's canvas leaves Box clipped by View, and a
    // canvas added on View becomes Box's canvas while View's mask still applies. For the mask on
    // Free itself, a 50 x 50 square centred on (100, 100) starts at 100 - 25 = 75.
    const PlaceCase cases[] = {
        {"moved to the other canvas", [](HierarchyLookupTest& t) { t.at("Left/View/Box").setParent(&t.at("Right")); }, "Right/Box",
         "Right", std::nullopt},
        {"moved under the other mask", [](HierarchyLookupTest& t) { t.at("Left/View/Box").setParent(&t.at("Right/Window")); },
         "Right/Window/Box", "Right", kWindow},
        {"moved under a mask", [](HierarchyLookupTest& t) { t.at("Left/Free").setParent(&t.at("Left/View")); }, "Left/View/Free",
         "Left", kView},
        {"moved out of every canvas", [](HierarchyLookupTest& t) { t.at("Left/View/Box").setParent(nullptr); }, "Box", "none",
         std::nullopt},
        {"mask disabled", [](HierarchyLookupTest& t) { t.object("Left/View").getComponent<RectMask2D>()->setEnabled(false); },
         "Left/View/Box", "Left", std::nullopt},
        {"mask destroyed", [](HierarchyLookupTest& t) { t.destroy(t.object("Left/View").getComponent<RectMask2D>()); },
         "Left/View/Box", "Left", std::nullopt},
        {"mask added on the graphic's own object",
         [](HierarchyLookupTest& t) { t.object("Left/Free").addComponent<RectMask2D>(); }, "Left/Free", "Left",
         Rect{75, 75, 50, 50}},
        {"canvas added between", [](HierarchyLookupTest& t) { t.object("Left/View").addComponent<Canvas>(); }, "Left/View/Box",
         "View", kView},
        {"canvas destroyed", [](HierarchyLookupTest& t) { t.destroy(t.object("Left").getComponent<Canvas>()); },
         "Left/View/Box", "none", kView},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs an unchanged scene with its lookups already made. The first pass also
        // throws away the scene that the test framework's own SetUp() call built.
        world.clear();
        SetUp();
        c.change(*this);
        EXPECT_EQ(canvasOf(c.graphicPath), c.canvas);
        EXPECT_EQ(graphic(c.graphicPath).clipRect(), c.clip);
    }
}

// The drawn frame follows: a mask switched off after a frame no longer cuts the box,
// and switched on again cuts it again.
TEST_F(HierarchyLookupTest, DisabledMaskStopsClippingTheDrawing) {
    const Color box{0xdc / 255.f, 0x32 / 255.f, 0x2f / 255.f, 1};
    // View's centre is (400, 1000), so Box spans 100..700 across and 700..1300 up. The point (300,
    // 900) lies in both Box and the mask, and clear of Lid, which covers 350..450 by 950..1050.
    EXPECT_TRUE(closeTo(pixel(300, 900), box));
    EXPECT_FALSE(closeTo(pixel(150, 1000), box));  // left of the mask, inside the box
    auto* mask = object("Left/View").getComponent<RectMask2D>();
    mask->setEnabled(false);
    // The mask is switched between frames, so a new frame has to be drawn before the pixel is read
    // again.
    draw();
    EXPECT_TRUE(closeTo(pixel(150, 1000), box));
    mask->setEnabled(true);
    draw();
    EXPECT_FALSE(closeTo(pixel(150, 1000), box));
}

// Keeps the order of the list, so comparing names also compares the drawing order.
std::vector<std::string> namesOf(const std::vector<Graphic*>& graphics) {
    std::vector<std::string> names;
    for (Graphic* g : graphics) names.push_back(g->gameObject().name());
    return names;
}

// A canvas's drawing list after a change, though it was made before the change.
TEST_F(HierarchyLookupTest, DrawingListFollowsTheHierarchy) {
    Canvas& left = *object("Left").getComponent<Canvas>();
    // Children are listed in sibling order, with View's children ahead of Free, which comes after
    // View. View has no graphic of its own and does not appear. Asking here also gets the list
    // made before the first change.
    ASSERT_EQ(namesOf(left.graphicsInDrawOrder()), (std::vector<std::string>{"Box", "Lid", "Free"}));
    at("Left/View/Lid").setAsFirstSibling();
    EXPECT_EQ(namesOf(left.graphicsInDrawOrder()), (std::vector<std::string>{"Lid", "Box", "Free"}));
    graphic("Left/View/Box").setEnabled(false);
    EXPECT_EQ(namesOf(left.graphicsInDrawOrder()), (std::vector<std::string>{"Lid", "Free"}));
    // Lid is not switched off itself; it drops out because its parent is inactive.
    object("Left/View").setActive(false);
    EXPECT_EQ(namesOf(left.graphicsInDrawOrder()), (std::vector<std::string>{"Free"}));
    // The new object has no graphic until the Image is added, so the list must also notice a
    // component added to an object already in the hierarchy. As the last child of Left it is drawn
    // last.
    GameObject* added = world.createObject("Added", &at("Left"), true);
    added->addComponent<Image>();
    EXPECT_EQ(namesOf(left.graphicsInDrawOrder()), (std::vector<std::string>{"Free", "Added"}));
}

// The canvases and sprites a camera draws, after changes made once they were listed.
TEST_F(HierarchyLookupTest, CanvasAndSpriteListsFollowTheHierarchy) {
    // Asks for the list anew at each call, so the same lambda serves before and after each change.
    auto rootNames = [&] {
        std::vector<std::string> names;
        for (Canvas* c : Canvas::rootCanvasesInDrawOrder(world)) names.push_back(c->gameObject().name());
        return names;
    };
    ASSERT_EQ(rootNames(), (std::vector<std::string>{"Left", "Right"}));
    Camera& camera = *Camera::main();
    // Besides checking the count, this gets the sprite list made before the layer, the mask and
    // the renderer change.
    ASSERT_EQ(RenderSystem::spritesInDrawOrder(world, camera).size(), 1u);

    object("Right").getComponent<Canvas>()->setEnabled(false);
    EXPECT_EQ(rootNames(), (std::vector<std::string>{"Left"}));
    // Right is moved while its canvas is disabled and enabled afterwards, so enabling must judge
    // the canvas by its new place and not return it to the roots.
    at("Right").setParent(&at("Left/View"));
    object("Right").getComponent<Canvas>()->setEnabled(true);
    EXPECT_EQ(rootNames(), (std::vector<std::string>{"Left"}));  // nested now: drawn with its root

    object("Sprite").setLayer(5);
    // The mask has one bit per layer: 1 is bit 0, while layer 5 would need 1 << 5 = 32.
    camera.cullingMask = 1;  // layer 0 only
    EXPECT_TRUE(RenderSystem::spritesInDrawOrder(world, camera).empty());
    // Back on a layer the camera draws, the sprite can now be absent only because its renderer is
    // disabled.
    object("Sprite").setLayer(0);
    object("Sprite").getComponent<SpriteRenderer>()->setEnabled(false);
    EXPECT_TRUE(RenderSystem::spritesInDrawOrder(world, camera).empty());
}

} // namespace
} // namespace render_test
