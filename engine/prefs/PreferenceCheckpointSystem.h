#pragma once
#include "engine/core/EngineSystem.h"

namespace eng {

// Keeps the preference file itself up to date while the game runs: a checkpoint at every
// scene load, and after each frame once a write has waited PreferenceStore::kCheckpointDelay.
// So a killed run leaves at most the last seconds of progress in the write-ahead log alone.
class PreferenceCheckpointSystem : public EngineSystem {
public:
    void afterLateUpdate(World&) override;
    void sceneLoaded(World&) override;
};

} // namespace eng
