/*
 * Filters the move count: a call reaches Level::IncreaseMoves only with the lock open and the
 * stick turned, and then the lock shuts for one second.
 */
#include "game/levels/chapter1/Level10.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "game/toolkit/Dragger.h"

namespace game {

void Level10::IncreaseMoves() {
    // A call refused for an unturned stick leaves the lock open, so the next one is judged at
    // once.
    if (!allowMove || !stickTurned()) return;
    Level::IncreaseMoves();
    allowMove = false;
    StartRoutine(openMoveLockAfterASecond());
}

bool Level10::stickTurned() const {
    if (_draggers.empty() || !_draggers.front()) {
        eng::Log::error("Level10: no stick to judge, the level has no first dragger.");
        return false;
    }
    const auto& parts = _draggers.front()->transform().children();
    if (parts.empty()) {
        eng::Log::error("Level10: no stick to judge, the first dragger has no child.");
        return false;
    }
    // Compared with exactly 0, so the slightest turn in either direction is enough.
    return parts.front()->rotation().z != 0;
}

eng::Routine Level10::openMoveLockAfterASecond() {
    co_await eng::WaitSeconds{1.f};
    allowMove = true;
}

ENGINE_REGISTER(Level10, Level) { type.opNoArg("IncreaseMoves", &Level10::IncreaseMoves); }

} // namespace game
