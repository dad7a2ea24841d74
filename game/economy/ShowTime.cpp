/*
 * Writes the lives label on each update from another component's health, found by type and field
 * name rather than by including its class. Until that value can be read, the label keeps the text
 * it has.
 */
#include "game/economy/ShowTime.h"

#include "engine/core/Reflect.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/localisation/FixedEnglishTexts.h"

namespace game {

void ShowTime::Update() {
    if (!timeText) return;
    if (auto health = chapter2Health()) timeText->text = FixedEnglishTexts::livesText(*health);
}

// Read through the type registry: the chapter-2 frame registers HealthState with its
// "Health" field.
std::optional<int> ShowTime::chapter2Health() const {
    eng::Component* state = world().findComponentByTypeName("HealthState");
    const eng::TypeInfo* type = state ? state->typeInfo() : nullptr;
    const eng::FieldInfo* field = type ? type->findField("Health") : nullptr;
    if (!field) return std::nullopt;
    eng::json value = field->write(*state);
    // A Health that is not written as a whole number counts as none, so get<int>() is reached only
    // with an integer.
    if (!value.is_number_integer()) return std::nullopt;
    return value.get<int>();
}

eng::Routine ShowTime::play() { co_await eng::WaitSeconds{3.f}; }

ENGINE_REGISTER(ShowTime, eng::Behaviour) {
    type.field("timeText", &ShowTime::timeText);
    type.field("splash", &ShowTime::splash);
    type.field("home", &ShowTime::home);
}

} // namespace game
