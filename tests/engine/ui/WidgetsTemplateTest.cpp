/*
 * Loads the widget demo template under the fixture's canvas and drives it with taps and typed
 * text, then reads back widget state and the Status label. The constructor builds the template and
 * runs a frame, so the test starts with it in place. The steps share one instance, so each begins
 * from the state the earlier ones left.
 */
#include "UiTestSupport.h"

#include "engine/data/SceneLoader.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace ui_test {
namespace {

// The widget demo template: it loads, and its widgets answer the player.
class WidgetsTemplateTest : public UiFixture {
protected:
    WidgetsTemplateTest() {
        root = eng::SceneLoader::instantiateOrThrow(world, "demos/Widgets", &canvas->transform());
        frame();
    }
    eng::GameObject* part(const char* path) {
        eng::Transform* t = root->transform().find(path);
        return t ? &t->gameObject() : nullptr;
    }
    // Corners 0 and 2 are opposite, so half their sum is the middle. The path must exist, because
    // part() answers null for an unknown one.
    eng::Vec2 centreOf(const char* path) {
        auto corners = static_cast<eng::RectTransform&>(part(path)->transform()).worldCorners();
        return ((corners[0] + corners[2]) * 0.5f).xy();
    }
    std::string status() { return part("Status")->getComponent<eng::Text>()->text; }

    eng::GameObject* root = nullptr;
};

TEST_F(WidgetsTemplateTest, EveryWidgetAnswersThePlayer) {
    tap(centreOf("Button"));
    EXPECT_EQ(status(), "Button pressed");

    auto* toggle = part("Toggle")->getComponent<eng::Toggle>();
    ASSERT_TRUE(toggle->isOn());
    tap(centreOf("Toggle"));
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(status(), "Toggle flipped");

    tap(centreOf("Answer"));
    // Letters are dropped and the entry stops at six characters: 12ab345678 becomes 12345678, of
    // which 123456 stays.
    device.typeText("12ab345678");
    frame();
    EXPECT_EQ(part("Answer")->getComponent<eng::InputField>()->text(), "123456");

    auto* dropdown = part("Language")->getComponent<eng::Dropdown>();
    EXPECT_EQ(part("Language/Label")->getComponent<eng::Text>()->text, "English");
    tap(centreOf("Language"));
    EXPECT_TRUE(dropdown->isExpanded());

    tap(centreOf("Levels/Content/Level 6"));
    EXPECT_FALSE(dropdown->isExpanded());  // the first tap only closed the list
    tap(centreOf("Levels/Content/Level 6"));
    EXPECT_EQ(status(), "Level 6 chosen");

    auto* bar = part("Scrollbar")->getComponent<eng::Scrollbar>();
    EXPECT_LT(bar->size(), 1.f);
    bar->setValue(0);
    frame();
    EXPECT_FLOAT_EQ(part("Levels")->getComponent<eng::ScrollRect>()->verticalNormalizedPosition(), 0);
}

} // namespace
} // namespace ui_test
