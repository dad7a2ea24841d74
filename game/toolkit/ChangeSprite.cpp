/*
 * Start ties the object's own button to changeSprite, which puts the stored sprite on the object's
 * own image.
 */
#include "game/toolkit/ChangeSprite.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

void ChangeSprite::Start() {
    auto* button = gameObject().getComponent<eng::Button>();
    if (!button) {
        eng::Log::error("ChangeSprite on '" + gameObject().path() + "' has no button to listen to.");
        return;
    }
    // The button keeps this listener, so it holds a Ref and tests it before calling.
    button->addListener([self = eng::Ref<ChangeSprite>(this)] {
        if (self) self->changeSprite();
    });
}

void ChangeSprite::changeSprite() {
    auto* image = gameObject().getComponent<eng::Image>();
    if (!image) {
        eng::Log::error("ChangeSprite on '" + gameObject().path() + "' has no image to change.");
        return;
    }
    image->sprite = sprite;
    // A tint meant for the old picture would otherwise colour the new one.
    image->color = eng::Color::white();
}

ENGINE_REGISTER(ChangeSprite, eng::Behaviour) {
    type.field("sprite", &ChangeSprite::sprite);
    type.opNoArg("changeSprite", &ChangeSprite::changeSprite);
}

} // namespace game
