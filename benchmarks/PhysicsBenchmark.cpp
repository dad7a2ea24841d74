#include "engine/core/Collision2D.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

#include <benchmark/benchmark.h>

namespace {

using namespace eng;

// Counts the contact calls of its object.
class ContactCounter : public Behaviour {
public:
    int calls = 0;
    void OnCollisionEnter2D(const Collision2D&) override { ++calls; }
    void OnCollisionStay2D(const Collision2D&) override { ++calls; }
    void OnCollisionExit2D(const Collision2D&) override { ++calls; }
};

// 200 dynamic bodies (boxes and balls) falling into a walled pit and piling up; each
// iteration is one physics step with its contact calls. The first argument is how many
// steps the pile has had to form, the second whether every body listens to contacts.
void BM_PhysicsStep200Bodies(benchmark::State& state) {
    World world;
    PhysicsSystem physics(world);
    bool listening = state.range(1) != 0;
    GameObject* pit = world.createObject("Pit");
    pit->addComponent<EdgeCollider2D>()->setPoints({{-6, 20}, {-6, 0}, {6, 0}, {6, 20}});
    for (int i = 0; i < 200; ++i) {
        GameObject* o = world.createObject("Body" + std::to_string(i));
        o->transform().setPosition(Vec2{-5.f + static_cast<float>(i % 20) * 0.5f, 1.f + static_cast<float>(i / 20) * 0.6f});
        o->addComponent<Rigidbody2D>();
        if (i % 2) o->addComponent<CircleCollider2D>()->setRadius(0.2f);
        else o->addComponent<BoxCollider2D>()->setSize({0.4f, 0.4f});
        if (listening) o->addComponent<ContactCounter>();
    }
    // Let the pile form, so the step measured has contacts to solve and report.
    for (int i = 0; i < static_cast<int>(state.range(0)); ++i) physics.afterFixedStep(world, 0.02f);
    for (auto _ : state) physics.afterFixedStep(world, 0.02f);
}
BENCHMARK(BM_PhysicsStep200Bodies)
    ->Args({0, 0})
    ->Args({100, 0})
    ->Args({100, 1})
    ->Unit(benchmark::kMicrosecond);

} // namespace
