#include "game/toolkit/ToggleSprite.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "game/toolkit/OwnButton.h"

namespace game {

void ToggleSprite::Start() {
    image = gameObject().getComponent<eng::Image>();
    if (!image) eng::Log::error("ToggleSprite on '" + gameObject().path() + "' has no image to flip.");
    listenToOwnButton(*this, "ToggleSprite", &ToggleSprite::OnToggleSprite);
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
