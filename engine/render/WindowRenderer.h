#pragma once
#include "engine/core/Rect.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenShake.h"

#include <cstdint>
#include <string>

struct SDL_Window;
struct SDL_Texture;

namespace eng {

class Application;

// Shows each finished frame in a resizable window, scaled to fit with black bars
// (letterbox), and pumps the window's events. The window opens upright and turns to
// landscape with the screen.
class WindowRenderer : public Renderer {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    WindowRenderer(Application& app, const std::string& title);
    ~WindowRenderer() override;

    bool windowOpen() const { return window_ && presenter_ && frameTexture_; }
    void present() override;
    void pumpEvents() override;
    bool presentOwed() const override;
    // The screen's place inside a window of this size (pixels, top left origin).
    static Rect letterbox(Vec2 window);
    static Rect letterbox(Vec2 window, Vec2 screen);
    // A GPU the accelerated renderers could use (Linux: a DRM or NVIDIA device node).
    static bool graphicsDevicePresent();

private:
    void updateLayout();
    void makeFrameTexture();
    void frameResized() override;
    void windowEvent(const SDL_Event& event);

    Application& app_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* presenter_ = nullptr;
    SDL_Texture* frameTexture_ = nullptr;
    ScreenShake shake_;
    bool presentOwed_ = true;
    std::uint32_t wakeEvent_ = 0;
};

} // namespace eng
