/*
 * Keeps a chosen index into a list of option strings, shows its text in a caption and, when
 * opened, builds a temporary list of clickable objects under the root canvas. A DropdownItem on
 * the blocker and on each row calls back into Hide or chooseFromList, and the latter goes through
 * setValue before it closes the list. The index is checked against the options only once the
 * component has awoken; Start runs that check on a value stored earlier.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/Reflect.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DropdownItem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace eng {
namespace {

RectTransform& rectOf(GameObject& o) { return static_cast<RectTransform&>(o.transform()); }

constexpr Color kListColour{1, 1, 1, 1};
constexpr Color kChosenColour{0.85f, 0.85f, 0.85f, 1};

} // namespace

void Dropdown::setValue(int value) {
    int before = value_;
    setValueWithoutNotify(value);
    // The comparison comes after clamping, so a request that ends on the same index is silent:
    // with three options and value 2, setValue(7) clamps to 2 and notifies nobody.
    if (value_ == before || !hasAwoken()) return;
    onValueChanged.invoke();
    // Loops over a copy, because a listener may call addListener and make the vector reallocate
    // during the loop.
    auto listeners = listeners_;
    for (auto& listener : listeners) listener(value_);
}

void Dropdown::setValueWithoutNotify(int value) {
    // A scene may give the value before the options; it is checked once they are all there.
    if (!hasAwoken()) {
        value_ = value;
        return;
    }
    // Without options last is 0, so the value becomes 0 and the caption is emptied.
    int last = std::max(0, static_cast<int>(options.size()) - 1);
    value_ = std::clamp(value, 0, last);
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::AddOption(const std::string& option) {
    options.push_back(option);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& more) {
    options.insert(options.end(), more.begin(), more.end());
    RefreshShownValue();
}

std::string Dropdown::selectedText() const {
    // The index can be out of range here: a value given before awakening is stored unchecked, and
    // options is public and can shrink without a call to this class.
    if (value_ < 0 || value_ >= static_cast<int>(options.size())) return "";
    return options[value_];
}

void Dropdown::RefreshShownValue() {
    if (Text* caption = captionText.get()) caption->text = selectedText();
}

void Dropdown::Start() { setValueWithoutNotify(value_); }

void Dropdown::LateUpdate() {
    Selectable::LateUpdate();
    // Repeated each frame because options and captionText are public and can change without any
    // method being called.
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The list and the blocker are children of the root canvas, not of this object, so disabling
    // the drop-down would otherwise leave them open.
    Hide();
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    if (isExpanded())
        Hide();
    else
        Show();
}

void Dropdown::chooseFromList(int index) {
    setValue(index);
    Hide();
}

void Dropdown::Show() {
    if (isExpanded() || !IsInteractable() || options.empty()) return;
    Canvas* canvas = gameObject().getComponentInParent<Canvas>();
    if (!canvas) return;
    Transform& root = canvas->rootCanvas()->transform();
    // The blocker is created before the list, so that the list, as the later sibling, lies in
    // front and its rows get their clicks.
    blocker_ = buildBlocker(root);
    list_ = buildList(root);
}

void Dropdown::Hide() {
    if (GameObject* list = list_.get()) world().destroy(list);
    if (GameObject* blocker = blocker_.get()) world().destroy(blocker);
    // Cleared at once, so isExpanded() is false as soon as Hide returns.
    list_.reset();
    blocker_.reset();
}

// Covers the whole canvas behind the list: a click beside the list closes it.
GameObject* Dropdown::buildBlocker(Transform& root) {
    GameObject* blocker = world().createObject("Blocker", &root, true);
    rectOf(*blocker).stretchToParent();
    blocker->addComponent<Image>()->color = Color::clear();
    // The index keeps its default of -1, which DropdownItem takes as a request to close the list.
    auto* item = blocker->addComponent<DropdownItem>();
    item->owner = this;
    return blocker;
}

GameObject* Dropdown::buildList(Transform& root) {
    auto& own = static_cast<RectTransform&>(transform());
    auto& rootRect = static_cast<RectTransform&>(root);
    auto corners = own.worldCorners();
    // The corners are taken into the root's local space, since the list is a child of the root and
    // may have other scales above it than the drop-down has.
    Vec3 lowerLeft = root.inverseTransformPoint(corners[0]);
    Vec3 upperRight = root.inverseTransformPoint(corners[2]);
    float width = upperRight.x - lowerLeft.x;
    float height = itemHeight * static_cast<float>(options.size());
    // Below the drop-down if it fits on the canvas, else above it.
    float top = lowerLeft.y;
    // The pivot is the list's upper-left corner, so top is its upper edge. With four options of
    // height 90 the list is 360 high: from a lower edge at -300 it would reach -660, so on a
    // canvas whose bottom is -540 it moves up until its lower edge meets the drop-down's upper
    // edge.
    if (top - height < rootRect.rect().y) top = upperRight.y + height;

    GameObject* list = world().createObject(gameObject().name() + " List", &root, true);
    RectTransform& rect = rectOf(*list);
    rect.pivot = {0, 1};
    rect.anchoredPosition = {lowerLeft.x, top};
    rect.sizeDelta = {width, height};
    list->addComponent<Image>()->color = kListColour;
    for (int i = 0; i < static_cast<int>(options.size()); ++i) addItem(*list, i, width);
    return list;
}

void Dropdown::addItem(GameObject& list, int index, float width) {
    GameObject* item = world().createObject("Item " + std::to_string(index) + ": " + options[index], &list.transform(), true);
    RectTransform& rect = rectOf(*item);
    rect.anchorMin = rect.anchorMax = {0, 1};
    rect.pivot = {0, 1};
    // Rows hang down from the list's upper-left corner: with a height of 90, index 2 sits at -180.
    rect.anchoredPosition = {0, -itemHeight * static_cast<float>(index)};
    rect.sizeDelta = {width, itemHeight};
    item->addComponent<Image>()->color = index == value_ ? kChosenColour : kListColour;
    auto* choice = item->addComponent<DropdownItem>();
    choice->owner = this;
    choice->index = index;

    GameObject* label = world().createObject("Text", &item->transform(), true);
    RectTransform& labelRect = rectOf(*label);
    labelRect.stretchToParent();
    labelRect.sizeDelta = {-40, 0};
    auto* text = label->addComponent<Text>();
    text->text = options[index];
    text->alignment = TextAnchor::MiddleLeft;
    // Pointer hits then land on the row itself and not on its label.
    text->raycastTarget = false;
    if (Text* caption = captionText.get()) {
        text->fontSize = caption->fontSize;
        text->color = caption->color;
    } else {
        // With no caption to copy from, the size follows the row: 90 * 0.45 is 40.5, cut to 40.
        text->fontSize = static_cast<int>(itemHeight * 0.45f);
    }
}

ENGINE_REGISTER(Dropdown, Selectable) {
    type.field("options", &Dropdown::options);
    type.field("captionText", &Dropdown::captionText);
    type.field("itemHeight", &Dropdown::itemHeight);
    // Goes through setValue, so a value read from a scene before awakening is stored as it is,
    // without clamping or notification.
    type.property<int>("value", [](const Dropdown& d) { return d.value(); }, [](Dropdown& d, int v) { d.setValue(v); });
    type.field("onValueChanged", &Dropdown::onValueChanged);
    type.op("set_value", &Dropdown::setValue);
    type.op("ClearOptions", &Dropdown::ClearOptions);
    type.op("AddOption", &Dropdown::AddOption);
    type.op("Show", &Dropdown::Show);
    type.op("Hide", &Dropdown::Hide);
}

} // namespace eng
