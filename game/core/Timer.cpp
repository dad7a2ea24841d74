/*
 * Counts down frame by frame while run is set and no holding panel is up. StartTimer sets the time
 * and may be called again for a new countdown.
 */
#include "game/core/Timer.h"

#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"

#include <cmath>
#include <cstdio>

namespace game {

void Timer::StartTimer(float t) {
    timer = t;
    run = true;
}

std::string Timer::format(float seconds) {
    // Both parts are rounded down, so with 0.5 seconds left the label shows 00:00 while the
    // countdown still runs.
    long minutes = static_cast<long>(std::floor(seconds / 60.f));
    long rest = static_cast<long>(std::floor(std::fmod(seconds, 60.f)));
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%02ld:%02ld", minutes, rest);
    return buffer;
}

bool Timer::held() const {
    for (const auto& panel : holdWhileShown)
        if (panel && panel->activeInHierarchy()) return true;
    return false;
}

void Timer::Update() {
    if (!run || held()) return;
    timer -= eng::Time::delta();
    if (timer < 0) {
        // Cleared before the manager is called, so a StartTimer made during LevelTimedOut stays in
        // force.
        run = false;
        if (GameManager* manager = GameManager::Instance()) manager->LevelTimedOut();
        return;
    }
    if (timerText) timerText->text = format(timer);
}

ENGINE_REGISTER(Timer, eng::Behaviour) {
    type.field("run", &Timer::run);
    type.field("timerText", &Timer::timerText);
    type.field("holdWhileShown", &Timer::holdWhileShown);
    type.op("StartTimer", &Timer::StartTimer);
}

} // namespace game
