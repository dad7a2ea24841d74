/*
 * Loads the pictures, scales them to one common width, blits them in a grid onto a paper-coloured
 * sheet with a numbered strip under each, and saves the sheet. The whole set is scaled before the
 * sheet is made, because the tallest thumbnail sets the row height and with it the sheet's size. A
 * picture that fails to load or scale ends the work early, and the output is written only as the
 * last step.
 */
#include "engine/render/PictureSheet.h"

#include "engine/render/SurfacePtr.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace eng {
namespace {

constexpr std::uint32_t kPaper = 0xff2b3036;
constexpr std::uint32_t kCaption = 0xffffffff;
constexpr std::uint32_t kInk = 0xff073642;

// Digits 0 to 9 as 3 x 5 dots, one row of three bits each, top row first.
constexpr std::array<std::array<std::uint8_t, 5>, 10> kDigits{{
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
}};

// The value goes into the pixels unconverted, so it gives the right colour only because the sheet
// is ARGB8888.
void fill(SDL_Surface* sheet, int x, int y, int w, int h, std::uint32_t argb) {
    SDL_Rect r{x, y, w, h};
    SDL_FillRect(sheet, &r, argb);
}

// The number centred in the strip, drawn in dots `dot` pixels wide.
void drawNumber(SDL_Surface* sheet, int number, int stripX, int stripY, int stripW, int stripH) {
    const std::string digits = std::to_string(number);
    // Four pixels of margin above and below leave five rows of dots: a strip of 44 gives (44 - 8)
    // / 5 = 7.
    const int dot = std::max(2, (stripH - 8) / 5);
    // A digit takes three dots and one of space, the last without the space: two digits at 7
    // pixels a dot are 2 * 28 - 7 = 49 wide.
    const int width = static_cast<int>(digits.size()) * 4 * dot - dot;
    int x = stripX + (stripW - width) / 2;
    const int y = stripY + (stripH - 5 * dot) / 2;
    for (char c : digits) {
        const auto& rows = kDigits[static_cast<std::size_t>(c - '0')];
        // Bit 4 is the left dot, 2 the middle, 1 the right, so a row of 6 fills the left and the
        // middle.
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (rows[static_cast<std::size_t>(row)] & (4 >> col)) fill(sheet, x + col * dot, y + row * dot, dot, dot, kInk);
        x += 4 * dot;
    }
}

SurfacePtr load(const std::filesystem::path& file, std::string& error) {
    SurfacePtr loaded(IMG_Load(file.string().c_str()));
    if (!loaded) {
        error = "cannot read " + file.string() + ": " + IMG_GetError();
        return nullptr;
    }
    SurfacePtr pixels(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!pixels) error = "cannot convert " + file.string() + ": " + SDL_GetError();
    return pixels;
}

} // namespace

bool PictureSheet::compose(const std::vector<std::filesystem::path>& pictures, const Layout& layout,
                           const std::filesystem::path& out, std::string& error) {
    if (pictures.empty() || layout.columns < 1 || layout.tileWidth < 8) {
        error = "a sheet needs at least one picture, one column and thumbnails 8 pixels wide";
        return false;
    }
    std::vector<SurfacePtr> thumbnails;
    int tileHeight = 0;
    for (const auto& file : pictures) {
        SurfacePtr picture = load(file, error);
        if (!picture) return false;
        // A 1080 x 1920 picture at width 162 becomes 288 high; a very flat one keeps at least one
        // pixel.
        const int height = std::max(1, picture->h * layout.tileWidth / std::max(1, picture->w));
        tileHeight = std::max(tileHeight, height);
        SurfacePtr thumbnail = scaledSurface(picture.get(), layout.tileWidth, height);
        if (!thumbnail) {
            error = "cannot scale " + file.string();
            return false;
        }
        thumbnails.push_back(std::move(thumbnail));
    }
    const int count = static_cast<int>(thumbnails.size());
    const int columns = std::min(layout.columns, count);
    // Rounded up, so a part-filled last row counts: 23 pictures in 10 columns need 3 rows.
    const int rows = (count + columns - 1) / columns;
    const int cellW = layout.tileWidth + layout.gap;
    const int cellH = tileHeight + layout.captionHeight + layout.gap;
    SurfacePtr sheet(SDL_CreateRGBSurfaceWithFormat(0, columns * cellW + layout.gap, rows * cellH + layout.gap, 32,
                                                    SDL_PIXELFORMAT_ARGB8888));
    if (!sheet) {
        error = std::string("cannot make the sheet: ") + SDL_GetError();
        return false;
    }
    SDL_FillRect(sheet.get(), nullptr, kPaper);
    for (int i = 0; i < count; ++i) {
        const int x = layout.gap + (i % columns) * cellW;
        const int y = layout.gap + (i / columns) * cellH;
        SDL_Surface* thumbnail = thumbnails[static_cast<std::size_t>(i)].get();
        SDL_SetSurfaceBlendMode(thumbnail, SDL_BLENDMODE_NONE);
        SDL_Rect to{x, y, thumbnail->w, thumbnail->h};
        SDL_BlitSurface(thumbnail, nullptr, sheet.get(), &to);
        // Placed by the tallest thumbnail, so the strips of a row line up; paper shows below a
        // shorter picture.
        fill(sheet.get(), x, y + tileHeight, layout.tileWidth, layout.captionHeight, kCaption);
        drawNumber(sheet.get(), i + 1, x, y + tileHeight, layout.tileWidth, layout.captionHeight);
    }
    if (IMG_SavePNG(sheet.get(), out.string().c_str()) != 0) {
        error = "cannot write " + out.string() + ": " + IMG_GetError();
        return false;
    }
    return true;
}

} // namespace eng
