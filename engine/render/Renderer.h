#pragma once
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/ScreenCapture.h"
#include "engine/core/Vector.h"
#include "engine/render/DrawCommand.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Vertex;

namespace eng {

// Draws every frame with SDL's software renderer into one RGBA surface the size of the
// screen: 1080 x 1920 upright, 1920 x 1080 turned to landscape (ScreenSize). Backends differ only in what happens to the finished frame
// (present): the window backend shows it letterboxed, the headless one keeps it. So a
// screenshot is exactly what the window shows.
// A frame is recorded first and drawn at endFrame: only the places where something
// differs from the last frame are drawn again (all of it when much changed), so a
// still screen costs next to nothing; a frame that changed nothing is not presented.
// All coordinates are reference-screen pixels, origin bottom left, y up.
class Renderer : public ScreenCapture {
public:
    // The upright frame.
    static constexpr int kWidth = 1080;
    static constexpr int kHeight = 1920;

    Renderer();
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool ok() const { return sdl_ != nullptr; }
    // Different for every renderer ever made: caches of textures compare it.
    unsigned id() const { return id_; }

    void beginFrame(Color clear);
    // What is recorded from now on shows only inside this screen rectangle (a pixel is
    // inside when its centre is); nothing = no clipping. beginFrame lifts it.
    void setClip(std::optional<Rect> screenRect);
    // Triangles given by corner triples of `indices` into `points`, one colour.
    void fillTriangles(std::span<const Vec2> points, std::span<const int> indices, Color color);
    // A quad of one colour (corners as for drawTexture); axis-aligned ones are plain fills.
    void fillQuad(const std::array<Vec2, 4>& corners, Color color);
    // A texture stretched over a quad: corners lower-left, upper-left, upper-right,
    // lower-right of the texture's image; tinted by `tint`.
    void drawTexture(const Texture& texture, const std::array<Vec2, 4>& corners, Color tint);
    void endFrame();

    Texture createTexture(SDL_Surface* surface);
    // Takes the surface over, without a copy when it is already ARGB8888.
    Texture createTexture(SurfacePtr surface);
    SpriteLibrary& sprites() { return sprites_; }
    SDL_Surface* frame() const { return surface_; }
    int width() const { return surface_ ? surface_->w : kWidth; }
    int height() const { return surface_ ? surface_->h : kHeight; }
    std::size_t drawCallsThisFrame() const { return commands_.size(); }
    // Pixels drawn again by the last frame (0 when nothing changed).
    long long pixelsRedrawnLastFrame() const { return pixelsRedrawn_; }
    // The next frame is drawn whole.
    void invalidate() { frameValid_ = false; }
    // Frames handed to the backend: those that changed, and those the backend asked
    // for (a window uncovered or resized, a screen shake).
    long long presentCount() const { return presents_; }

    bool savePng(const std::filesystem::path& file) override;

    // What the backend does with a finished frame, and with the platform's events.
    virtual void present() {}
    virtual void pumpEvents() {}
    // The backend needs the next frame shown even if it did not change.
    virtual bool presentOwed() const { return false; }

protected:
    SDL_Vertex vertex(Vec2 screen, Color color, Vec2 uv) const;
    // The frame has just been made again at a new size (the screen turned).
    virtual void frameResized() {}

private:
    void makeFrame(int width, int height);
    SDL_Rect frameRect() const;
    void record(DrawCommand command);
    void replay(const DrawCommand& command, const SDL_Rect& area);
    void replayClipped(const DrawCommand& command, const SDL_Rect& area);
    void replayFill(const DrawCommand& command, const SDL_Rect& clip);
    void replayTriangles(const DrawCommand& command);
    void replayTexture(const DrawCommand& command, const SDL_Rect& clip);
    bool copyOwn(const DrawCommand& command, const SDL_Rect& clip);
    bool copyAxisAligned(const DrawCommand& command);
    void redraw(const SDL_Rect& area);
    std::vector<SDL_Rect> changedAreas() const;

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::shared_ptr<RendererLifeline> lifeline_;
    SpriteLibrary sprites_;
    unsigned id_;
    std::vector<DrawCommand> commands_, lastCommands_;
    Color clear_, lastClear_;
    std::optional<SDL_Rect> clip_;
    bool frameValid_ = false;
    long long pixelsRedrawn_ = 0;
    long long presents_ = 0;
    std::vector<SDL_Vertex> vertices_;
};

} // namespace eng
