#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ErrorLines.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace coretest {

// Every hook a probe sees, as "ObjectName.Hook", in the order they ran. One log for the
// whole test binary: probes made by the scene loader cannot be handed one.
std::vector<std::string>& hookLog();
// The log as one line; "|" marks the end of each frame the test stepped.
std::string hookLogText();

// A behaviour that writes each hook it gets to the hook log (FixedUpdate is counted,
// not written) and can be told to act inside a hook.
class LifecycleProbe : public eng::Behaviour {
public:
    void Awake() override { hook("Awake"); }
    void OnEnable() override { hook("OnEnable"); }
    void Start() override { hook("Start"); }
    void Update() override { hook("Update"); }
    void FixedUpdate() override {
        ++fixedUpdates;
        if (onHook) onHook("FixedUpdate");
    }
    void LateUpdate() override { hook("LateUpdate"); }
    void OnDisable() override { hook("OnDisable"); }
    void OnDestroy() override { hook("OnDestroy"); }

    void Ping() {
        hookLog().push_back(gameObject().name() + ".Ping");
        pings.push_back(eng::Time::frameCount());
    }
    void PingWith(int n) { hookLog().push_back(gameObject().name() + ".Ping(" + std::to_string(n) + ")"); }

    int fixedUpdates = 0;
    std::vector<std::int64_t> pings;  // frames Ping ran in
    bool logLateUpdate = false;
    std::function<void(std::string_view hook)> onHook;

private:
    void hook(const char* name) {
        if (std::string_view(name) != "LateUpdate" || logLateUpdate) hookLog().push_back(gameObject().name() + "." + name);
        if (onHook) onHook(name);
    }
};

constexpr float kFrame = 1.f / 60.f;

// Runs frames of the world, marking each frame's end in the hook log.
inline void stepFrames(eng::World& world, int frames = 1) {
    for (int i = 0; i < frames; ++i) {
        world.step(kFrame);
        hookLog().push_back("|");
    }
}

} // namespace coretest
