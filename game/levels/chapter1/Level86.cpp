/*
 * Turns a picture from the drags of two handles and starts the win when a drag ends with the
 * picture inside the accepted angles. Start must read the handles' places before any drag, because
 * each drag end puts them back there. Between those two points Moving only adds rotation, so the
 * angle builds up over several drags.
 */
#include "game/levels/chapter1/Level86.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Reflect.h"
#include "game/toolkit/Dragger.h"

namespace game {
namespace {

// Gives null both for a missing handle and for one whose transform is not a RectTransform, so
// callers need only one test.
eng::RectTransform* rectOf(const Dragger* d) {
    return d ? dynamic_cast<eng::RectTransform*>(&d->gameObject().transform()) : nullptr;
}

} // namespace

void Level86::Start() {
    Level::Start();
    basePosition = anchoredOf(dragger.get());
    basePosition2 = anchoredOf(dragger2.get());
    if (!mainImg || !dragger || !dragger2) eng::Log::error("Level86: the picture and both handles must be set.");
}

void Level86::Moving(Dragger* d) {
    if (!d || !mainImg) return;
    float side = 0;
    if (d == dragger.get()) side = 1;
    else if (d == dragger2.get()) side = -1;
    // With speed 2, a drag of 5 and direction 1, the first handle turns the picture by 10 degrees
    // and the second by -10. A dragger that is neither handle keeps side 0 and turns nothing.
    const float degrees = side * speed * d->deltaMag * static_cast<float>(d->yAxisDirection);
    mainImg->rotate({0, 0, degrees});
}

void Level86::CheckToWin() {
    // The handles go back before the early return, so they are reset whether or not this drag
    // wins.
    putBack(dragger.get(), basePosition);
    putBack(dragger2.get(), basePosition2);
    if (won || !mainImg || !upright(mainImg->eulerAngles().z)) return;
    won = true;
    WaitAndWin(kWinDelay);
}

eng::Vec3 Level86::anchoredOf(const Dragger* d) {
    const eng::RectTransform* handle = rectOf(d);
    return handle ? eng::Vec3{handle->anchoredPosition.x, handle->anchoredPosition.y, 0} : eng::Vec3{};
}

void Level86::putBack(Dragger* d, eng::Vec3 position) {
    if (eng::RectTransform* handle = rectOf(d)) handle->anchoredPosition = position.xy();
}

ENGINE_REGISTER(Level86, Level) {
    type.field("mainImg", &Level86::mainImg);
    type.field("dragger", &Level86::dragger);
    type.field("dragger2", &Level86::dragger2);
    type.field("speed", &Level86::speed);
    type.op("Moving", &Level86::Moving);
    type.opNoArg("CheckToWin", &Level86::CheckToWin);
}

} // namespace game
