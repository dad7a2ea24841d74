/*
 * Maps levels and label IDs to keys of the localisation table. A constant table holds one entry of
 * key numbers per chapter-1 level; look-ups turn a number into a key, or into the choice to keep
 * the scene's text or show none. Chapter-1 functions take an index from 0, while the hint keys and
 * the chapter-2 functions count from 1. The functions that return whole lists follow the same
 * rules, so they name just the keys the single look-ups can give.
 */
#include "game/localisation/LevelTextKeys.h"

#include <array>

namespace game::LevelTextKeys {
namespace {

// Both markers lie below 1, so a test for numbers above 0 finds exactly the real keys.
constexpr int kNoKey = 0;       // no label of this ID is written
constexpr int kEmptyText = -1;   // written empty, without a look-up

// Key numbers of one level's texts: "Chapter1T" + number.
struct TextKeys {
    bool forAnyLabel = false;      // one text, whatever the label's ID
    std::array<int, 3> byLabelId{kNoKey, kNoKey, kNoKey};  // IDs 1, 2 and 3
};

// The key fills only the first slot, so code that walks the slots meets the text once, however
// many labels show it.
constexpr TextKeys anyLabel(int key) { return {true, {key, kNoKey, kNoKey}}; }
// Without a third key, label 3 keeps the text it has in the scene.
constexpr TextKeys byId(int id1, int id2, int id3 = kNoKey) { return {false, {id1, id2, id3}}; }
// All slots hold kNoKey, so every label of such a level keeps its scene text and the level counts
// no text labels.
constexpr TextKeys noText{};

// The numbers run on through the levels one per text, except that level 39 asks for
// 453 (53 is never used) and the first text of level 41 stays empty.
constexpr std::array<TextKeys, kChapter1LevelCount> levelTexts{{
    /*   1 */ anyLabel(1),
    /*   2 */ anyLabel(2),
    /*   3 */ anyLabel(3),
    /*   4 */ byId(4, 5),
    /*   5 */ byId(6, 7),
    /*   6 */ byId(8, 9, 10),
    /*   7 */ byId(11, 12),
    /*   8 */ byId(13, 14),
    /*   9 */ byId(15, 16),
    /*  10 */ byId(17, 18),
    /*  11 */ byId(19, 20),
    /*  12 */ noText,
    /*  13 */ anyLabel(21),
    /*  14 */ byId(22, 23),
    /*  15 */ byId(24, 25),
    /*  16 */ byId(26, 27),
    /*  17 */ anyLabel(28),
    /*  18 */ anyLabel(29),
    /*  19 */ byId(30, 31),
    /*  20 */ byId(32, 33),
    /*  21 */ noText,
    /*  22 */ byId(34, 35),
    /*  23 */ anyLabel(36),
    /*  24 */ anyLabel(37),
    /*  25 */ noText,
    /*  26 */ anyLabel(38),
    /*  27 */ anyLabel(39),
    /*  28 */ anyLabel(40),
    /*  29 */ byId(41, 42),
    /*  30 */ anyLabel(43),
    /*  31 */ anyLabel(44),
    /*  32 */ anyLabel(45),
    /*  33 */ anyLabel(46),
    /*  34 */ anyLabel(47),
    /*  35 */ anyLabel(48),
    /*  36 */ anyLabel(49),
    /*  37 */ anyLabel(50),
    /*  38 */ byId(51, 52),
    /*  39 */ anyLabel(453),
    /*  40 */ byId(54, 55),
    /*  41 */ byId(kEmptyText, 56),
    /*  42 */ byId(57, 58),
    /*  43 */ anyLabel(59),
    /*  44 */ anyLabel(60),
    /*  45 */ noText,
    /*  46 */ anyLabel(61),
    /*  47 */ byId(62, 63),
    /*  48 */ byId(64, 65),
    /*  49 */ byId(66, 67),
    /*  50 */ byId(68, 69),
    /*  51 */ anyLabel(70),
    /*  52 */ anyLabel(71),
    /*  53 */ anyLabel(72),
    /*  54 */ anyLabel(73),
    /*  55 */ anyLabel(74),
    /*  56 */ anyLabel(75),
    /*  57 */ byId(76, 77),
    /*  58 */ anyLabel(78),
    /*  59 */ byId(79, 80),
    /*  60 */ byId(81, 82),
    /*  61 */ anyLabel(83),
    /*  62 */ anyLabel(84),
    /*  63 */ anyLabel(85),
    /*  64 */ byId(86, 87),
    /*  65 */ anyLabel(88),
    /*  66 */ anyLabel(89),
    /*  67 */ byId(90, 91),
    /*  68 */ byId(92, 93),
    /*  69 */ anyLabel(94),
    /*  70 */ byId(95, 96),
    /*  71 */ noText,
    /*  72 */ noText,
    /*  73 */ anyLabel(97),
    /*  74 */ anyLabel(98),
    /*  75 */ anyLabel(99),
    /*  76 */ byId(100, 101),
    /*  77 */ byId(102, 103),
    /*  78 */ anyLabel(104),
    /*  79 */ noText,
    /*  80 */ anyLabel(105),
    /*  81 */ anyLabel(106),
    /*  82 */ anyLabel(107),
    /*  83 */ byId(108, 109),
    /*  84 */ byId(110, 111),
    /*  85 */ anyLabel(112),
    /*  86 */ anyLabel(113),
    /*  87 */ noText,
    /*  88 */ noText,
    /*  89 */ anyLabel(114),
    /*  90 */ noText,
    /*  91 */ anyLabel(115),
    /*  92 */ byId(116, 117),
    /*  93 */ noText,
    /*  94 */ byId(118, 119),
    /*  95 */ anyLabel(120),
    /*  96 */ byId(121, 122),
    /*  97 */ anyLabel(123),
    /*  98 */ anyLabel(124),
    /*  99 */ anyLabel(125),
    /* 100 */ anyLabel(126),
}};

// These two levels carry their own hint.
constexpr bool keepsOwnHint(int levelNumber) { return levelNumber == 54 || levelNumber == 86; }

// Has to be checked before levelTexts is indexed, as the array access itself checks nothing.
constexpr bool isChapter1Index(int levelIndex) { return levelIndex >= 0 && levelIndex < kChapter1LevelCount; }

std::string mainTextKey(int number) { return "Chapter1T" + std::to_string(number); }
std::string hintKey(int levelNumber) { return "Chapter1H" + std::to_string(levelNumber); }
std::string chapter2HintKey(int label) { return "LevelH" + std::to_string(label); }

// A shared text ignores the ID, even one outside 1 to 3. Otherwise the ID selects its slot: ID 3
// of level 6 gives 10, while ID 4 has no slot and gives kNoKey.
int keyNumberFor(const TextKeys& texts, int labelId) {
    if (texts.forAnyLabel) return texts.byLabelId[0];
    if (labelId < 1 || labelId > static_cast<int>(texts.byLabelId.size())) return kNoKey;
    return texts.byLabelId[static_cast<std::size_t>(labelId - 1)];
}

} // namespace

// Index 5 with label 3 looks up "Chapter1T10". Index 40, level 41, gives the empty text for label
// 1 and "Chapter1T56" for label 2. An index outside the chapter keeps the scene's text.
MainTextChoice mainTextFor(int levelIndex, int labelId) {
    if (!isChapter1Index(levelIndex)) return MainTextChoice::keepSceneText();
    const int number = keyNumberFor(levelTexts[static_cast<std::size_t>(levelIndex)], labelId);
    // The markers must be sorted out before a key is built, or they would turn into keys such as
    // "Chapter1T-1".
    if (number == kEmptyText) return MainTextChoice::emptyText();
    if (number == kNoKey) return MainTextChoice::keepSceneText();
    return MainTextChoice::lookUp(mainTextKey(number));
}

// Counts the texts a level writes, not its labels: a shared text counts as 1. The deliberately
// empty text counts too, so level 41 has 2.
int textLabelCount(int levelIndex) {
    if (!isChapter1Index(levelIndex)) return 0;
    const TextKeys& texts = levelTexts[static_cast<std::size_t>(levelIndex)];
    int count = 0;
    for (int number : texts.byLabelId)
        if (number != kNoKey) ++count;
    return count;
}

// Index 0 gives "Chapter1H1". Index 53 is level 54, which keeps its own hint and so has no key,
// just like an index outside the chapter.
std::optional<std::string> hintKeyFor(int levelIndex) {
    const int levelNumber = levelIndex + 1;
    if (!isChapter1Index(levelIndex) || keepsOwnHint(levelNumber)) return std::nullopt;
    return hintKey(levelNumber);
}

// Takes the label itself, counted from 1, not an index: 1 gives "LevelH1", and 0 gives nothing.
std::optional<std::string> chapter2HintKeyFor(int label) {
    if (label < 1 || label > kChapter2LevelCount) return std::nullopt;
    return chapter2HintKey(label);
}

// Lists the keys in level order, so 453 stands between 52 and 54. The test for numbers above 0
// leaves out both markers, including the empty text that textLabelCount does count.
std::vector<std::string> allMainTextKeys() {
    std::vector<std::string> keys;
    for (const TextKeys& texts : levelTexts)
        for (int number : texts.byLabelId)
            if (number > 0) keys.push_back(mainTextKey(number));
    return keys;
}

std::vector<std::string> allHintKeys() {
    std::vector<std::string> keys;
    // Going through hintKeyFor leaves out the two levels with their own hint, which makes 98 keys
    // for the 100 levels.
    for (int index = 0; index < kChapter1LevelCount; ++index)
        if (auto key = hintKeyFor(index)) keys.push_back(std::move(*key));
    return keys;
}

std::vector<std::string> allChapter2HintKeys() {
    std::vector<std::string> keys;
    // The loop stays within the valid labels, so the key is built directly, without the range
    // check of chapter2HintKeyFor.
    for (int label = 1; label <= kChapter2LevelCount; ++label) keys.push_back(chapter2HintKey(label));
    return keys;
}

} // namespace game::LevelTextKeys
