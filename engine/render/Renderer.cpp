/*
 * Records a frame's drawing as a list of commands and, in endFrame, repaints only the areas where
 * that list differs from the previous frame's. Draw calls between beginFrame and endFrame append
 * commands with their pixel bounds; endFrame merges the changed rectangles and replays the
 * commands that touch each one, in order. SDL's software renderer and the blending of PixelBlend
 * both write to the same surface, so SDL's queue is flushed before each direct blend. Textures
 * share lifeline_, which holds the current SDL renderer and a generation raised whenever it is
 * replaced.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/render/PixelBlend.h"
#include "engine/render/ScreenSize.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

unsigned nextRendererId = 1;
// In pixels: corners this close count as level, so small rounding errors in a transform do not
// push an upright quad onto the slower triangle path.
constexpr float kAlignTolerance = 0.01f;
// Redrawing more than this share of the screen piecewise gains nothing.
constexpr double kWholeFrameShare = 0.6;

SDL_Color sdlColor(Color c) { return {c.r8(), c.g8(), c.b8(), c.a8()}; }

bool near(float a, float b) { return std::fabs(a - b) < kAlignTolerance; }

// Corners run lower-left, upper-left, upper-right, lower-right. A mirrored quad passes too; one
// turned by a quarter does not, since its left edge no longer has a single x.
bool upright(const std::array<Vec2, 4>& c) {
    return near(c[0].x, c[1].x) && near(c[2].x, c[3].x) && near(c[0].y, c[3].y) && near(c[1].y, c[2].y);
}

// Screen y grows upwards from the bottom, surface rows grow downwards from the top.
Vec2 toFrame(Vec2 screen, int frameHeight) { return {screen.x, float(frameHeight) - screen.y}; }

template <class Points>
SDL_Rect boundsOf(const Points& points, const SDL_Rect& frame) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (Vec2 p : points) {
        Vec2 f = toFrame(p, frame.h);
        x0 = std::min(x0, f.x);
        y0 = std::min(y0, f.y);
        x1 = std::max(x1, f.x);
        y1 = std::max(y1, f.y);
    }
    // A pixel of margin for rounding and filtering.
    SDL_Rect r{int(std::floor(x0)) - 1, int(std::floor(y0)) - 1, 0, 0};
    // Points from 10.2 to 19.5 give x = 9 and a width of 20 + 1 - 9 = 12, which covers pixels 9 to
    // 20.
    r.w = int(std::ceil(x1)) + 1 - r.x;
    r.h = int(std::ceil(y1)) + 1 - r.y;
    SDL_Rect clipped;
    // Wholly off the frame gives an empty rectangle, which record() drops.
    if (!SDL_IntersectRect(&r, &frame, &clipped)) return {0, 0, 0, 0};
    return clipped;
}

} // namespace

Renderer::Renderer() : lifeline_(std::make_shared<RendererLifeline>()), id_(nextRendererId++) {
    makeFrame(ScreenSize::width(), ScreenSize::height());
    sprites_.attach(*this);
}

// The frame surface and the software renderer drawing into it. A turned screen makes
// them again: textures made for the old renderer are made again when next drawn.
void Renderer::makeFrame(int width, int height) {
    // The renderer goes first because it draws into the surface. The lifeline stays null until
    // both are made again, and sdl_ stays null if either fails, which turns the drawing calls into
    // no-ops.
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
    sdl_ = nullptr;
    lifeline_->renderer = nullptr;
    ++lifeline_->generation;
    // The new surface holds nothing yet, so the next endFrame must paint all of it.
    frameValid_ = false;
    lastCommands_.clear();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        Log::error(std::string("renderer: cannot create the frame surface: ") + SDL_GetError());
        return;
    }
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdl_) {
        Log::error(std::string("renderer: cannot create the software renderer: ") + SDL_GetError());
        return;
    }
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    lifeline_->renderer = sdl_;
}

SDL_Rect Renderer::frameRect() const { return {0, 0, width(), height()}; }

Renderer::~Renderer() {
    // SDL_DestroyRenderer also frees the textures made with it, so the sprites are let go first,
    // and the lifeline is emptied for textures that outlive this object.
    commands_.clear();
    lastCommands_.clear();
    sprites_.clear();
    lifeline_->renderer = nullptr;
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
}

SDL_Vertex Renderer::vertex(Vec2 screen, Color color, Vec2 uv) const {
    SDL_Vertex v;
    Vec2 f = toFrame(screen, height());
    v.position = {f.x, f.y};
    v.color = sdlColor(color);
    v.tex_coord = {uv.x, uv.y};
    return v;
}

// ---- recording ----

void Renderer::beginFrame(Color clear) {
    // The size changes only between frames, so the commands of one frame share one height for
    // turning y over. frameResized() runs once the new surface is in place.
    if (surface_ && (ScreenSize::width() != width() || ScreenSize::height() != height())) {
        makeFrame(ScreenSize::width(), ScreenSize::height());
        frameResized();
    }
    // The frame just shown becomes the one to compare with, and swapping reuses both lists'
    // storage. After a resize lastCommands_ holds commands of the old size, but frameValid_ is
    // false then and they are not compared.
    std::swap(lastCommands_, commands_);
    commands_.clear();
    clear_ = clear;
    clip_.reset();
    sprites_.trim();
}

void Renderer::setClip(std::optional<Rect> screenRect) {
    if (!screenRect) {
        clip_.reset();
        return;
    }
    // The edges are rounded, not the width and height, so rectangles that share an edge still
    // meet. In a frame 100 high, y = 20.4 and height 30.3 give top 49, bottom 80 and a clip 31
    // high.
    int left = int(std::lround(screenRect->x)), right = int(std::lround(screenRect->x + screenRect->width));
    int top = height() - int(std::lround(screenRect->y + screenRect->height));
    int bottom = height() - int(std::lround(screenRect->y));
    clip_ = SDL_Rect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

void Renderer::record(DrawCommand command) {
    if (clip_) {
        command.clipped = true;
        command.clip = *clip_;
        // The bounds shrink to the visible part, so a change hidden by the clip repaints nothing;
        // a command with no visible part is not kept. The clip itself is stored too, as replaying
        // needs it.
        if (!SDL_IntersectRect(&command.bounds, &*clip_, &command.bounds)) return;
    }
    if (command.bounds.w <= 0 || command.bounds.h <= 0) return;
    commands_.push_back(std::move(command));
}

void Renderer::fillTriangles(std::span<const Vec2> points, std::span<const int> indices, Color color) {
    if (!sdl_ || indices.size() < 3 || color.a <= 0) return;
    DrawCommand c;
    c.kind = DrawCommand::Kind::Triangles;
    c.color = color;
    // Copied, because the spans need only last for this call while the command is replayed in
    // endFrame and kept for the next comparison.
    c.points.assign(points.begin(), points.end());
    c.indices.assign(indices.begin(), indices.end());
    c.bounds = boundsOf(c.points, frameRect());
    record(std::move(c));
}

void Renderer::fillQuad(const std::array<Vec2, 4>& corners, Color color) {
    if (!sdl_ || color.a <= 0) return;
    DrawCommand c;
    c.kind = DrawCommand::Kind::Fill;
    c.color = color;
    c.corners = corners;
    c.bounds = boundsOf(corners, frameRect());
    record(std::move(c));
}

void Renderer::drawTexture(const Texture& texture, const std::array<Vec2, 4>& corners, Color tint) {
    if (!sdl_ || !texture || tint.a <= 0) return;
    DrawCommand c;
    c.kind = DrawCommand::Kind::Texture;
    c.color = tint;
    c.corners = corners;
    // Held by address, not copied: the texture must stay alive and in place until endFrame has
    // replayed the command.
    c.texture = &texture;
    c.textureSerial = texture.serial();
    c.bounds = boundsOf(corners, frameRect());
    record(std::move(c));
}

// ---- drawing ----

// What lies between the runs of commands both frames start and end with has changed
// (an object shown, hidden, moved or recoloured): the places it covered then and now,
// overlapping places merged.
std::vector<SDL_Rect> Renderer::changedAreas() const {
    const auto& now = commands_;
    const auto& before = lastCommands_;
    std::size_t shorter = std::min(now.size(), before.size());
    // Before A B C D, now A X C D: head is 1 and tail 2, so only X and B add their areas.
    std::size_t head = 0;
    while (head < shorter && now[head].looksLike(before[head])) ++head;
    // The limit of shorter - head keeps a command from being matched from both ends: A A followed
    // by A A A gives head 2, tail 0 and one new command.
    std::size_t tail = 0;
    while (tail < shorter - head && now[now.size() - 1 - tail].looksLike(before[before.size() - 1 - tail])) ++tail;
    std::vector<SDL_Rect> areas;
    auto add = [&](SDL_Rect r) {
        if (r.w <= 0 || r.h <= 0) return;
        // A merged rectangle is larger and may now touch one already passed, so the search starts
        // over until nothing overlaps. The areas in the list therefore never overlap each other.
        for (bool merged = true; merged;) {
            merged = false;
            for (std::size_t i = 0; i < areas.size(); ++i)
                if (SDL_HasIntersection(&areas[i], &r)) {
                    SDL_UnionRect(&areas[i], &r, &r);
                    areas.erase(areas.begin() + long(i));
                    merged = true;
                    break;
                }
        }
        areas.push_back(r);
    };
    for (std::size_t i = head; i + tail < now.size(); ++i) add(now[i].bounds);
    // The old places matter as much as the new: what an object uncovered has to be painted again.
    for (std::size_t i = head; i + tail < before.size(); ++i) add(before[i].bounds);
    return areas;
}

void Renderer::endFrame() {
    if (!sdl_) return;
    const SDL_Rect screen = frameRect();
    // The whole screen unless the last frame can be built on. A new clear colour may show
    // anywhere, so it also repaints everything.
    std::vector<SDL_Rect> areas{screen};
    if (frameValid_ && clear_ == lastClear_) {
        areas = changedAreas();
        double total = 0;
        // The areas are disjoint, so their sizes add up to the pixels to repaint. On a 1000 x 500
        // screen, more than 300000 makes it one full redraw.
        for (auto& a : areas) total += double(a.w) * a.h;
        if (total > kWholeFrameShare * screen.w * screen.h) areas = {screen};
    }
    pixelsRedrawn_ = 0;
    for (auto& a : areas) redraw(a);
    lastClear_ = clear_;
    frameValid_ = true;
    // With nothing repainted the picture already shown still holds, so presenting is skipped
    // unless one is owed.
    if (pixelsRedrawn_ == 0 && !presentOwed()) return;
    ++presents_;
    present();
}

void Renderer::redraw(const SDL_Rect& area) {
    if (area.w <= 0 || area.h <= 0) return;
    pixelsRedrawn_ += (long long)area.w * area.h;
    bool whole = area.w == width() && area.h == height();
    SDL_RenderSetClipRect(sdl_, whole ? nullptr : &area);
    SDL_SetRenderDrawColor(sdl_, clear_.r8(), clear_.g8(), clear_.b8(), 255);
    if (whole) {
        SDL_RenderClear(sdl_);
    } else {
        SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(sdl_, &area);  // SDL_RenderClear would ignore the clip
        SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    }
    // The area was just wiped, so unchanged commands that touch it are replayed as well, in
    // recorded order to keep what lies on top on top.
    for (const DrawCommand& c : commands_)
        if (SDL_HasIntersection(&c.bounds, &area)) replayClipped(c, area);
    // Runs what SDL has queued, so the surface holds the finished area before anything reads it
    // directly.
    SDL_RenderFlush(sdl_);
    SDL_RenderSetClipRect(sdl_, nullptr);
}

// A command clipped by a mask draws inside the overlap of its clip and the redrawn area.
void Renderer::replayClipped(const DrawCommand& c, const SDL_Rect& area) {
    bool whole = area.w == width() && area.h == height();
    if (!c.clipped) {
        replay(c, area);
        return;
    }
    SDL_Rect inside;
    if (!SDL_IntersectRect(&c.clip, &area, &inside)) return;
    SDL_RenderSetClipRect(sdl_, &inside);
    // The overlap is also passed on as an argument, because the direct blends write to the surface
    // and do not see SDL's clip. The area's own clip is then put back for the next command.
    replay(c, inside);
    SDL_RenderSetClipRect(sdl_, whole ? nullptr : &area);
}

void Renderer::replay(const DrawCommand& c, const SDL_Rect& area) {
    switch (c.kind) {
    case DrawCommand::Kind::Fill: replayFill(c, area); break;
    case DrawCommand::Kind::Triangles: replayTriangles(c); break;
    case DrawCommand::Kind::Texture: replayTexture(c, area); break;
    }
}

void Renderer::replayFill(const DrawCommand& c, const SDL_Rect& clip) {
    // A turned quad is drawn as two triangles that share the diagonal from lower-left to
    // upper-right.
    if (!upright(c.corners)) {
        const int quad[6] = {0, 1, 2, 0, 2, 3};
        DrawCommand t;
        t.color = c.color;
        t.points.assign(c.corners.begin(), c.corners.end());
        t.indices.assign(quad, quad + 6);
        replayTriangles(t);
        return;
    }
    // Mirrored corners may come in either order, so the edges are sorted before the rectangle is
    // made.
    const auto& [ll, ul, ur, lr] = c.corners;
    float left = std::min(ll.x, lr.x), right = std::max(ll.x, lr.x);
    float bottom = std::min(ll.y, ul.y), top = std::max(ll.y, ul.y);
    SDL_FRect r{left, float(height()) - top, right - left, top - bottom};
    if (c.color.a8() != 255) {
        // Translucent (a dimming layer over the screen): our own blend, as SDL would
        // place it, far quicker than SDL's.
        SDL_Rect pixels{int(r.x), int(r.y), std::max(int(r.w), 1), std::max(int(r.h), 1)}, inside;
        if (!SDL_IntersectRect(&pixels, &clip, &inside)) return;
        SDL_RenderFlush(sdl_);  // keeps the order with what SDL still has queued
        blendFill(surface_, inside, std::uint32_t(c.color.a8()) << 24 | std::uint32_t(c.color.r8()) << 16 |
                                        std::uint32_t(c.color.g8()) << 8 | c.color.b8());
        return;
    }
    SDL_SetRenderDrawColor(sdl_, c.color.r8(), c.color.g8(), c.color.b8(), c.color.a8());
    SDL_SetRenderDrawBlendMode(sdl_, c.color.a8() == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderFillRectF(sdl_, &r);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
}

void Renderer::replayTriangles(const DrawCommand& c) {
    // The buffer is a member so that its storage is reused from one command to the next.
    vertices_.clear();
    for (Vec2 p : c.points) vertices_.push_back(vertex(p, c.color, {0, 0}));
    SDL_RenderGeometry(sdl_, nullptr, vertices_.data(), int(vertices_.size()), c.indices.data(), int(c.indices.size()));
}

void Renderer::replayTexture(const DrawCommand& c, const SDL_Rect& clip) {
    // Three ways from fastest to most general: our own blend, SDL's rectangle copy, then textured
    // triangles. Each of the first two returns false when the placement is not one it can draw.
    if (copyOwn(c, clip)) return;
    const Texture& texture = *c.texture;
    SDL_Texture* sdlTexture = texture.sdl();
    if (!sdlTexture) return;
    const Color tint = c.color;
    // These settings stay on the texture between draws, so they are set anew each time. They go
    // back to white before the triangles, or the tint would be applied twice.
    SDL_SetTextureColorMod(sdlTexture, tint.r8(), tint.g8(), tint.b8());
    SDL_SetTextureAlphaMod(sdlTexture, tint.a8());
    if (copyAxisAligned(c)) return;
    // Triangles take the tint through their corners' colour.
    SDL_SetTextureColorMod(sdlTexture, 255, 255, 255);
    SDL_SetTextureAlphaMod(sdlTexture, 255);
    const auto& [ll, ul, ur, lr] = c.corners;
    // Texture v runs down from the image's top row, so the upper corners take 0 and the lower ones
    // 1.
    SDL_Vertex v[4] = {vertex(ul, tint, {0, 0}), vertex(ur, tint, {1, 0}), vertex(lr, tint, {1, 1}),
                       vertex(ll, tint, {0, 1})};
    const int quad[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(sdl_, sdlTexture, v, 4, quad, 6);
}

namespace {

// Where an upright image lands in frame pixels, shared by copyOwn and copyAxisAligned so both
// place it alike.
struct UprightPlacement {
    SDL_FRect dest;
    int flip = SDL_FLIP_NONE;
    bool unscaled = false;
    bool empty = false;
};

UprightPlacement placeUpright(const DrawCommand& c, int frameHeight) {
    const Texture& texture = *c.texture;
    const auto& [ll, ul, ur, lr] = c.corners;
    UprightPlacement p;
    float left = std::min(ul.x, ur.x), right = std::max(ul.x, ur.x);
    float bottom = std::min(ll.y, ul.y), top = std::max(ll.y, ul.y);
    float width = right - left, height = top - bottom;
    p.empty = width < 0.5f || height < 0.5f;
    // Within a pixel of the image's own size counts as its size: copied, not resampled.
    p.unscaled = std::fabs(width - float(texture.width())) < 1.f && std::fabs(height - float(texture.height())) < 1.f;
    // An image 64 wide whose corners span 63.4 from x = 10.6 is drawn 64 wide at x = 11. Whole
    // positions are what let copyOwn turn them into ints without loss.
    if (p.unscaled) {
        width = float(texture.width());
        height = float(texture.height());
        left = std::round(left);
        top = std::round(top);
    }
    p.dest = {left, float(frameHeight) - top, width, height};
    // Mirroring is read from the corners' order: an upper-left corner to the right of the
    // upper-right one means flipped across.
    if (ul.x > ur.x) p.flip |= SDL_FLIP_HORIZONTAL;
    if (ul.y < ll.y) p.flip |= SDL_FLIP_VERTICAL;
    return p;
}

} // namespace

// The common case: upright and unscaled (a shape's mask in its colour, faded or not):
// our own blend of the pixels.
bool Renderer::copyOwn(const DrawCommand& c, const SDL_Rect& clip) {
    if (!upright(c.corners)) return false;
    UprightPlacement p = placeUpright(c, height());
    // Under half a pixel there is nothing to draw; true counts it as done, so no slower way is
    // tried.
    if (p.empty) return true;
    if (!p.unscaled || !c.texture->pixels()) return false;
    SDL_RenderFlush(sdl_);  // keeps the order with what SDL still has queued
    // The fields are filled by position and must follow the order in BlendOptions.
    BlendOptions options{(p.flip & SDL_FLIP_HORIZONTAL) != 0, (p.flip & SDL_FLIP_VERTICAL) != 0, c.color.a8(),
                         c.color.r8(), c.color.g8(), c.color.b8()};
    blendOver(c.texture->pixels(), surface_, int(p.dest.x), int(p.dest.y), clip, options);
    return true;
}

// Upright but scaled or coloured: SDL's copy, still faster than textured triangles.
bool Renderer::copyAxisAligned(const DrawCommand& c) {
    if (!upright(c.corners)) return false;
    UprightPlacement p = placeUpright(c, height());
    if (p.empty) return true;
    SDL_Texture* t = c.texture->sdl();
    // The caller has already put the tint on the texture, and both copies apply it.
    if (p.flip == SDL_FLIP_NONE) SDL_RenderCopyF(sdl_, t, nullptr, &p.dest);
    else SDL_RenderCopyExF(sdl_, t, nullptr, &p.dest, 0, nullptr, SDL_RendererFlip(p.flip));
    return true;
}

Texture Renderer::createTexture(SDL_Surface* surface) {
    if (!sdl_ || !surface) return {};
    // The pixels are copied into ARGB8888, the layout blendOver reads, and the caller keeps its
    // own surface.
    SurfacePtr pixels(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!pixels) {
        Log::error(std::string("renderer: cannot copy an image: ") + SDL_GetError());
        return {};
    }
    return Texture(std::move(pixels), lifeline_);
}

Texture Renderer::createTexture(SurfacePtr surface) {
    if (!sdl_ || !surface) return {};
    // A surface already in the right format is taken over without a copy; another is converted,
    // and the original freed when this returns.
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) return createTexture(surface.get());
    return Texture(std::move(surface), lifeline_);
}

bool Renderer::savePng(const std::filesystem::path& file) {
    // Needs a finished endFrame since the surface was last made, so it also refuses between a
    // resize and the first frame painted after it.
    if (!surface_ || !frameValid_) {
        Log::error("screenshot: nothing has been drawn");
        return false;
    }
    if (IMG_SavePNG(surface_, file.string().c_str()) != 0) {
        Log::error("screenshot: cannot write " + file.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

} // namespace eng
