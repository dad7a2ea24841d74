#pragma once
#include "engine/prefs/PreferenceStore.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

// The preference store as the game sees it: one store in use for the whole run. Until one
// is set with use(), a store in memory stands in, so early reads and writes never fail.
class Preferences {
public:
    // The store is not owned; pass nullptr before destroying it.
    static void use(PreferenceStore* store);
    static PreferenceStore& store();
    // Where the game keeps its preference file: <data folder>/prefs.sqlite.
    static std::filesystem::path defaultFile();

    static int getInt(std::string_view key, int def = 0) { return store().getInt(key, def); }
    static float getFloat(std::string_view key, float def = 0.f) {
        return store().getFloat(key, def);
    }
    static std::string getString(std::string_view key, std::string def = "") {
        return store().getString(key, std::move(def));
    }
    static void setInt(std::string_view key, int value) { store().setInt(key, value); }
    static void setFloat(std::string_view key, float value) { store().setFloat(key, value); }
    static void setString(std::string_view key, std::string_view value) {
        store().setString(key, value);
    }
    static bool hasKey(std::string_view key) { return store().hasKey(key); }
    static void deleteKey(std::string_view key) { store().deleteKey(key); }
    static void deleteAll() { store().deleteAll(); }
};

} // namespace eng
