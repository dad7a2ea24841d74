#pragma once
#include "ChapterTwoStage.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"

#include <string>
#include <vector>

namespace game::testing {

// A chapter-2 stage for the drag-and-place scripts: world things with colliders, and
// a finger that presses, moves and lets go at world points (100 pixels to a unit,
// world (0, 0) at the screen's centre).
class DragLevelStage : public ChapterTwoStage {
public:
    // An object at a world point with a circle collider of that radius (none for 0).
    eng::GameObject* thing(const std::string& name, eng::Vec2 at, float radius = 0.4f, eng::GameObject* parent = nullptr) {
        eng::GameObject* o = world.createObject(name, parent ? &parent->transform() : nullptr);
        o->transform().setPosition({at.x, at.y, 0});
        if (radius > 0) o->addComponent<eng::CircleCollider2D>()->setRadius(radius);
        return o;
    }
    // A script on an inactive object, wired by `wire`, then started.
    template <typename Script, typename Wire>
    Script* script(Wire wire) {
        eng::GameObject* o = world.createObject("Level");
        o->setActive(false);
        Script* s = o->addComponent<Script>();
        wire(*s);
        o->setActive(true);
        frames(1);
        return s;
    }

    void press(eng::Vec2 at) {
        device().press(screenOf(at));
        frames(1);
    }
    void moveTo(eng::Vec2 at) {
        device().moveTo(screenOf(at));
        frames(1);
    }
    void release() {
        device().release();
        frames(1);
    }
    // Presses at the first point, moves through the others one frame each, lets go.
    void drag(const std::vector<eng::Vec2>& path) {
        press(path.front());
        for (std::size_t i = 1; i < path.size(); ++i) moveTo(path[i]);
        release();
    }
    // The same, in `steps` even moves from `from` to `to`.
    void dragSmoothly(eng::Vec2 from, eng::Vec2 to, int steps = 10) {
        press(from);
        for (int i = 1; i <= steps; ++i) moveTo(from + (to - from) * (static_cast<float>(i) / steps));
        release();
    }

    static eng::Vec2 at(const eng::GameObject& o) {
        const eng::Vec3 p = o.transform().position();
        return {p.x, p.y};
    }
};

} // namespace game::testing
