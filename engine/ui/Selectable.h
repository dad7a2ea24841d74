#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace eng {

class Graphic;

enum class SelectableTransition { None, ColorTint };

// The base of the interactive widgets: whether the player can use it, and the tint of
// its target graphic for each state (normal, under the pointer, pressed, selected,
// not interactable). The tint multiplies the graphic's own colour.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    SelectableTransition transition = SelectableTransition::ColorTint;
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::white();
    Color highlightedColor = {0.96f, 0.96f, 0.96f, 1};
    Color pressedColor = {0.78f, 0.78f, 0.78f, 1};
    Color selectedColor = {0.96f, 0.96f, 0.96f, 1};
    Color disabledColor = {0.78f, 0.78f, 0.78f, 0.5f};

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable);
    // Interactable, enabled and on an active object.
    bool IsInteractable() const;
    State state() const;
    bool isSelected() const;
    void Select();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;

protected:
    // Puts the target graphic's colour in line with the state.
    void refreshTransition();

private:
    Color tintFor(State state) const;

    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
    // The graphic's colour before the tint, and the colour last given to it.
    Color baseColor_;
    Color appliedColor_;
    bool tinting_ = false;
};

} // namespace eng

#include "engine/core/FieldCodec.h"
ENGINE_ENUM_NAMES(eng::SelectableTransition, {"None", eng::SelectableTransition::None},
                  {"ColorTint", eng::SelectableTransition::ColorTint});
