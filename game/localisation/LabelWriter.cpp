#include "game/localisation/LabelWriter.h"

#include "game/core/GameServices.h"

namespace game {

void writeLabel(const eng::Ref<eng::Text>& label, LabelGetter getter) {
    if (label) label->text = std::string(getter(GameServices::systemLanguage()));
}

} // namespace game
