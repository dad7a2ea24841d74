/*
 * Writes the calls that reach a probe into one shared list of text lines, and registers the type's
 * fields and operations under string names.
 */
#include "engine/data/SceneProbe.h"

#include "engine/core/Reflect.h"

namespace coretest {

// The list is built on first use and shared by all probes, so lines add up until a caller clears
// it through the returned reference.
std::vector<std::string>& SceneProbe::calls() {
    static std::vector<std::string> log;
    return log;
}

// A null object is logged as the word null, so the call still leaves a line.
void SceneProbe::RecordObject(eng::GameObject* object) { note("RecordObject", object ? object->path() : "null"); }

void SceneProbe::note(const char* operation, const std::string& argument) {
    calls().push_back(gameObject().name() + "." + operation + "(" + argument + ")");
}

ENGINE_REGISTER(SceneProbe, eng::Behaviour) {
    type.field("count", &SceneProbe::count);
    type.field("speed", &SceneProbe::speed);
    type.field("label", &SceneProbe::label);
    type.field("flag", &SceneProbe::flag);
    type.field("tint", &SceneProbe::tint);
    type.field("mode", &SceneProbe::mode);
    type.field("offset", &SceneProbe::offset);
    type.field("target", &SceneProbe::target);
    type.field("peer", &SceneProbe::peer);
    type.field("items", &SceneProbe::items);
    type.field("onFire", &SceneProbe::onFire);
    type.op("Record", &SceneProbe::Record);
    type.op("RecordInt", &SceneProbe::RecordInt);
    type.op("RecordFloat", &SceneProbe::RecordFloat);
    type.op("RecordText", &SceneProbe::RecordText);
    type.op("RecordObject", &SceneProbe::RecordObject);
}

} // namespace coretest
