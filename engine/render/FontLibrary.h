#pragma once
#include "engine/render/FontFace.h"

#include <filesystem>
#include <map>
#include <optional>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace eng {

struct FontFile {
    std::filesystem::path path;
    int faceIndex = 0;  // inside a collection (.ttc)
};

// Finds the Noto fonts through fontconfig and keeps every opened size. A missing
// family is logged once and falls back to Noto Sans; with no font at all, text draws
// nothing (and says so in the log) rather than failing.
class FontLibrary {
public:
    // The colour emoji font is a bitmap font with a single size: glyphs are drawn at
    // this size and scaled.
    static constexpr int kEmojiNativeSize = 109;

    static FontLibrary& instance();
    ~FontLibrary();

    // An opened font at `pixelSize` (pixels per em); null when no font can be found.
    TTF_Font* font(FontFace face, int pixelSize);
    std::optional<FontFile> locate(FontFace face);

private:
    FontLibrary();
    std::optional<FontFile> query(FontFace face);

    std::map<FontFace, std::optional<FontFile>> files_;
    std::map<std::pair<FontFace, int>, TTF_Font*> fonts_;
    bool ttfReady_ = false;
};

} // namespace eng
