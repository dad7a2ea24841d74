#pragma once
#include "engine/core/EngineSystem.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Application;

// Engine modules (input, physics, drawing, services...) add their frame-loop system
// here from a static initialiser; the application creates them in priority order
// (lower first) and the world calls each phase in that order.
class SystemRegistry {
public:
    using Factory = std::function<std::unique_ptr<EngineSystem>(Application&)>;
    struct Entry {
        std::string name;
        int priority;
        Factory factory;
    };

    static SystemRegistry& instance();
    bool add(std::string name, int priority, Factory factory);
    std::vector<Entry> ordered() const;

private:
    std::vector<Entry> entries_;
};

// Priorities of the engine's own systems.
namespace system_priority {
inline constexpr int input = 100;
inline constexpr int services = 200;
inline constexpr int physics = 300;
inline constexpr int ui = 400;
inline constexpr int animation = 500;
inline constexpr int audio = 600;
inline constexpr int render = 900;
}  // namespace system_priority

} // namespace eng
