/*
 * Draws a label by laying its text out in screen pixels, turning visible lines into textures and
 * placing these as quads in the rectangle. drawGraphic leads: it measures the scale, gathers what
 * affects layout or pixels into a CacheKey, and calls rebuild only when the key differs from the
 * last one. rebuild drops the old line textures and lays the text out; rasterise fills in a line's
 * texture when that line is first on screen. Layout results are in pixels and are divided by the
 * pixels per unit to return to canvas units.
 */
#include "engine/ui/Text.h"
#include "engine/render/ScreenSize.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/render/LocalToScreen.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRasterizer.h"

#include <algorithm>
#include <cmath>

namespace eng {

ENGINE_REGISTER(Text, Graphic) {
    type.field("text", &Text::text);
    type.field("fontSize", &Text::fontSize);
    type.field("alignment", &Text::alignment);
    type.field("wrap", &Text::wrap);
    type.field("bestFit", &Text::bestFit);
    type.field("minSize", &Text::minSize);
    type.field("maxSize", &Text::maxSize);
    type.field("lineSpacing", &Text::lineSpacing);
    type.field("language", &Text::language);
    type.op("SetText", &Text::SetText);
    type.op("SetFontSize", &Text::SetFontSize);
    type.op("SetColorHex", &Text::SetColorHex);
}

namespace {

// Both helpers rely on the declared order of TextAnchor: MiddleRight is 5, so its column is 5 % 3
// = 2 and its row 5 / 3 = 1.
int column(TextAnchor a) { return int(a) % 3; }  // 0 left, 1 centre, 2 right
int row(TextAnchor a) { return int(a) / 3; }     // 0 upper, 1 middle, 2 lower

// At least one pixel, however small the scale; 14 units at 1.5 pixels per unit give 21.
int scaled(int size, float pixelsPerUnit) { return std::max(1, int(std::lround(size * pixelsPerUnit))); }

} // namespace

void Text::SetColorHex(const std::string& hex) {
    if (auto c = Color::fromHex(hex)) color = *c;
    else Log::error("Text on '" + gameObject().path() + "': not a colour: '" + hex + "'");
}

std::string_view Text::shownText() const {
    if (text.size() <= kMaxTextBytes) return text;
    // cut is the index of the first byte left out. Only a UTF-8 continuation byte there means the
    // limit splits a character, so one that ends exactly at the limit is kept.
    std::size_t cut = kMaxTextBytes;
    // Back to the start of the character the limit falls in.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string_view(text).substr(0, cut);
}

int Text::rasterisedLines() const {
    int count = 0;
    for (const DrawnLine& line : lines_) count += line.rasterised;
    return count;
}

LaidOutText Text::layoutAt(float ppu) const {
    Vec2 box{0, 0};
    if (RectTransform* rect = rectTransformOrNull()) box = rect->size() * ppu;
    std::string_view shown = shownText();
    if (bestFit)
        return TextLayout::bestFit(shown, scaled(minSize, ppu), scaled(maxSize, ppu), box, wrap, lineSpacing, language);
    // With wrap off the width passed is 0, whatever the rectangle measures.
    return TextLayout::layout(shown, scaled(fontSize, ppu), wrap ? box.x : 0, lineSpacing, language);
}

Text::CacheKey Text::keyFor(float ppu, unsigned rendererId) const {
    CacheKey key;
    key.text = std::string(shownText());
    key.fontSize = fontSize;
    key.minSize = minSize;
    key.maxSize = maxSize;
    key.wrap = wrap;
    key.bestFit = bestFit;
    key.lineSpacing = lineSpacing;
    key.language = language;
    key.pixelsPerUnit = ppu;
    if (RectTransform* rect = rectTransformOrNull()) key.box = rect->size();
    // Alpha is left out because drawGraphic applies it in the tint, so fading a label does not
    // rebuild it. Alignment is not in the key either: it only moves the finished quads.
    key.rgb = std::uint32_t(color.r8()) << 16 | std::uint32_t(color.g8()) << 8 | color.b8();
    // Textures are created by one renderer, so drawing with another one has to make them anew.
    key.rendererId = rendererId;
    return key;
}

void Text::rebuild(const CacheKey& key) {
    cachedKey_ = key;
    laid_ = layoutAt(key.pixelsPerUnit);
    usedFontSize_ = int(std::lround(laid_.pixelSize / key.pixelsPerUnit));
    blockSize_ = Vec2{float(laid_.width()), float(laid_.height())} / key.pixelsPerUnit;
    lines_.clear();
    for (const TextLine& line : laid_.lines) {
        DrawnLine drawn;
        drawn.width = line.width;
        lines_.push_back(std::move(drawn));
    }
    if (text.size() > kMaxTextBytes && !reportedCut_) {
        reportedCut_ = true;
        Log::warning("Text on '" + gameObject().path() + "': " + std::to_string(text.size())
                     + " bytes of text; only the first " + std::to_string(kMaxTextBytes) + " are shown");
    }
}

void Text::rasterise(Renderer& renderer, std::size_t index) {
    DrawnLine& drawn = lines_[index];
    // Set before rendering, so a line that yields no image is not tried again at each draw.
    drawn.rasterised = true;
    LineImage image = TextRasterizer::render(laid_.lines[index], laid_, color);
    drawn.baseline = image.baseline;
    if (image.surface) drawn.texture = renderer.createTexture(std::move(image.surface));
}

namespace {

// Whether any of a line's band (a line height of room above and below for tall glyphs)
// falls on the reference screen.
bool onScreen(const LocalToScreen& map, const Rect& band) {
    // Tests the box around the four mapped corners, so a rotated band may pass while just off the
    // screen, but a visible one is not dropped.
    float low = 1e30f, high = -1e30f, left = 1e30f, right = -1e30f;
    for (Vec2 corner : map.corners(band)) {
        low = std::min(low, corner.y);
        high = std::max(high, corner.y);
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
    }
    return high >= 0 && low <= float(ScreenSize::height()) && right >= 0 && left <= float(ScreenSize::width());
}

} // namespace

void Text::drawGraphic(Renderer& renderer, const ScreenProjection& projection) {
    RectTransform* rect = rectTransformOrNull();
    if (!rect || text.empty()) return;
    LocalToScreen map = LocalToScreen::of(*rect, 1, projection);
    // The screen length of one canvas unit along the label's own y axis; every later conversion
    // between pixels and units uses it.
    float ppu = Vec2::distance(map({0, 0}), map({0, 1}));
    // A label scaled to almost nothing has nothing to show, and the divisions below would blow up.
    if (ppu <= 1e-4f) return;
    ppu = std::round(ppu * 1000) / 1000;  // keeps the cache steady against float noise
    CacheKey key = keyFor(ppu, renderer.id());
    if (!(key == cachedKey_)) rebuild(key);

    Rect r = rect->rect();
    float lineHeight = laid_.lineHeight / ppu;
    float blockHeight = laid_.height() / ppu;
    // y grows upwards, so top is the block's upper edge. Middle row: a block 40 high in a
    // rectangle from 0 to 100 gets top 70, with 30 left on either side.
    float top = row(alignment) == 0 ? r.y + r.height
              : row(alignment) == 1 ? r.y + (r.height + blockHeight) * 0.5f
                                    : r.y + blockHeight;
    Color tint{1, 1, 1, color.a};
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        float lineWidth = lines_[i].width / ppu;
        float left = column(alignment) == 0 ? r.x
                   : column(alignment) == 1 ? r.x + (r.width - lineWidth) * 0.5f
                                            : r.x + r.width - lineWidth;
        float lineTop = top - float(i) * lineHeight;
        if (!onScreen(map, Rect{left, lineTop - 2 * lineHeight, std::max(lineWidth, 1e-3f), 3 * lineHeight})) continue;
        if (!lines_[i].rasterised) rasterise(renderer, i);
        const DrawnLine& line = lines_[i];
        if (!line.texture) continue;
        float width = line.texture.width() / ppu, height = line.texture.height() / ppu;
        float baseline = top - laid_.ascent / ppu - float(i) * lineHeight;
        float imageTop = baseline + line.baseline / ppu;
        Rect quad{left, imageTop - height, width, height};
        renderer.drawTexture(line.texture, map.corners(quad), tint);
    }
}

} // namespace eng
