/*
 * Drives toggles, scroll views, scrollbars, buttons and drop-downs with simulated taps, drags and
 * wheel turns, then checks their state and what their listeners were told. Positions are screen
 * points with y up, and the canvas centre is (540, 960). The scroll tests share a fixture that
 * links a view, its content and a vertical bar, so a change to one must show in the others. A
 * value set from code reaches its partner in a frame, which is why frame() stands between setting
 * and checking.
 */
#include "UiTestSupport.h"

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace ui_test {
namespace {

using eng::Vec2;

// The cast is unchecked, so it suits only objects created with a RectTransform, as box() does.
eng::RectTransform& rectOf(eng::GameObject* o) { return static_cast<eng::RectTransform&>(o->transform()); }

TEST_F(UiFixture, ToggleFlipsOnClickAndDrawsItsMarkOnlyWhileOn) {
    eng::GameObject* o = box("Toggle", {540, 960}, {100, 100});
    eng::GameObject* mark = box("Mark", {540, 960}, {60, 60}, &o->transform());
    // The mark lies over the middle of the toggle, where the taps land; without this its image
    // would take the pointer hit itself.
    mark->getComponent<eng::Image>()->raycastTarget = false;
    auto* toggle = o->addComponent<eng::Toggle>();
    toggle->graphic = mark->getComponent<eng::Image>();
    std::vector<bool> told;
    toggle->addListener([&](bool on) { told.push_back(on); });

    // The toggle starts on, so the first tap turns it off. That gives the order false, true in the
    // list of notices.
    tap({540, 960});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(mark->getComponent<eng::Image>()->enabled());
    tap({540, 960});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(mark->getComponent<eng::Image>()->enabled());
    toggle->setIsOn(true);  // no change, nobody told
    toggle->setInteractable(false);
    tap({540, 960});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(told, (std::vector<bool>{false, true}));
}

class ScrollFixture : public UiFixture {
protected:
    ScrollFixture() {
        // A 400 x 400 view on a 400 x 1400 column of content; a bar beside it.
        eng::GameObject* view = box("View", {540, 960}, {400, 400});
        eng::GameObject* body = box("Content", {540, 960}, {400, 1400}, &view->transform());
        // With the pivot at the top edge, anchoredPosition.y is the height of the content's top
        // above the view's centre: 200 at the start. Of 1400, 400 are visible and 1000 hidden, so
        // y runs from 200 to 1200 and the normalized position is 1 - (y - 200) / 1000.
        rectOf(body).pivot = {0.5f, 1};
        rectOf(body).anchoredPosition = {0, 200};  // top edges together
        eng::GameObject* track = box("Track", {800, 960}, {40, 400});
        eng::GameObject* handle = box("Handle", {800, 960}, {40, 40}, &track->transform());
        // With no size of its own, the handle is sized by the anchors that the scrollbar gives it.
        rectOf(handle).sizeDelta = {0, 0};
        scroll = view->addComponent<eng::ScrollRect>();
        scroll->content = &rectOf(body);
        scroll->horizontal = false;
        bar = track->addComponent<eng::Scrollbar>();
        bar->handleRect = &rectOf(handle);
        // Value 1 is at the top of the track, which matches a normalized position of 1 for content
        // scrolled to its top.
        bar->direction = eng::ScrollbarDirection::BottomToTop;
        scroll->verticalScrollbar = bar;
        content = &rectOf(body);
        // One frame lets the bar take its size and value from the view before a test reads them.
        frame();
    }
    eng::ScrollRect* scroll = nullptr;
    eng::Scrollbar* bar = nullptr;
    eng::RectTransform* content = nullptr;
};

TEST_F(ScrollFixture, DraggingMovesTheContentAndTheBarFollowsWithinTheEnds) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    EXPECT_FLOAT_EQ(bar->value(), 1);
    EXPECT_NEAR(bar->size(), 400.f / 1400.f, 1e-5f);

    // Moving up by 500 takes y from 200 to 700, which is 1 - 500 / 1000 = 0.5 on the bar. The
    // second drag would reach 1700 and is held at 1200.
    drag({540, 900}, {540, 1400}, 5);  // content up by 500 of its 1000 hidden
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 700);
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);

    drag({540, 900}, {540, 1900}, 5);  // far past the end
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 1200);
    EXPECT_FLOAT_EQ(bar->value(), 0);
}

TEST_F(ScrollFixture, SettingTheBarsValueScrollsTheContent) {
    bar->setValue(0.25f);
    frame();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.25f);
    // A value of 0.25 leaves three quarters of the hidden 1000 above the view: 750 on top of the
    // starting 200.
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 200 + 750);
    // The handle covers its share of the track at the value's place.
    EXPECT_NEAR(bar->handleRect->anchorMin.y, 0.25f * (1 - bar->size()), 1e-5f);
    // Values outside 0..1 are brought to the nearest end.
    bar->setValue(7);
    EXPECT_FLOAT_EQ(bar->value(), 1);
}

