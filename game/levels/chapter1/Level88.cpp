#include "game/levels/chapter1/Level88.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"

namespace game {

void Level88::Start() {
    eng::Input::gyro().setEnabled(true);
    Level::Start();
    quaternion = eng::Input::gyro().attitude();
}

void Level88::Update() {
    if (!txt) return;
    const bool over = turnedOver(eng::Input::gyro().attitude());
    if (txt->activeSelf() != over) txt->setActive(over);
}

// The attitude turns the device's own axes into the world's, z up: lying face up is no
// rotation. The screen's normal (the device's z axis) then has the world height
// 1 - 2 (x^2 + y^2).
bool Level88::turnedOver(const eng::Quaternion& attitude) {
    const eng::Quaternion q = attitude.normalized();
    const float height = 1 - 2 * (q.x * q.x + q.y * q.y);
    return height <= -kFacingDown;
}

ENGINE_REGISTER(Level88, Level) {
    type.field("txt", &Level88::txt);
    type.field("text", &Level88::text);
}

} // namespace game
