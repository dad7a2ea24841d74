#include "engine/prefs/Preferences.h"

#include "engine/core/UserPaths.h"

#include <memory>

namespace eng {
namespace {

PreferenceStore* storeInUse = nullptr;

// Created at first need; what is written to it is not carried over to a store set later.
PreferenceStore& standInStore() {
    static std::unique_ptr<PreferenceStore> standIn = PreferenceStore::openInMemory();
    return *standIn;
}

} // namespace

void Preferences::use(PreferenceStore* store) { storeInUse = store; }

PreferenceStore& Preferences::store() { return storeInUse ? *storeInUse : standInStore(); }

std::filesystem::path Preferences::defaultFile() { return UserPaths::dataDir() / "prefs.sqlite"; }

} // namespace eng
