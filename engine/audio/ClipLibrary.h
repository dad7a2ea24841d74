#pragma once
#include "engine/audio/ClipData.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

// Every sound the game has played or named, by name: files of content/sounds and the
// built-in sounds. A name may only name a file inside that folder.
class ClipLibrary {
public:
    static ClipLibrary& instance();
    ~ClipLibrary();

    // Makes the built-in sounds that have no file in the content.
    void prepareBuiltIns();
    // The sound of that name, or null (and the reason in `why`).
    const ClipData* find(std::string_view name, std::string* why = nullptr);
    // The mixer's copy, loaded on first use; null when it cannot be had.
    Mix_Chunk* chunkFor(std::string_view name);
    // Frees the mixer's copies (before the mixer closes).
    void releaseChunks();
    // Forgets every sound (after the content folder changed).
    void clear();

    static bool isBuiltIn(std::string_view name);

private:
    ClipLibrary() = default;
    std::unique_ptr<ClipData> load(std::string_view name, std::string* why) const;
    static std::filesystem::path fileFor(std::string_view name);
    static std::unique_ptr<ClipData> synthesize(std::string_view name);
    static float wavLength(const std::filesystem::path& file);

    std::map<std::string, std::unique_ptr<ClipData>, std::less<>> clips_;
};

} // namespace eng
