/*
 * Finds the image and button on its own object at the start and swaps the picture on each click. A
 * missing button is logged, but the scene can still call the registered operation.
 */
#include "game/toolkit/ToggleSprite.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

void ToggleSprite::Start() {
    image = gameObject().getComponent<eng::Image>();
    if (!image) eng::Log::error("ToggleSprite on '" + gameObject().path() + "' has no image to flip.");
    auto* button = gameObject().getComponent<eng::Button>();
    if (!button) {
        eng::Log::error("ToggleSprite on '" + gameObject().path() + "' has no button to listen to.");
        return;
    }
    // The button may outlive this behaviour, so the listener holds a Ref and tests it on each
    // click.
    button->addListener([self = eng::Ref<ToggleSprite>(this)] {
        if (self) self->OnToggleSprite();
    });
}

void ToggleSprite::OnToggleSprite() {
    if (!image) return;
    image->sprite = image->sprite == sp1 ? sp2 : sp1;
}

ENGINE_REGISTER(ToggleSprite, eng::Behaviour) {
    type.field("sp1", &ToggleSprite::sp1);
    type.field("sp2", &ToggleSprite::sp2);
    type.opNoArg("OnToggleSprite", &ToggleSprite::OnToggleSprite);
}

} // namespace game
