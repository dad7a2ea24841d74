/*
 * Turns a font face and a pixel size into an opened SDL_ttf font, doing each costly step once. A
 * request goes first to the cache of opened fonts, then to the cache of located files, and only
 * then to fontconfig or, in the browser build, to the packaged files. On the way to opening, the
 * file is mapped into memory, and that mapping serves every size of the face. Failures are cached
 * at each stage like successes, so a font installed while the program runs is not picked up. The
 * caches have no locking of their own.
 */
#include "engine/render/FontLibrary.h"

#include "engine/core/Log.h"

#include <SDL_ttf.h>
#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <string>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {
namespace {

const char* familyOf(FontFace face) {
    switch (face) {
    case FontFace::Sans: return "Noto Sans";
    case FontFace::Arabic: return "Noto Sans Arabic";
    case FontFace::Hebrew: return "Noto Sans Hebrew";
    case FontFace::Devanagari: return "Noto Sans Devanagari";
    case FontFace::Thai: return "Noto Sans Thai";
    case FontFace::JapaneseCjk: return "Noto Sans CJK JP";
    case FontFace::ChineseCjk: return "Noto Sans CJK SC";
    case FontFace::KoreanCjk: return "Noto Sans CJK KR";
    case FontFace::Emoji: return "Noto Color Emoji";
    }
    return "Noto Sans";
}

#ifndef __EMSCRIPTEN__
std::string lower(std::string s) {
    // tolower is undefined for negative values, which a plain char holds for non-ASCII bytes.
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
#endif

// Font files are mapped once and shared by every size: FreeType reads only the pages
// it needs, without a read call for each table.
struct MappedFile {
    const void* data = nullptr;
    std::size_t size = 0;
};

MappedFile mapFile(const std::filesystem::path& path) {
    static std::map<std::string, MappedFile> mapped;
    if (auto it = mapped.find(path.string()); it != mapped.end()) return it->second;
    MappedFile file;
    int fd = ::open(path.c_str(), O_RDONLY);
    struct stat info {};
    if (fd >= 0 && ::fstat(fd, &info) == 0 && info.st_size > 0) {
        void* data = ::mmap(nullptr, std::size_t(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (data != MAP_FAILED) file = {data, std::size_t(info.st_size)};
    }
    // The mapping stays valid after its descriptor is closed.
    if (fd >= 0) ::close(fd);
    // A failed mapping is stored too, with null data, and openFont then opens that file by its
    // path instead. Mappings are never released, because open fonts go on reading from them.
    mapped[path.string()] = file;
    return file;
}

TTF_Font* openFont(const FontFile& file, int pixelSize) {
    MappedFile mapped = mapFile(file.path);
    if (!mapped.data) return TTF_OpenFontIndex(file.path.string().c_str(), pixelSize, file.faceIndex);
    // The stream reads the mapped bytes in place without copying them, so they must outlive the
    // font. The 1 passed below hands the stream to SDL_ttf, which closes it along with the font.
    SDL_RWops* stream = SDL_RWFromConstMem(mapped.data, int(mapped.size));
    return stream ? TTF_OpenFontIndexRW(stream, 1, pixelSize, file.faceIndex) : nullptr;
}

} // namespace

FontLibrary& FontLibrary::instance() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() {
    // TTF_Init is skipped when SDL_ttf is already running.
    ttfReady_ = TTF_WasInit() > 0 || TTF_Init() == 0;
    if (!ttfReady_) Log::error(std::string("fonts: SDL_ttf does not start: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
    // Fonts belong to SDL_ttf, which may already be shut down at exit; the process
    // frees them either way.
    fonts_.clear();
}

#ifdef __EMSCRIPTEN__
// The browser build has no fontconfig: its fonts are packaged with the program, in
// GAME_WEB_FONT_DIR: the desktop's files, with the CJK collection's faces on their own.
std::optional<FontFile> FontLibrary::query(FontFace face) {
    auto packaged = [](const char* name, int index) -> std::optional<FontFile> {
        std::filesystem::path path = std::filesystem::path(GAME_WEB_FONT_DIR) / name;
        std::error_code ec;
        // The overload with an error code does not throw, so an unreadable path counts as a
        // missing font.
        if (!std::filesystem::exists(path, ec)) return std::nullopt;
        return FontFile{path, index};
    };
    switch (face) {
    case FontFace::Sans: return packaged("NotoSans-Regular.ttf", 0);
    case FontFace::Arabic: return packaged("NotoSansArabic-Regular.ttf", 0);
    case FontFace::Hebrew: return packaged("NotoSansHebrew-Regular.ttf", 0);
    case FontFace::Devanagari: return packaged("NotoSansDevanagari-Regular.ttf", 0);
    case FontFace::Thai: return packaged("NotoSansThai-Regular.ttf", 0);
    case FontFace::JapaneseCjk: return packaged("NotoSansCJK-JP.otf", 0);
    case FontFace::KoreanCjk: return packaged("NotoSansCJK-KR.otf", 0);
    case FontFace::ChineseCjk: return packaged("NotoSansCJK-SC.otf", 0);
    case FontFace::Emoji: return packaged("NotoColorEmoji.ttf", 0);
    }
    return std::nullopt;
}
#else
std::optional<FontFile> FontLibrary::query(FontFace face) {
    const char* family = familyOf(face);
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    if (!pattern) return std::nullopt;
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
    // The configuration's rules and the defaults have to be applied to the pattern before
    // FcFontMatch is asked.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::optional<FontFile> found;
    if (match) {
        FcChar8* file = nullptr;
        FcChar8* matchedFamily = nullptr;
        int index = 0;
        // fontconfig always answers with something: only take the family asked for.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
            FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
            lower(reinterpret_cast<const char*>(matchedFamily)) == lower(family)) {
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
            // The file string belongs to the match, so it is copied into the path before the match
            // is destroyed. The index stays 0 if the pattern has none.
            found = FontFile{reinterpret_cast<const char*>(file), index};
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return found;
}
#endif

std::optional<FontFile> FontLibrary::locate(FontFace face) {
    auto it = files_.find(face);
    if (it != files_.end()) return it->second;
    auto file = query(face);
    if (!file) Log::error(std::string("fonts: font family '") + familyOf(face) + "' not found");
    // An empty result is kept as well: later calls return it above, without another search or log
    // line.
    files_[face] = file;
    return file;
}

TTF_Font* FontLibrary::font(FontFace face, int pixelSize) {
    if (!ttfReady_) return nullptr;
    // Set before the key is built, so emoji requests for 20 and 40 pixels share one entry. The
    // caller does the scaling.
    if (face == FontFace::Emoji) pixelSize = kEmojiNativeSize;
    if (pixelSize < 1) pixelSize = 1;
    auto key = std::make_pair(face, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* opened = nullptr;
    if (auto file = locate(face)) {
        opened = openFont(*file, pixelSize);
        if (!opened) Log::error("fonts: cannot open " + file->path.string() + ": " + TTF_GetError());
        // Light hinting: crisp at our sizes, and far cheaper than running the fonts' own hints.
        else TTF_SetFontHinting(opened, TTF_HINTING_LIGHT);
    }
    // Sans itself is excluded, which ends the recursion after one step. If Thai is missing at size
    // 40, this returns the Sans font of size 40.
    if (!opened && face != FontFace::Sans) opened = font(FontFace::Sans, pixelSize);
    // After a fallback the same pointer sits under two keys, so closing every entry in turn would
    // close a font twice. Null is stored too, and the failed opening is not tried again.
    fonts_[key] = opened;
    return opened;
}

} // namespace eng
