#pragma once
#include "engine/core/EngineSystem.h"

#include <memory>

namespace eng {

class Application;
class AudioOutput;

// Opens the sound device when there is one and the run is not headless, and makes the
// built-in sounds. Without a device every source still keeps its state.
class AudioSystem : public EngineSystem {
public:
    explicit AudioSystem(Application& app);
    explicit AudioSystem(bool headless);
    ~AudioSystem() override;

    bool audible() const;

    // Headless runs, SDL_AUDIODRIVER=dummy and machines without a device stay silent.
    static bool wantsDevice(bool headless);

private:
    std::unique_ptr<AudioOutput> output_;
};

} // namespace eng
