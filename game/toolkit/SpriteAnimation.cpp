/*
 * Steps through pictures on a timer: Update adds up frame time, nextIndex picks the next index by
 * loop type and show puts it on the image found in Start. A missing image or an empty list is
 * logged, after which show changes nothing.
 */
#include "game/toolkit/SpriteAnimation.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace game {

void SpriteAnimation::Start() {
    image = gameObject().getComponent<eng::Image>();
    if (!image) eng::Log::error("SpriteAnimation on '" + gameObject().path() + "' has no image to animate.");
    if (_sprites.empty()) eng::Log::error("SpriteAnimation on '" + gameObject().path() + "' has no pictures.");
    show();
}

void SpriteAnimation::Update() {
    currentTime += eng::Time::delta();
    if (currentTime < delay) return;
    // Time beyond the delay is dropped: with a delay of 0.1 and frames of 0.04 s, each picture
    // lasts 0.12 s.
    currentTime = 0;
    currentIndex = nextIndex();
    show();
}

int SpriteAnimation::nextIndex() const {
    const int last = static_cast<int>(_sprites.size()) - 1;
    switch (loopType) {
    case Loop_Type::Restart: return currentIndex < last ? currentIndex + 1 : 0;
    case Loop_Type::Once: return currentIndex < last ? currentIndex + 1 : currentIndex;
    }
    return currentIndex;
}

void SpriteAnimation::show() {
    if (image && currentIndex >= 0 && currentIndex < static_cast<int>(_sprites.size()))
        image->sprite = _sprites[static_cast<std::size_t>(currentIndex)];
}

ENGINE_REGISTER(SpriteAnimation, eng::Behaviour) {
    type.field("_sprites", &SpriteAnimation::_sprites);
    type.field("delay", &SpriteAnimation::delay);
    type.field("loopType", &SpriteAnimation::loopType);
}

} // namespace game
