/*
 * Loads scene text into the test world through the engine's own loader and registers the two
 * helper behaviours so that JSON scenes can name them.
 */
#include "AnimTestSupport.h"

#include "engine/core/Reflect.h"
#include "engine/data/SceneLoader.h"

#include <nlohmann/json.hpp>

namespace animtest {

std::vector<eng::GameObject*> AnimStage::load(const std::string& sceneJson) {
    return eng::SceneLoader::addObjects(world, nlohmann::json::parse(sceneJson), "anim-test.json");
}

ENGINE_REGISTER(AnimTintProbe, eng::Behaviour) { type.field("color", &AnimTintProbe::color); }

ENGINE_REGISTER(AnimCallCounter, eng::Behaviour) { type.op("Count", &AnimCallCounter::Count); }

} // namespace animtest
