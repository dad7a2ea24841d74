#pragma once
#include "engine/core/Color.h"
#include "engine/core/Ref.h"

#include <optional>

namespace eng {

class Component;
class GameObject;
struct FieldInfo;

// The tint of an object, reached through the registry: the first component of the
// object whose registered type has a colour field named "color" (images, texts,
// sprites). Animations and tweens need no header of the drawing components.
class ColorBinding {
public:
    ColorBinding() = default;
    static ColorBinding find(const GameObject& object);

    bool valid() const { return field_ && component_; }
    // The colour now, or nothing when the component is gone.
    std::optional<Color> get() const;
    void set(Color color) const;

private:
    Ref<Component> component_;
    const FieldInfo* field_ = nullptr;
};

} // namespace eng
