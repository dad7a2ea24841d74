/*
 * Draws each run of a laid-out line into its own image, then copies the images left to right onto
 * one transparent surface. The shared baseline and the height are known only after every run is
 * drawn, hence the two passes. Widths come from the layout, so the line needs one entry in
 * runWidths for each run.
 */
#include "engine/render/TextRasterizer.h"

#include "engine/render/FontLibrary.h"
#include "engine/render/TextShaping.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace eng {
namespace {

struct RunImage {
    SurfacePtr surface;
    int ascent = 0;
    int width = 0;
};

RunImage renderRun(const TextRun& run, int pixelSize, int width, SDL_Color color) {
    RunImage image;
    TTF_Font* font = FontLibrary::instance().font(run.face, pixelSize);
    if (!font || run.text.empty()) return image;
    // Script and direction are settings of the font, so they must be set before this run is
    // rendered.
    TextShaping::apply(font, run);
    image.surface.reset(TTF_RenderUTF8_Blended(font, run.text.c_str(), color));
    image.ascent = TTF_FontAscent(font);
    image.width = width;
    if (image.surface && run.face == FontFace::Emoji) {
        float scale = TextShaping::emojiScale(pixelSize);
        int h = std::max(1, int(std::lround(image.surface->h * scale)));
        image.surface = scaledSurface(image.surface.get(), std::max(1, width), h);
        // The ascent shrinks or grows with the bitmap, which keeps the emoji on the line's
        // baseline.
        image.ascent = int(std::lround(image.ascent * scale));
    }
    return image;
}

} // namespace

LineImage TextRasterizer::render(const TextLine& line, const LaidOutText& metrics, Color color) {
    SDL_Color ink{color.r8(), color.g8(), color.b8(), 255};
    std::vector<RunImage> images;
    int baseline = metrics.ascent, below = metrics.lineHeight - metrics.ascent, width = 0;
    for (std::size_t i = 0; i < line.runs.size(); ++i) {
        RunImage image = renderRun(line.runs[i], metrics.pixelSize, line.runWidths[i], ink);
        if (image.surface) {
            baseline = std::max(baseline, image.ascent);
            // With an ascent of 20 and a line height of 25, an emoji 30 high with ascent 22 moves
            // the baseline to 22 and the part below from 5 to 8, so the image is 30 high.
            below = std::max(below, image.surface->h - image.ascent);
        }
        // A run's image can be wider than its measured advance; counting the larger one leaves
        // room for it.
        width += std::max(image.width, image.surface ? image.surface->w : 0);
        images.push_back(std::move(image));
    }
    LineImage result;
    if (width <= 0 || baseline + below <= 0) return result;
    result.surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, baseline + below, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!result.surface) return result;
    SDL_FillRect(result.surface.get(), nullptr, 0);
    result.baseline = baseline;
    int x = 0;
    for (auto& image : images) {
        if (image.surface) {
            // Copies colour and alpha as they are. Blending onto the cleared surface would darken
            // the soft edges of the glyphs.
            SDL_SetSurfaceBlendMode(image.surface.get(), SDL_BLENDMODE_NONE);
            SDL_Rect at{x, baseline - image.ascent, image.surface->w, image.surface->h};
            SDL_BlitSurface(image.surface.get(), nullptr, result.surface.get(), &at);
        }
        x += image.width;
    }
    return result;
}

} // namespace eng
