#pragma once
#include "game/localisation/MainTextChoice.h"

#include <optional>
#include <string>
#include <vector>

namespace game::LevelTextKeys {

inline constexpr int kChapter1LevelCount = 100;
inline constexpr int kChapter2LevelCount = 100;

// The text a chapter-1 level's label shows. `levelIndex` is the stored level index
// (level number - 1); `labelId` is the label's `ID`, which levels with a single text
// ignore. Labels of levels without text, IDs a level does not use and indices outside
// 0 to 99 keep their scene text.
MainTextChoice mainTextFor(int levelIndex, int labelId);

// How many text labels a chapter-1 level writes (0 to 3); 0 outside 0 to 99.
int textLabelCount(int levelIndex);

// The "Chapter1H" key of a chapter-1 level's hint. Nothing for levels 54 and 86, whose
// hint is written into the level itself, and for indices outside 0 to 99.
std::optional<std::string> hintKeyFor(int levelIndex);

// The "LevelH" key of a chapter-2 level's hint entry, for labels 1 to 100.
std::optional<std::string> chapter2HintKeyFor(int label);

// Every key the game asks the localisation table for, in level order: for checking
// that the localisation data holds each of them.
std::vector<std::string> allMainTextKeys();
std::vector<std::string> allHintKeys();
std::vector<std::string> allChapter2HintKeys();

} // namespace game::LevelTextKeys
