/*
 * Edits a copy of the manager's level list in two steps: DoArrange fills _levels, then
 * AssignLevels writes its leading entries back, so they must run in that order. LevelButtons works
 * apart from these and touches only the buttons. The print commands compare the rectangle's world
 * corners with one screen rectangle and change nothing but the log.
 */
#include "game/flow/Misc.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/Level.h"
#include "game/flow/LevelSelectionButton.h"

#include <string>

namespace game {
namespace {

std::string pointText(eng::Vec2 p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }

} // namespace

void Misc::DoArrange() {
    if (!gameManager) {
        eng::Log::error("Misc: no game manager to arrange the levels of.");
        return;
    }
    // Entries are replaced, not shifted, and are read from the manager's list, not from the copy:
    // levels A, B, C, D with wanted numbers 3, 1 give C, A, C, D.
    _levels = withLevelsInFront(gameManager->_levels, _reqLevels, [](int number, int place) {
        eng::Log::error("Misc: there is no level " + std::to_string(number) + " to move to place " +
                        std::to_string(place) + ".");
    });
}

void Misc::AssignLevels() {
    if (!gameManager) return;
    // Stops at the shortest of the three lists, so places beyond the wanted numbers keep the
    // manager's own levels, and an empty working copy writes nothing.
    for (std::size_t k = 0; k < _reqLevels.size() && k < _levels.size() && k < gameManager->_levels.size(); ++k)
        gameManager->_levels[k] = _levels[k];
}

void Misc::LevelButtons() {
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        if (!buttons[k]) continue;
        // The index counts from 0 and the label from 1: the third button gets index 2 and shows 3.
        // An empty entry is skipped but still uses up its number.
        buttons[k]->levelIndex = static_cast<int>(k);
        const auto& children = buttons[k]->transform().children();
        if (children.empty()) continue;
        if (auto* label = children.front()->gameObject().getComponent<eng::Text>()) label->text = std::to_string(k + 1);
    }
}

eng::Rect Misc::GetScreenRect() const {
    const eng::Vec2 size = eng::Camera::screenSize();
    return {0, 0, size.x, size.y};
}

bool Misc::onScreen(bool throughCamera) const {
    if (!rectTransform) return false;
    const eng::Rect screen = GetScreenRect();
    // One corner outside is enough for "off", so a rectangle larger than the screen that covers it
    // completely is also reported as off.
    for (const eng::Vec3& corner : rectTransform->worldCorners()) {
        eng::Vec2 point = corner.xy();
        // Without a camera the world corner is used as it is, which is a screen point only on an
        // overlay canvas.
        if (throughCamera && cam) point = cam->worldToScreenPoint(corner).xy();
        if (!screen.contains(point)) return false;
    }
    return true;
}

void Misc::PrintTransformPosition() {
    eng::Log::info(std::string("seen through the camera the rectangle is ") + (onScreen(true) ? "on" : "off") +
                   " the screen");
}

void Misc::PrintTransformPosition2() {
    eng::Log::info(std::string("on the overlay canvas the rectangle is ") + (onScreen(false) ? "on" : "off") +
                   " the screen");
}

void Misc::PrintTransformPosition4() {
    // Stays silent without a rectangle, whereas the two commands above then report "off".
    if (!rectTransform) return;
    const eng::Rect screen = GetScreenRect();
    for (const eng::Vec3& corner : rectTransform->worldCorners())
        eng::Log::info("corner " + pointText(corner.xy()) + (screen.contains(corner.xy()) ? " on" : " off") +
                       " the screen");
}

ENGINE_REGISTER(Misc, eng::Behaviour) {
    type.field("gameManager", &Misc::gameManager);
    type.field("_reqLevels", &Misc::_reqLevels);
    type.field("_levels", &Misc::_levels);
    type.field("buttons", &Misc::buttons);
    type.field("rectTransform", &Misc::rectTransform);
    type.field("cam", &Misc::cam);
    type.field("mainCanvas", &Misc::mainCanvas);
    type.op("DoArrange", &Misc::DoArrange);
    type.op("AssignLevels", &Misc::AssignLevels);
    type.op("LevelButtons", &Misc::LevelButtons);
    type.op("PrintTransformPosition", &Misc::PrintTransformPosition);
    type.op("PrintTransformPosition2", &Misc::PrintTransformPosition2);
    type.op("PrintTransformPosition4", &Misc::PrintTransformPosition4);
}

} // namespace game
