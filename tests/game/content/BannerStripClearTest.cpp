#include "engine/core/GameObject.h"
#include "engine/core/UserPaths.h"
#include "engine/data/SceneList.h"
#include "engine/data/SceneLoader.h"
#include "engine/prefs/Preferences.h"
#include "engine/services/BannerStrip.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Selectable.h"
#include "tests/game/content/ShippedScenes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace game {
namespace {

std::string pathOf(const eng::GameObject& object) {
    std::string path = object.name();
    for (eng::Transform* t = object.transform().parent(); t; t = t->parent()) path = t->gameObject().name() + "/" + path;
    return path;
}

// The buttons of the loaded scene whose rectangle reaches into the banner strip, shown
// now or not (panels, the level objects of the play scene that wait their turn).
std::vector<std::string> buttonsUnderTheBanner(const eng::World& world, const std::string& scene) {
    std::vector<std::string> covered;
    for (eng::Selectable* control : world.findObjectsOfType<eng::Selectable>(true)) {
        if (!control->interactable()) continue;
        const eng::Graphic* graphic = control->gameObject().getComponent<eng::Graphic>();
        if (!graphic || !graphic->raycastTarget) continue;
        const auto corners = graphic->screenCorners();
        float bottom = corners[0].y, top = corners[0].y;
        for (const eng::Vec2& c : corners) {
            bottom = std::min(bottom, c.y);
            top = std::max(top, c.y);
        }
        // A scroll view's items count only where its mask lets them be pressed.
        if (auto clip = eng::RectMask2D::clipFor(control->gameObject())) {
            if (top <= clip->y || bottom >= clip->max().y) continue;
            bottom = std::max(bottom, clip->y);
        }
        if (bottom < eng::BannerStrip::kHeight - 0.5f)
            covered.push_back(scene + ": " + pathOf(control->gameObject()) + " reaches down to y " +
                              std::to_string(static_cast<int>(bottom)));
    }
    return covered;
}

// The banner strip keeps the bottom of the screen in every scene: no button of the HUD,
// the chapter-2 frame, the menus or any level may lie under it, where taps would land
// on the banner.
TEST(BannerStrip, NoButtonOfAnySceneLiesUnderIt) {
    testing::ShippedScenes shipped;
    testing::ServicedRun& run = shipped.run;
    std::vector<std::string> covered;
    for (int index = 0; index < run.world.sceneCount(); ++index) {
        const std::string name = shipped.list.at(index)->name;
        ASSERT_TRUE(run.world.loadSceneNow(name)) << name;
        run.frames(3);
        for (const std::string& line : buttonsUnderTheBanner(run.world, name)) covered.push_back(line);
    }
    std::string listed;
    for (const std::string& line : covered) listed += line + "\n";
    EXPECT_TRUE(covered.empty()) << listed;
}

} // namespace
} // namespace game
