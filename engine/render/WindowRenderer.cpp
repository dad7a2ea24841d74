/*
 * Shows the drawn frame in an SDL window and ties that window to the main loop. The constructor
 * makes the window, the renderer and the frame texture in that order and returns at the first of
 * the first two that fails, so methods that use these handles test them. present() uploads the
 * pixels, stretches them into the letterbox and clears the owed flag, which window events and a
 * turned screen set again. The hooks given to the application, the queue and the device stay in
 * place until the destructor takes them back.
 */
#include "engine/render/WindowRenderer.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/device/Device.h"
#include "engine/render/ScreenSize.h"
#include "engine/render/WindowEvents.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace eng {

WindowRenderer::WindowRenderer(Application& app, const std::string& title) : app_(app) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::error(std::string("window: SDL video does not start: ") + SDL_GetError());
        return;
    }
    // Without a graphics device, SDL's own window surface: backing it with an OpenGL
    // renderer would load a software OpenGL (a tenth of a second, 80 MB) to do the same.
    if (!graphicsDevicePresent()) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kDefaultWidth,
                               kDefaultHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Log::error(std::string("window: cannot open: ") + SDL_GetError());
        return;
    }
    if (graphicsDevicePresent()) presenter_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    // A second test rather than an else: it also catches an accelerated renderer that could not be
    // created.
    if (!presenter_) presenter_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!presenter_) {
        Log::error(std::string("window: no renderer: ") + SDL_GetError());
        return;
    }
    // SDL reads this hint when a texture is created, so it has to come before makeFrameTexture().
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    makeFrameTexture();
    updateLayout();
    Device::setShakeHook([this](float seconds) { shake_.start(SDL_GetTicks64() / 1000.0, seconds); });
    // The loop rests in SDL's wait: input ends it, and so does work posted by a service.
    wakeEvent_ = SDL_RegisterEvents(1);
    // SDL waits in whole milliseconds: 0.25 s becomes 250, and 0.0004 s is raised from 0 to 1. The
    // null pointer leaves the event that ended the wait in the queue for pumpEvents().
    app.setIdleWait([](double seconds) { SDL_WaitEventTimeout(nullptr, std::max(1, int(seconds * 1000))); });
    // SDL returns this value when it has no event types left to give; without one, no wake hook is
    // set.
    if (wakeEvent_ != std::uint32_t(-1))
        MainThreadQueue::instance().setWakeHook([type = wakeEvent_] {
            SDL_Event wake{};
            wake.type = type;
            SDL_PushEvent(&wake);
        });
}

bool WindowRenderer::graphicsDevicePresent() {
#if defined(__linux__)
    // A driver named in the environment counts as a device, so the accelerated path is tried even
    // without a device node.
    if (const char* driver = std::getenv("SDL_RENDER_DRIVER"); driver && *driver) return true;
    // With an error code, exists() answers false instead of throwing when a path cannot be
    // examined.
    std::error_code ec;
    return std::filesystem::exists("/dev/dri", ec) || std::filesystem::exists("/dev/nvidia0", ec);
#else
    return true;
#endif
}

WindowRenderer::~WindowRenderer() {
    // The hooks go first, as the shake hook points into this object. Then each SDL object goes
    // before the one it was made from: texture, renderer, window.
    MainThreadQueue::instance().setWakeHook(nullptr);
    app_.setIdleWait(nullptr);
    Device::setShakeHook(nullptr);
    if (frameTexture_) SDL_DestroyTexture(frameTexture_);
    if (presenter_) SDL_DestroyRenderer(presenter_);
    if (window_) SDL_DestroyWindow(window_);
}

void WindowRenderer::makeFrameTexture() {
    if (frameTexture_) SDL_DestroyTexture(frameTexture_);
    frameTexture_ = SDL_CreateTexture(presenter_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width(), height());
    if (!frameTexture_) Log::error(std::string("window: no frame texture: ") + SDL_GetError());
}

