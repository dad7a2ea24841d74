#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/EventList.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

#include <string>
#include <vector>

namespace coretest {

enum class ProbeMode { Idle, Running, Done };

// A behaviour with one field of every kind the scene loader reads, and operations that
// write each call they get to `calls()` as "Object.Operation(argument)".
class SceneProbe : public eng::Behaviour {
public:
    static std::vector<std::string>& calls();

    int count = 0;
    float speed = 0;
    std::string label;
    bool flag = false;
    eng::Color tint;
    ProbeMode mode = ProbeMode::Idle;
    eng::Vec2 offset;
    eng::Ref<eng::GameObject> target;
    eng::Ref<SceneProbe> peer;
    std::vector<eng::Ref<eng::GameObject>> items;
    eng::EventList onFire;

    void Record() { note("Record", ""); }
    void RecordInt(int n) { note("RecordInt", std::to_string(n)); }
    void RecordFloat(float x) { note("RecordFloat", std::to_string(x)); }
    void RecordText(std::string text) { note("RecordText", text); }
    void RecordObject(eng::GameObject* object);

private:
    void note(const char* operation, const std::string& argument);
};

} // namespace coretest

ENGINE_ENUM_NAMES(coretest::ProbeMode, {"Idle", coretest::ProbeMode::Idle}, {"Running", coretest::ProbeMode::Running},
                  {"Done", coretest::ProbeMode::Done});