TEST_F(ScrollFixture, TheMouseWheelScrollsTheViewUnderThePointer) {
    device.moveTo({540, 960});
    device.scroll({0, -2});  // down two notches: the content goes up
    frame();
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 200 + 2 * scroll->scrollSensitivity);
    // This point is left of both the view and the long content, which span 340..740 across, so the
    // wheel must have no effect.
    device.moveTo({100, 100});
    device.scroll({0, -2});  // not over the view
    frame();
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 200 + 2 * scroll->scrollSensitivity);
    device.moveTo({540, 960});
    device.scroll({0, 50});  // up, past the top
    frame();
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 200);
}

TEST_F(ScrollFixture, DraggingFromAButtonInTheListScrollsAndIsNoClick) {
    eng::GameObject* item = box("Item", {540, 1100}, {300, 80}, &content->gameObject().transform());
    auto* button = item->addComponent<eng::Button>();
    int clicks = 0;
    button->addListener([&] { ++clicks; });
    // The point is read back from the transform because box() measures from the parent's position,
    // and the content's pivot is at its top edge, not its centre.
    Vec2 start = static_cast<eng::RectTransform&>(item->transform()).position().xy();
    ASSERT_EQ(events.objectUnder(start), item);
    device.press(start);
    frame();
    EXPECT_EQ(button->state(), eng::Selectable::State::Pressed);
    // These are distances from the start and not steps, so the content ends 200 higher, at 200 +
    // 200 = 400.
    for (float dy : {50.f, 100.f, 200.f}) {
        device.moveTo(start + Vec2{0, dy});
        frame();
        EXPECT_NE(button->state(), eng::Selectable::State::Pressed);  // a drag lets go of the button
    }
    device.release();
    frame();
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 400);
    // The item moved with the content, so its position is read again. The tap shows that the
    // button still works after the drag.
    tap(static_cast<eng::RectTransform&>(item->transform()).position().xy());
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollFixture, ItemsScrolledOutOfTheMaskedViewCannotBePressed) {
    // The content's parent is the view, so the mask covers the view's 400 x 400 area.
    content->gameObject().transform().parent()->gameObject().addComponent<eng::RectMask2D>();
    // The last item of the column, 1300 below the content's top: out of sight at first.
    eng::GameObject* item = box("Last", {540, 960}, {400, 100}, &content->gameObject().transform());
    auto& rect = static_cast<eng::RectTransform&>(item->transform());
    // Anchored to the content's top, the item's centre lies 1350 below it, so its 100 units end
    // exactly at the content's 1400. The centre given to box() no longer counts.
    rect.anchorMin = rect.anchorMax = {0.5f, 1};
    rect.anchoredPosition = {0, -1350};
    int clicks = 0;
    item->addComponent<eng::Button>()->addListener([&] { ++clicks; });
    frame();
    Vec2 itemOnScreen = static_cast<eng::RectTransform&>(item->transform()).position().xy();
    ASSERT_LT(itemOnScreen.y, 760);  // below the view
    tap(itemOnScreen);
    EXPECT_EQ(clicks, 0);

    // Value 0 is the bottom end: the content rises by 1000 and the item's centre comes to 1160 -
    // 1350 + 1000 = 810, inside the view's 760..1160.
    bar->setValue(0);
    frame();
    itemOnScreen = static_cast<eng::RectTransform&>(item->transform()).position().xy();
    ASSERT_GT(itemOnScreen.y, 760);
    tap(itemOnScreen);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiFixture, DropdownListsItsOptionsAndShowsTheChosenOne) {
    eng::GameObject* o = box("Language", {540, 1200}, {400, 80});
    eng::GameObject* caption = box("Label", {540, 1200}, {380, 80}, &o->transform());
    // The caption covers most of the drop-down; with its image disabled, taps land on the
    // drop-down's own image.
    caption->getComponent<eng::Image>()->setEnabled(false);
    auto* dropdown = o->addComponent<eng::Dropdown>();
    dropdown->captionText = caption->addComponent<eng::Text>();
    dropdown->itemHeight = 100;
    dropdown->AddOptions({"English", "Deutsch", "Espa\xC3\xB1ol"});
    int changes = 0;
    dropdown->addListener([&](int) { ++changes; });
    frame();
    EXPECT_EQ(dropdown->captionText->text, "English");

    tap({540, 1200});
    ASSERT_TRUE(dropdown->isExpanded());
    // Items hang below the drop-down, one item height each: the third is 250 below its bottom edge.
    tap({540, 1160 - 250});
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(dropdown->selectedText(), "Espa\xC3\xB1ol");
    EXPECT_EQ(dropdown->captionText->text, "Espa\xC3\xB1ol");

    tap({540, 1200});
    tap({100, 1800});  // beside the list: closes it, chooses nothing
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(dropdown->value(), 2);
    // One choice gives one notice; opening the list and closing it without a choice give none.
    EXPECT_EQ(changes, 1);

    // 9 is past the last index, 2, and the value stays within the list. With the options cleared,
    // the selected text is empty and asking for it does not fail.
    dropdown->setValue(9);
    EXPECT_EQ(dropdown->value(), 2);
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->selectedText(), "");
}

} // namespace
} // namespace ui_test
