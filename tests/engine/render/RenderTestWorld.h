/*
 * Shared fixture for drawing tests: scene JSON becomes objects in a world, draw() renders them
 * into a headless frame, and pixel() reads colours back from it. Build a scene first, then draw,
 * then sample.
 */
#pragma once
#include "engine/core/World.h"
#include "engine/data/SceneLoader.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/RenderSystem.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace render_test {

using namespace eng;

// A world built from scene JSON, drawn by a headless renderer.
class RenderTestWorld : public ::testing::Test {
protected:
    World world;
    HeadlessRenderer renderer;

    std::vector<GameObject*> build(const nlohmann::json& scene) {
        auto roots = SceneLoader::addObjects(world, scene, "test.json");
        RenderSystem::updateCanvasLayouts(world);
        return roots;
    }
    std::vector<GameObject*> buildFile(const std::filesystem::path& file) {
        std::ifstream in(file);
        return build(nlohmann::json::parse(in));
    }

    void draw() { RenderSystem::drawWorld(renderer, world); }

    // The colour at a screen point (origin bottom left) of the last frame.
    Color pixel(int x, int y) const {
        SDL_Surface* s = renderer.frame();
        // Surface rows run from the top down, so y is flipped: y = 0 reads row kHeight - 1, the
        // bottom one.
        auto* row = static_cast<const std::uint8_t*>(s->pixels) + (Renderer::kHeight - 1 - y) * s->pitch;
        std::uint32_t value = reinterpret_cast<const std::uint32_t*>(row)[x];
        std::uint8_t r, g, b, a;
        SDL_GetRGBA(value, s->format, &r, &g, &b, &a);
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
};

// Alpha is ignored. The default tolerance of 0.02 allows 5 steps of 255 in each channel (0.0196)
// but not 6 (0.0235).
inline bool closeTo(Color a, Color b, float tolerance = 0.02f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

} // namespace render_test
