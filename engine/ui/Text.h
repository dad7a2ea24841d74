#pragma once
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

#include <string>
#include <vector>

namespace eng {

// A label: any mix of the game's scripts and emoji, laid out in its rectangle.
// Sizes are canvas units; the text is drawn at the size it has on the screen, so it
// stays sharp under any scale. Lines are drawn once and kept until something that
// changes them changes (text, size, colour, rectangle, scale). A line is drawn into an
// image only once it is on the screen, and a label shows at most kMaxTextBytes of its
// text, so a text far longer than a screen costs what a screenful does.
class Text : public Graphic {
public:
    // Some eight screens of the smallest readable text; the rest is not shown.
    static constexpr std::size_t kMaxTextBytes = 8192;

    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;            // break lines at the rectangle's width
    bool bestFit = false;        // shrink (never below minSize) until the text fits
    int minSize = 40;            // the smallest text read without effort on a phone
    int maxSize = 40;
    float lineSpacing = 1;
    // The code of the text's language ("ar", "en"), set by whatever writes a localised
    // text; empty when not known. Paragraphs of a right-to-left language read right to
    // left even where their first letter is Latin or they hold no letter at all.
    std::string language;

    Text() { color = {0.196f, 0.196f, 0.196f, 1}; }

    void drawGraphic(Renderer& renderer, const ScreenProjection& projection) override;

    // The layout at `pixelsPerUnit` screen pixels per canvas unit (sizes in pixels).
    LaidOutText layoutAt(float pixelsPerUnit) const;
    // The font size used by the last drawing (best fit may have shrunk it).
    int usedFontSize() const { return usedFontSize_; }
    // Size of the drawn text block in canvas units (last drawing).
    Vec2 preferredSize() const { return blockSize_; }
    // Lines of the last layout, and how many of them have been drawn into an image.
    int laidOutLines() const { return int(lines_.size()); }
    int rasterisedLines() const;
    // The text as it is laid out: at most kMaxTextBytes, cut between characters.
    std::string_view shownText() const;

    // Operations for event lists.
    void SetText(const std::string& value) { text = value; }
    void SetFontSize(int size) { fontSize = size; }
    void SetColorHex(const std::string& hex);

private:
    struct DrawnLine {
        Texture texture;
        int width = 0;
        int baseline = 0;
        bool rasterised = false;
    };
    void rasterise(Renderer& renderer, std::size_t index);
    struct CacheKey {
        std::string text;
        int fontSize = 0, minSize = 0, maxSize = 0;
        bool wrap = false, bestFit = false;
        float lineSpacing = 0, pixelsPerUnit = 0;
        std::string language;
        Vec2 box;
        std::uint32_t rgb = 0;
        unsigned rendererId = 0;
        bool operator==(const CacheKey&) const = default;
    };

    CacheKey keyFor(float pixelsPerUnit, unsigned rendererId) const;
    void rebuild(const CacheKey& key);

    CacheKey cachedKey_;
    LaidOutText laid_;
    std::vector<DrawnLine> lines_;
    int usedFontSize_ = 0;
    Vec2 blockSize_;
    bool reportedCut_ = false;
};

} // namespace eng
