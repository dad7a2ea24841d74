/*
 * Builds the help screen lazily and then only switches it on and off. `show` can be called every
 * frame: it does nothing until the help is first wanted, and after that acts only when the
 * visibility changes. The text is composed when the objects are built and again at each reopening,
 * so it can follow a change of language.
 */
#include "engine/input/InputHelpOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace eng {
namespace {

constexpr int kOnTopOfEverything = 32000;

RectTransform& rectOf(GameObject& o) { return static_cast<RectTransform&>(o.transform()); }

InputHelpOverlay::TextProvider& provider() {
    static InputHelpOverlay::TextProvider p;
    return p;
}

} // namespace

void InputHelpOverlay::setTextProvider(TextProvider p) { provider() = std::move(p); }

std::string InputHelpOverlay::text() const {
    std::vector<std::string> shown;
    if (provider()) shown = provider()(lines_);
    // Covers both a missing provider and one that returns an empty list. It also guarantees the
    // title that `front()` needs below, even if the overlay was made with no lines.
    if (shown.empty()) {
        shown = lines_;
        shown.insert(shown.begin(), kEnglishTitle);
    }
    std::string all = shown.front() + "\n\n";
    for (std::size_t i = 1; i < shown.size(); ++i) all += shown[i] + "\n";
    return all;
}

void InputHelpOverlay::show(World& world, bool visible) {
    GameObject* root = root_.get();
    if (!root && !visible) return;
    // Also builds a new overlay if the reference to the old root no longer yields an object.
    if (!root) root = build(world);
    // Refreshed only on the change from hidden to visible, so the provider is not asked every
    // frame while the help is open.
    if (visible && !root->activeSelf())
        if (GameObject* label = label_.get()) label->getComponent<Text>()->text = text();
    if (root->activeSelf() != visible) root->setActive(visible);
}

GameObject* InputHelpOverlay::build(World& world) {
    GameObject* root = world.createObject("Input Help", nullptr, true);
    // Keeps the overlay, and with it the references stored below, across scene loads.
    world.dontDestroyOnLoad(root);
    auto* canvas = root->addComponent<Canvas>();
    canvas->sortingOrder = kOnTopOfEverything;

    GameObject* panel = world.createObject("Panel", &root->transform(), true);
    rectOf(*panel).stretchToParent();
    auto* shade = panel->addComponent<Image>();
    shade->color = {0, 0, 0, 0.8f};
    shade->raycastTarget = true;  // the screen behind it takes no tap while it is up

    GameObject* label = world.createObject("Text", &panel->transform(), true);
    RectTransform& rect = rectOf(*label);
    rect.stretchToParent();
    rect.sizeDelta = {-120, -240};
    auto* text = label->addComponent<Text>();
    text->raycastTarget = false;
    text->color = Color::white();
    text->fontSize = 40;
    text->alignment = TextAnchor::MiddleLeft;
    text->lineSpacing = 1.4f;
    text->text = this->text();

    root_ = root;
    label_ = label;
    return root;
}

} // namespace eng
