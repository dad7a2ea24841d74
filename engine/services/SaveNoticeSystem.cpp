/*
 * Polls the preference store's save state once a frame and puts up a note when it finds a trouble
 * it did not show last. The note's objects are built when first needed, then hidden and reused.
 * The state last shown and the seconds on screen decide when the note appears and goes.
 */
#include "engine/services/SaveNoticeSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/SystemRegistry.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/services/AdOverlayParts.h"
#include "engine/services/Services.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>

namespace eng {

using Parts = AdOverlayParts;

void SaveNoticeSystem::afterLateUpdate(World& world) {
    auto state = Preferences::store().saveState();
    // A return to Saving leaves shown_ alone, so write failed, saving, write failed gives one
    // note, while a change from one trouble to the other gives a new one.
    if (state != PreferenceStore::SaveState::Saving && state != shown_) show(world, state);
    GameObject* root = root_.get();
    if (!root || !root->activeSelf()) return;
    // Unscaled time lets the note run out even while the game's own clock stands still.
    shownFor_ += world.clock().unscaledDelta;
    if (shownFor_ >= kShownSeconds) root->setActive(false);
}

void SaveNoticeSystem::show(World& world, PreferenceStore::SaveState state) {
    shown_ = state;
    shownFor_ = 0;
    if (!root_) build(world);
    label_->text = textFor(state);
    root_->setActive(true);
}

void SaveNoticeSystem::build(World& world) {
    GameObject* root = Parts::overlayRoot(world, "SaveNotice", kSortingOrder);
    root_ = root;
    GameObject* box = Parts::child(*root, "Box");
    // High on the screen, below the heads of the screens (the HUD, a level's question) and
    // clear of the keypads and buttons lower down; it goes after a few seconds.
    Parts::place(*box, {0.5f, 0.5f}, {0, 450}, {980, 240});
    Parts::roundedBox(*box, Parts::hex("#1f1a3d", 0.92f), 40)->raycastTarget = false;
    GameObject* label = Parts::child(*box, "Label");
    Parts::place(*label, {0.5f, 0.5f}, {0, 0}, {900, 210});
    label_ = Parts::label(*label, "", 44, Color::white());
}

std::string SaveNoticeSystem::textFor(PreferenceStore::SaveState state) {
    const char* key = state == PreferenceStore::SaveState::CannotSave ? kCannotSaveKey : kWriteFailedKey;
    // With no services running, the key itself is the text.
    if (Services* services = Services::current()) return services->localisation().lookup(key);
    return key;
}

namespace {

[[maybe_unused]] const bool registered = SystemRegistry::instance().add(
    "save notice", system_priority::services + 10,
    [](Application&) { return std::make_unique<SaveNoticeSystem>(); });

} // namespace
} // namespace eng
