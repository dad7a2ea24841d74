#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace game {

// A button that leaves for another scene, like the menu's chapter buttons do: the
// loading panel shows and the scene loads half a second later.
class SceneLoadButton : public eng::Behaviour {
public:
    std::string sceneName;
    eng::Ref<eng::GameObject> loadingPanel;

    void Load();

private:
    eng::Routine loadSoon();
};

} // namespace game
