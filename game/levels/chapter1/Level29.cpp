/*
 * Compares a typed number with a count taken afresh at that moment, so the right answer changes as
 * balloons drift in and out of view. The visible area is reduced to an upright box and the corners
 * of each balloon are tested against it. Both ways the level can end also pause the shared
 * animation.
 */
#include "game/levels/chapter1/Level29.h"

#include "engine/anim/TweenAnimation.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Reflect.h"
#include "engine/device/Device.h"
#include "game/core/GameManager.h"
#include "game/core/UiManager.h"

#include <algorithm>

namespace game {
namespace {

struct Area {
    float minX, minY, maxX, maxY;
    bool holds(const eng::Vec3& p) const { return p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY; }
};

// Starts the box at the first corner and widens it over the rest, so the order of the corners
// doesn't matter. For a rotated rectangle the result is the upright box around it, larger than the
// rectangle itself.
Area areaOf(const eng::RectTransform& rect) {
    const auto corners = rect.worldCorners();
    Area a{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const auto& c : corners) {
        a.minX = std::min(a.minX, c.x);
        a.minY = std::min(a.minY, c.y);
        a.maxX = std::max(a.maxX, c.x);
        a.maxY = std::max(a.maxY, c.y);
    }
    return a;
}

} // namespace

int Level29::balloonsOnScreen() const {
    if (!rectTransform) return 0;
    const Area visible = areaOf(*rectTransform);
    return static_cast<int>(std::count_if(baloons.begin(), baloons.end(), [&](const eng::Ref<Baloon>& b) {
        if (!b || b->baloonColor != baloonColorReq) return false;
        const auto* rect = dynamic_cast<const eng::RectTransform*>(&b->transform());
        if (!rect) return false;
        const auto corners = rect->worldCorners();
        // One corner is enough: a balloon cut by the edge of the screen counts, and the edge
        // itself belongs to the area.
        return std::any_of(corners.begin(), corners.end(), [&](const eng::Vec3& c) { return visible.holds(c); });
    }));
}

void Level29::EnterBaloonCount(int n) {
    GameManager* manager = GameManager::Instance();
    if (n == balloonsOnScreen()) {
        if (manager) manager->LevelClear();
        stopBalloons();
        return;
    }
    triesAllowed -= 1;
    // The HUD is given the number of tries left after this miss, hence the subtraction first.
    if (UiManager* hud = UiManager::Instance()) hud->LooseHeart(triesAllowed);
    eng::Device::vibrate();
    if (triesAllowed == 0) {
        if (manager) manager->LevelFail();
        stopBalloons();
    }
}

void Level29::stopBalloons() {
    if (animation) animation->Pause();
}

ENGINE_REGISTER(Level29, Level) {
    type.field("animation", &Level29::animation);
    type.field("baloonColorReq", &Level29::baloonColorReq);
    type.field("baloons", &Level29::baloons);
    type.field("rectTransform", &Level29::rectTransform);
    type.opWith<int>("EnterBaloonCount", &Level29::EnterBaloonCount);
}

} // namespace game
