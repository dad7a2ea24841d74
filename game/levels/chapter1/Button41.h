#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace eng {
class Image;
}

namespace game {

enum class ButtonType41 { type_01 = 0, type_02 = 1 };

// A switch button with two states, each with its picture; every click flips it.
class Button41 : public eng::Behaviour {
public:
    eng::Sprite sp1, sp2;
    ButtonType41 type = ButtonType41::type_01;

    void Start() override;
    void OnClick();

private:
    void show(const eng::Sprite& sprite);

    eng::Ref<eng::Image> image;
};

} // namespace game

ENGINE_ENUM_NAMES(game::ButtonType41, {"type_01", game::ButtonType41::type_01}, {"type_02", game::ButtonType41::type_02});
