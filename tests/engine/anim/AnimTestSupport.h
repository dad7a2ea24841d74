#pragma once
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <string>
#include <string_view>
#include <vector>

namespace animtest {

// Stands in for the drawing components: all the animation code may know of it is its
// registered colour field "color".
class AnimTintProbe : public eng::Behaviour {
public:
    eng::Color color = eng::Color::white();
};

// Counts the calls an event list makes to it.
class AnimCallCounter : public eng::Behaviour {
public:
    void Count() { ++count; }
    int count = 0;
};

constexpr float kFrame = 1.f / 60.f;

// A world whose frames run the animation system, as the application's do.
struct AnimStage {
    eng::World world;
    eng::AnimationSystem animation;

    AnimStage() { world.addSystem(&animation); }
    ~AnimStage() {
        eng::Tweens::killAll();
        world.clear();
        world.removeSystem(&animation);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(kFrame);
    }
    eng::GameObject* object(const std::string& name, eng::GameObject* parent = nullptr, bool ui = false) {
        return world.createObject(name, parent ? &parent->transform() : nullptr, ui);
    }
    // Builds and starts a scene from its JSON text; throws SceneError on a fault.
    std::vector<eng::GameObject*> load(const std::string& sceneJson);
};

// Collects the error lines written to the log while it lives.
class LoggedErrors {
public:
    LoggedErrors()
        : sink_([this](eng::LogLevel level, std::string_view line) {
              if (level == eng::LogLevel::Error) lines.emplace_back(line);
          }) {}
    bool mention(std::string_view text) const {
        for (auto& l : lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;

private:
    eng::ScopedLogSink sink_;
};

} // namespace animtest
