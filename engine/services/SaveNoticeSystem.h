#pragma once
#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/prefs/PreferenceStore.h"

#include <string>

namespace eng {

class GameObject;
class Text;

// Tells the player, once for each kind of trouble, when progress cannot be saved: the
// store could only be read, or a write failed (a full disk). A note in the player's
// language on a canvas of its own above the game, for a few seconds; it takes no touch, so
// play goes on under it.
class SaveNoticeSystem : public EngineSystem {
public:
    static constexpr double kShownSeconds = 5.0;
    static constexpr int kSortingOrder = 29000;
    static constexpr const char* kCannotSaveKey = "SaveNoticeCannotSave";
    static constexpr const char* kWriteFailedKey = "SaveNoticeWriteFailed";

    void afterLateUpdate(World& world) override;

    // The notice's root while it exists ("SaveNotice"), else nullptr.
    GameObject* notice() const { return root_.get(); }

private:
    void show(World& world, PreferenceStore::SaveState state);
    void build(World& world);
    static std::string textFor(PreferenceStore::SaveState state);

    PreferenceStore::SaveState shown_ = PreferenceStore::SaveState::Saving;
    double shownFor_ = 0;
    Ref<GameObject> root_;
    Ref<Text> label_;
};

} // namespace eng
