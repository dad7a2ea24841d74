#include "AnimTestSupport.h"

#include "engine/core/Reflect.h"
#include "engine/data/SceneBuilder.h"

#include <nlohmann/json.hpp>

namespace animtest {

std::vector<eng::GameObject*> AnimStage::load(const std::string& sceneJson) {
    world.setBuilding(true);
    try {
        auto roots = eng::SceneBuilder(world, "/nonexistent-templates").buildScene(nlohmann::json::parse(sceneJson), "anim-test.json");
        world.setBuilding(false);
        world.commitBuilt(roots);
        return roots;
    } catch (...) {
        world.setBuilding(false);
        world.discardPending();
        throw;
    }
}

ENGINE_REGISTER(AnimTintProbe, eng::Behaviour) { type.field("color", &AnimTintProbe::color); }

ENGINE_REGISTER(AnimCallCounter, eng::Behaviour) { type.op("Count", &AnimCallCounter::Count); }

} // namespace animtest
