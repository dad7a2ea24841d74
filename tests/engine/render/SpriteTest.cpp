/*
 * Follows sprites from scene JSON to pixels on the screen. The first tests parse JSON and check
 * what is accepted, written back or refused; the next ones turn shapes into triangles and coverage
 * masks without a scene. Masks are then compared with a slow, separate calculation of the same
 * coverage, so both must keep the same sampling rule. The last test builds a small scene, draws it
 * and probes single pixels.
 */
#include "RenderTestWorld.h"

#include "engine/core/FieldReader.h"
#include "engine/render/ShapeMesh.h"
#include "engine/render/ShapeRasterizer.h"
#include "engine/render/CoverageMask.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace render_test {
namespace {

struct BadSprite {
    const char* json;
    const char* message;  // part of the error
};

TEST(SpriteTest, SceneValuesReadAndWriteBack) {
    const char* good[] = {
        R"({"emoji": "🍎"})",
        R"({"shape": "roundedRect", "radius": 20, "outline": "#000000ff", "outlineWidth": 4})",
        R"({"shape": "ellipse"})",
        R"({"shape": "polygon", "points": [[0, 0], [1, 0], [0.5, 1]]})",
        R"({"shape": "line", "width": 6})",
        R"({"image": "demo-sun.png", "size": [10, 20]})",
    };
    for (const char* text : good) {
        SCOPED_TRACE(text);
        Sprite s = Sprite::fromJson(nlohmann::json::parse(text));
        EXPECT_FALSE(s.empty());
        EXPECT_EQ(Sprite::fromJson(s.toJson()), s);
    }
    // A JSON null stands for no sprite and gives an empty one instead of an error.
    EXPECT_TRUE(Sprite::fromJson(nullptr).empty());
    EXPECT_EQ(Sprite::fromJson(nlohmann::json::parse(R"({"shape": "circle"})")).shape, ShapeKind::Ellipse);
    EXPECT_EQ(Sprite::fromJson(nlohmann::json::parse(R"({"image": "demo-sun.png"})")).nativeSize(), Vec2(96, 96));
}

TEST(SpriteTest, BadValuesSayWhatIsWrong) {
    const BadSprite bad[] = {
        {R"("🍎")", "sprite object"},
        {R"({"emoji": "🍎", "shape": "circle"})", "exactly one"},
        {R"({})", "exactly one"},
        {R"({"shape": "hexagon"})", "unknown shape"},
        {R"({"shape": "circle", "radius": -1})", "negative"},
        {R"({"shape": "circle", "colour": "#fff"})", "unknown sprite key 'colour'"},
        {R"({"shape": "polygon", "points": [[0, 0], [1, 1]]})", "at least 3"},
        {R"({"shape": "rectangle", "outline": "red"})", "outline"},
        {R"({"emoji": ""})", "empty"},
        {R"({"image": "../settings.json"})", "inside content/sprites"},
        {R"({"image": "/etc/passwd"})", "file name in content/sprites"},
        {R"({"image": "missing.png"})", "not found"},
    };
    for (const BadSprite& b : bad) {
        SCOPED_TRACE(b.json);
        try {
            Sprite::fromJson(nlohmann::json::parse(b.json));
            // Reached only when fromJson did not throw. The loop then goes on, while an exception
            // of another type would end the test.
            ADD_FAILURE() << "accepted";
        } catch (const FieldError& e) {
            EXPECT_NE(std::string(e.what()).find(b.message), std::string::npos) << e.what();
        }
    }
}

TEST(SpriteTest, ConcavePolygonsTriangulateToTheirArea) {
    // An L shape of area 3 in a 2 x 2 box, either winding.
    std::vector<Vec2> ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    for (bool reversed : {false, true}) {
        auto poly = ell;
        if (reversed) std::reverse(poly.begin(), poly.end());
        Mesh m = ShapeMesh::triangulate(poly);
        // Six corners give 6 - 2 = 4 triangles, so 12 indices in either winding.
        ASSERT_EQ(m.indices.size(), 12u);
        float area = 0;
        for (std::size_t i = 0; i < m.indices.size(); i += 3) {
            Vec2 a = m.points[m.indices[i]], b = m.points[m.indices[i + 1]], c = m.points[m.indices[i + 2]];
            // The absolute value keeps a triangle turned the wrong way from cancelling out. A fan
            // from (2, 0) would reach over the notch and still have a signed sum of 3, but here it
            // gives 0.5 + 0.5 + 1 + 2 = 4.
            area += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
        }
        EXPECT_NEAR(area, 3, 1e-4);
    }
}

TEST(SpriteTest, MasksCoverTheShapeWithSoftEdges) {
    // A circle of 40 px: its mask covers about pi r^2 and has partly covered edge pixels.
    CoverageMask mask(40, 40);
    mask.fill(ShapeMesh::boundary(Sprite::shapeOf(ShapeKind::Ellipse), {0, 0, 40, 40}, 0));
    float total = 0;
    int partial = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            total += mask.coverage(x, y);
            if (mask.coverage(x, y) > 0.05f && mask.coverage(x, y) < 0.95f) ++partial;
        }
    EXPECT_NEAR(total, 3.14159f * 400, 15);
    EXPECT_GT(partial, 40);
    EXPECT_FLOAT_EQ(mask.coverage(20, 20), 1);
    EXPECT_FLOAT_EQ(mask.coverage(0, 0), 0);
    // An outline ring leaves the middle empty.
    Sprite ring = Sprite::fromJson(nlohmann::json::parse(R"({"shape": "circle", "outline": "#000000", "outlineWidth": 5})"));
    SurfacePtr outline = ShapeRasterizer::outlineMask(ring, {40, 40}, 40, 40);
    ASSERT_TRUE(outline);
    auto alphaAt = [&](int x, int y) {
        // The pitch is in bytes and may include padding, so it is divided by the 4 bytes of a
        // pixel; the alpha is the top byte.
        return static_cast<const std::uint32_t*>(outline->pixels)[y * outline->pitch / 4 + x] >> 24;
    };
    EXPECT_EQ(alphaAt(20, 20), 0u);
    // Row 2 lies about 17.5 px from the centre, inside the ring between radius 15 and 20, so it is
    // fully opaque.
    EXPECT_EQ(alphaAt(20, 2), 255u);
}

namespace {

// Coverage of one pixel worked out on its own: on each of 4 sub-scanlines, how much of
// the pixel lies inside the paths (even-odd), summed over every fill (the cap at full
// comes when the mask becomes a surface).
float referenceCoverage(const std::vector<std::vector<CoverageMask::Path>>& fills, int x, int y) {
    float total = 0;
    for (const auto& paths : fills)
        for (int s = 0; s < 4; ++s) {
            float sy = float(y) + (float(s) + 0.5f) / 4;
            std::vector<float> xs;
            for (const auto& path : paths)
                for (std::size_t i = 0; i < path.size(); ++i) {
                    Vec2 a = path[i], b = path[(i + 1) % path.size()];
                    // An edge counts when one end has y <= sy and the other does not. A path
                    // crossing the line exactly at a corner is thus counted once, and a level edge
                    // is skipped, which also keeps the divisor from being zero.
                    if ((a.y <= sy) != (b.y <= sy)) xs.push_back(a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y));
                }
            std::sort(xs.begin(), xs.end());
            // Sorted crossings pair up as inside spans under the even-odd rule. Each span adds a
            // quarter of its overlap with the pixel: one from 4.5 to 20.5 covers half of pixel 4
            // and adds 0.125 per sub-scanline, 0.5 over all four.
            for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
                total += std::max(0.f, std::min(xs[i + 1], float(x + 1)) - std::max(xs[i], float(x))) / 4;
        }
    return total;
}

// Mirrors a path top to bottom: with a height of 56, y = 1.6 becomes 54.4.
std::vector<Vec2> flipped(std::vector<Vec2> path, float height) {
    for (Vec2& p : path) p.y = height - p.y;
    return path;
}

} // namespace

TEST(SpriteTest, MasksMatchCoverageWorkedOutPixelByPixel) {
    // Tall shapes with long straight sides (rows worked out once and repeated), holes,
    // coverage added over two fills, shapes reaching past the mask's edges.
    Sprite rounded = Sprite::fromJson(nlohmann::json::parse(R"({"shape": "roundedRect", "radius": 9})"));
    auto roundedPath = flipped(ShapeMesh::boundary(rounded, {2.3f, 1.6f, 30.f, 50.f}, 0), 56);
    // Lies 4 px inside the outer rectangle on each side. Passed in the same fill, the two leave a
    // hole by the even-odd rule; in separate fills their coverage would add up.
    auto innerPath = flipped(ShapeMesh::boundary(rounded, {6.3f, 5.6f, 22.f, 42.f}, 0), 56);
    std::vector<CoverageMask::Path> square{{{4.5f, 3}, {20.5f, 3}, {20.5f, 40}, {4.5f, 40}}};
    std::vector<CoverageMask::Path> slanted{{{10, -4}, {40, 20}, {12, 70}}};
    struct Case {
        const char* name;
        std::vector<std::vector<CoverageMask::Path>> fills;
    };
    const Case cases[] = {
        {"rounded rectangle", {{roundedPath}}},
        {"ring", {{roundedPath, innerPath}}},
        {"two fills overlapping", {square, slanted}},
        {"past the edges", {slanted}},
        {"below the mask", {{{{5, 60}, {20, 60}, {5, 80}}}}},
        {"nothing filled", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CoverageMask mask(36, 56);
        for (const auto& paths : c.fills) mask.fill(paths);
        SurfacePtr surface = mask.toSurface();
        ASSERT_TRUE(surface);
        for (int y = 0; y < 56; ++y)
            for (int x = 0; x < 36; ++x) {
                float expected = referenceCoverage(c.fills, x, y);
                ASSERT_NEAR(mask.coverage(x, y), expected, 1e-4f) << x << "," << y;
                auto alpha = static_cast<const std::uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x] >> 24;
                // Coverage above 1 is capped here, so 2 gives alpha 255. The tolerance allows for
                // the half step lost in rounding to a whole alpha, plus a little float error.
                ASSERT_NEAR(float(alpha), std::min(1.f, mask.coverage(x, y)) * 255.f, 0.51f) << x << "," << y;
            }
    }
}

// GoogleTest wants one fixture class per suite name, so the drawing test cannot share the name
// SpriteTest, which plain TEST already uses.
class SpriteDrawTest : public RenderTestWorld {};

TEST_F(SpriteDrawTest, TintFlipAndNativeSize) {
    build(nlohmann::json::parse(R"({"objects": [
        {"name": "Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [
            {"type": "Camera", "orthographicSize": 9.6, "backgroundColor": "#000000"}]},
        {"name": "Wedge", "components": [{"type": "SpriteRenderer", "color": "#ff0000",
            "sprite": {"shape": "polygon", "points": [[0, 0], [1, 0], [0, 1]]}, "size": [2, 2]}]},
        {"name": "Native", "position": [-3, -3, 0], "components": [{"type": "SpriteRenderer",
            "sprite": {"shape": "rectangle"}, "color": "#00ff0080"}]}
    ]})"));
    draw();
    // The wedge fills the lower-left half of its 200 px square.
    EXPECT_TRUE(closeTo(pixel(540 - 60, 960 - 60), {1, 0, 0}));
    EXPECT_TRUE(closeTo(pixel(540 + 60, 960 + 60), {0, 0, 0}));
    // Native size: 100 px (1 unit) at pixelsPerUnit 100; half-transparent green on black.
    EXPECT_TRUE(closeTo(pixel(540 - 300 + 45, 960 - 300), {0, 0.5f, 0}, 0.03f));
    EXPECT_TRUE(closeTo(pixel(540 - 300 + 55, 960 - 300), {0, 0, 0}));
    // Changing the component is enough for the next draw(); the scene is not built again. The
    // mirrored wedge fills the lower right half.
    world.find("Wedge")->getComponent<SpriteRenderer>()->flipX = true;
    draw();
    EXPECT_TRUE(closeTo(pixel(540 + 60, 960 - 60), {1, 0, 0}));
    EXPECT_TRUE(closeTo(pixel(540 - 60, 960 + 60), {0, 0, 0}));
}

} // namespace
} // namespace render_test
