#pragma once
#include <string>
#include <utility>

namespace game {

// What a chapter-1 level's text label is to show.
struct MainTextChoice {
    enum class Kind {
        KeepSceneText,  // not written: the label keeps the text the scene gave it
        EmptyText,      // written empty, without a look-up
        LookUp,         // the localisation table's text for `key`
    };

    Kind kind = Kind::KeepSceneText;
    std::string key;  // set only for LookUp

    static MainTextChoice keepSceneText() { return {}; }
    static MainTextChoice emptyText() { return {Kind::EmptyText, {}}; }
    static MainTextChoice lookUp(std::string key) { return {Kind::LookUp, std::move(key)}; }

    friend bool operator==(const MainTextChoice&, const MainTextChoice&) = default;
};

} // namespace game
