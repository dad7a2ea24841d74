/*
 * Gets and sets an object's tint without knowing the component's class, by passing the registered
 * field's value through JSON. find picks the component and field once; get and set then follow the
 * reference again on each call, so a component that has gone yields nothing and is not written.
 */
#include "engine/anim/ColorBinding.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace eng {
namespace {

// A colour is never a reference, so nothing is ever resolved through this reader.
class ValueOnlyReader : public FieldReader {
public:
    void resolveObject(const std::string& path, std::function<void(GameObject&)>) override {
        throw FieldError("a colour does not refer to '" + path + "'");
    }
};

const FieldInfo* colorFieldOf(const Component& c) {
    const TypeInfo* type = c.typeInfo();
    if (!type) return nullptr;
    const FieldInfo* field = type->findField("color");
    // The type is compared as well as the name, since a field called "color" may hold something
    // other than a Color.
    return field && field->typeName == FieldCodec<Color>::name ? field : nullptr;
}

} // namespace

ColorBinding ColorBinding::find(const GameObject& object) {
    ColorBinding binding;
    for (auto& c : object.components()) {
        if (const FieldInfo* field = colorFieldOf(*c)) {
            binding.component_ = c.get();
            binding.field_ = field;
            break;
        }
    }
    return binding;
}

std::optional<Color> ColorBinding::get() const {
    Component* c = component_.get();
    if (!c || !field_) return std::nullopt;
    Color color;
    ValueOnlyReader reader;
    // The field hands its value out as JSON, so it is decoded here into a Color.
    FieldCodec<Color>::read(field_->write(*c), color, reader);
    return color;
}

void ColorBinding::set(Color color) const {
    Component* c = component_.get();
    if (!c || !field_) return;
    ValueOnlyReader reader;
    field_->read(*c, json::array({color.r, color.g, color.b, color.a}), reader);
}

} // namespace eng
