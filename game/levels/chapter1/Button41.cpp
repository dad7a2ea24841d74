/*
 * Flips type on each click and puts the matching sprite on the image that Start looked up.
 */
#include "game/levels/chapter1/Button41.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"

namespace game {

void Button41::Start() {
    image = gameObject().getComponent<eng::Image>();
    if (!image) eng::Log::error("Button41 on '" + gameObject().path() + "' has no image to show its state.");
    show(sp1);
}

void Button41::OnClick() {
    // From type_01 the first click goes to type_02 with sp2, the second back to type_01 with sp1.
    if (type == ButtonType41::type_02) {
        type = ButtonType41::type_01;
        show(sp1);
    } else {
        type = ButtonType41::type_02;
        show(sp2);
    }
}

void Button41::show(const eng::Sprite& sprite) {
    // Without an image the state still flips; only the picture is left out.
    if (image) image->sprite = sprite;
}

ENGINE_REGISTER(Button41, eng::Behaviour) {
    type.field("sp1", &Button41::sp1);
    type.field("sp2", &Button41::sp2);
    type.field("type", &Button41::type);
    type.opNoArg("OnClick", &Button41::OnClick);
}

} // namespace game
