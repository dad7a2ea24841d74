// What the page's browser tests read of the running game: the scene, the fingers and
// sensors the input sees, an object's place and text, a stored number. Read only; the page reaches
// these through Module.probe (persistent-storage.js).
#ifdef __EMSCRIPTEN__
#include "engine/automation/AutomationPorts.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"

#include <emscripten.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

// The argument of the next call, written by the page (a path or a key).
char argument[1024];
std::string answer;

const char* reply(const nlohmann::json& value) {
    answer = value.dump();
    return answer.c_str();
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE char* page_probe_argument() { return argument; }
EMSCRIPTEN_KEEPALIVE int page_probe_argument_size() { return sizeof argument; }

EMSCRIPTEN_KEEPALIVE const char* page_probe_state() {
    nlohmann::json touches = nlohmann::json::array();
    for (const eng::Touch& t : eng::Input::touches())
        touches.push_back({{"id", t.fingerId}, {"x", t.position.x}, {"y", t.position.y}});
    eng::World* world = eng::World::currentOrNull();
    eng::Vec3 g = eng::Input::acceleration();
    return reply({{"scene", world ? world->activeSceneName() : ""},
                  {"touches", touches},
                  {"acceleration", {g.x, g.y, g.z}},
                  {"orientation", eng::deviceOrientationName(eng::Input::deviceOrientation())}});
}

// The object at the argument's path: whether it is active, its centre on the 1080 x 1920
// screen (origin bottom left) and the text it shows, if any.
EMSCRIPTEN_KEEPALIVE const char* page_probe_object() {
    eng::World* world = eng::World::currentOrNull();
    eng::GameObject* object = world ? world->findByPath(argument) : nullptr;
    if (!object) return reply({{"found", false}});
    nlohmann::json found{{"found", true}, {"active", object->activeInHierarchy()}};
    std::string why;
    if (auto point = eng::AutomationPorts::instance().screenPoint(*object, why)) {
        found["x"] = point->x;
        found["y"] = point->y;
    }
    if (auto* text = object->getComponentInChildren<eng::Text>(true)) found["text"] = text->text;
    return reply(found);
}

EMSCRIPTEN_KEEPALIVE const char* page_probe_pref_int() {
    if (!eng::Preferences::hasKey(argument)) return reply({{"present", false}});
    return reply({{"present", true}, {"value", eng::Preferences::getInt(argument)}});
}

} // extern "C"
#endif
