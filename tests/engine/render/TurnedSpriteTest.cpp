#include "RenderTestWorld.h"

#include "engine/core/Transform.h"

#include <cmath>
#include <numbers>

namespace render_test {
namespace {

const Color kRed{1, 0, 0};

// A sprite turned out of the screen's plane is drawn as its flat projection: turned
// about x it keeps its width and its height shrinks with the cosine of the turn; about
// y the width shrinks. Turned a quarter about x it is seen edge-on: a flat line.
struct Turn {
    const char* what;
    Vec3 euler;
    Vec3 childEuler;  // the picture's own turn under the turned object
    float width, height;  // in pixels, of a 200 x 200 square
};

float cosine(float degrees) { return std::cos(degrees * std::numbers::pi_v<float> / 180); }

const Turn kTurns[] = {
    {"flat on the screen", {0, 0, 0}, {0, 0, 0}, 200, 200},
    {"tipped back 60 degrees", {-60, 0, 0}, {0, 0, 0}, 200, 100},
    {"tipped back 80 degrees: a sliver", {-80, 0, 0}, {0, 0, 0}, 200, 200 * cosine(80)},
    {"tipped forward 80 degrees", {80, 0, 0}, {0, 0, 0}, 200, 200 * cosine(80)},
    {"edge-on", {-90, 0, 0}, {0, 0, 0}, 200, 0},
    {"turned 60 degrees about y", {0, 60, 0}, {0, 0, 0}, 100, 200},
    {"edge-on, its picture stood back up", {-90, 0, 0}, {90, 0, 0}, 200, 200},
    {"edge-on and turned about y, picture stood up", {-90, 20, 0}, {90, 0, 0}, 200 * cosine(20), 200},
    {"tipped 80, picture stood up by 90: leans 10", {-80, 0, 0}, {90, 0, 0}, 200, 200 * cosine(10)},
};

class TurnedSpriteTest : public RenderTestWorld, public ::testing::WithParamInterface<Turn> {
protected:
    void SetUp() override {
        nlohmann::json picture = {
            {"name", "Picture"},
            {"components", {{{"type", "SpriteRenderer"}, {"sprite", {{"shape", "rectangle"}}},
                             {"color", "#ff0000"}, {"size", {2, 2}}}}}};
        nlohmann::json camera = {
            {"name", "Camera"}, {"tag", "MainCamera"}, {"position", {0, 0, -10}},
            {"components", {{{"type", "Camera"}, {"orthographicSize", 9.6}, {"backgroundColor", "#333333"}}}}};
        nlohmann::json turned = {{"name", "Turned"}, {"children", nlohmann::json::array({picture})}};
        build(nlohmann::json{{"objects", nlohmann::json::array({camera, turned})}});
    }
    int redAlongRow() {
        int n = 0;
        for (int x = 340; x < 740; ++x) n += closeTo(pixel(x, 960), kRed);
        return n;
    }
    int redAlongColumn() {
        int n = 0;
        for (int y = 760; y < 1160; ++y) n += closeTo(pixel(540, y), kRed);
        return n;
    }
};

TEST_P(TurnedSpriteTest, DrawsItsFlatProjection) {
    const Turn& t = GetParam();
    world.find("Turned")->transform().setEulerAngles(t.euler);
    world.find("Picture")->transform().setLocalEulerAngles(t.childEuler);
    draw();
    EXPECT_NEAR(redAlongColumn(), t.height, 2) << t.what;
    // Edge-on it is at most a hairline, which may miss the centre row.
    if (t.height > 2) EXPECT_NEAR(redAlongRow(), t.width, 2) << t.what;
}

INSTANTIATE_TEST_SUITE_P(Turns, TurnedSpriteTest, ::testing::ValuesIn(kTurns));

} // namespace
} // namespace render_test