// The screen turned: the window turns with it (its sides swapped, unless it is already
// the frame's way round), and the frame texture takes the new size.
void WindowRenderer::frameResized() {
    if (!window_ || !presenter_) return;
    makeFrameTexture();
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // For a 1920 x 1080 frame, a 540 x 960 window becomes 960 x 540, while one that is already
    // wide keeps its size.
    if ((w > h) != (width() > height())) SDL_SetWindowSize(window_, h, w);
    updateLayout();
    presentOwed_ = true;
}

Rect WindowRenderer::letterbox(Vec2 window) { return letterbox(window, ScreenSize::current()); }

Rect WindowRenderer::letterbox(Vec2 window, Vec2 screen) {
    // The smaller ratio makes both sides fit. A 1080 x 1920 screen in a 1000 x 960 window gets
    // scale 0.5 from the height, so it is 540 x 960 with bars of 230 left and right.
    float scale = std::min(window.x / screen.x, window.y / screen.y);
    Vec2 size{screen.x * scale, screen.y * scale};
    return {(window.x - size.x) * 0.5f, (window.y - size.y) * 0.5f, size.x, size.y};
}

void WindowRenderer::updateLayout() {
    if (!window_) return;
    int w = 0, h = 0;
    // These are window units, as in SDL's mouse events. On a high-DPI display they can differ from
    // the output pixels present() works in, so each computes its own letterbox.
    SDL_GetWindowSize(window_, &w, &h);
    Rect box = letterbox({float(w), float(h)});
    WindowEvents::setWindowLayout({float(w), float(h)}, box.min(), box.size());
}

void WindowRenderer::present() {
    if (!windowOpen()) return;
    SDL_Surface* f = frame();
    // When nothing was redrawn the texture keeps its last upload, so a shake or an uncovered
    // window costs only the copy.
    if (pixelsRedrawnLastFrame() > 0) SDL_UpdateTexture(frameTexture_, nullptr, f->pixels, f->pitch);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(presenter_, &w, &h);
    Rect box = letterbox({float(w), float(h)});
    Vec2 jolt = shake_.offset(SDL_GetTicks64() / 1000.0);
    // Adding 0.5 before the cut to int rounds values from 0 up to the nearest pixel: 229.6 becomes
    // 230.
    SDL_Rect dest{int(box.x + jolt.x + 0.5f), int(box.y + jolt.y + 0.5f), int(box.width + 0.5f), int(box.height + 0.5f)};
    SDL_SetRenderDrawColor(presenter_, 0, 0, 0, 255);
    // Clearing the whole output paints the bars and wipes what the previous jolt left outside the
    // new place.
    SDL_RenderClear(presenter_);
    SDL_RenderCopy(presenter_, frameTexture_, nullptr, &dest);
    SDL_RenderPresent(presenter_);
    presentOwed_ = false;
}

// A running shake needs a new present each time although the frame's own pixels stay the same.
bool WindowRenderer::presentOwed() const { return presentOwed_ || shake_.active(SDL_GetTicks64() / 1000.0); }

void WindowRenderer::pumpEvents() {
    if (!window_) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // This event has done its work by ending the wait, so neither listeners nor the input note
        // see it.
        if (event.type == wakeEvent_) continue;
        WindowEvents::forward(event);
        if (event.type == SDL_QUIT) app_.requestQuit();
        if (event.type == SDL_WINDOWEVENT) windowEvent(event);
        // SDL numbers its event types in blocks: the first range spans keyboard, text and mouse
        // events, the second the finger events.
        if ((event.type >= SDL_KEYDOWN && event.type <= SDL_MOUSEWHEEL) ||
            (event.type >= SDL_FINGERDOWN && event.type <= SDL_FINGERMOTION))
            app_.noteInput();
    }
}

void WindowRenderer::windowEvent(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_CLOSE: app_.requestQuit(); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        updateLayout();
        presentOwed_ = true;
        break;
    case SDL_WINDOWEVENT_EXPOSED: presentOwed_ = true; break;
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED:
    // Losing the focus counts as leaving the front even if the window is still visible.
    case SDL_WINDOWEVENT_FOCUS_LOST: app_.setInFront(false); break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        app_.setInFront(true);
        presentOwed_ = true;
        break;
    default: break;
    }
}

} // namespace eng
