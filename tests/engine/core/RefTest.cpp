/*
 * Checks that a Ref turns empty when its target goes, whether through destroy() or a scene unload,
 * and keeps its target otherwise. Destruction is deferred: destroy() marks the target, and the
 * refs empty once world.step() has finished the frame. The scene tests share a fixture whose world
 * knows two scenes by name, and load one after the other to force the unload.
 */
#include "engine/core/LifecycleProbe.h"

#include "engine/core/Reflect.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/data/SceneList.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace coretest {

// The usual "one instance, reachable from anywhere" pattern of game managers.
class SingleInstanceProbe : public eng::Behaviour {
public:
    // Being static, this outlives the World of each test, so it must empty itself when its target
    // is destroyed.
    static inline eng::Ref<SingleInstanceProbe> instance;
    void Awake() override { instance = this; }
};

ENGINE_REGISTER(SingleInstanceProbe, eng::Behaviour) {}

namespace {

using eng::GameObject;
using eng::Ref;
using eng::World;

std::string fixtureScene(const char* file) {
    return (std::filesystem::path(TEST_FIXTURE_DIR) / "scenes" / "core" / file).string();
}

TEST(Ref, ObjectAndComponentEmptyOnceDestroyedAtFrameEnd) {
    World world;
    GameObject* parent = world.createObject("Parent");
    GameObject* child = world.createObject("Child", &parent->transform());
    Ref<GameObject> parentRef = parent;
    Ref<GameObject> childRef = child;
    Ref<LifecycleProbe> probeRef = child->addComponent<LifecycleProbe>();
    // A ref to the base class made from one to the derived class must follow the same target and
    // empty with it.
    Ref<eng::Behaviour> asBase = probeRef;

    world.destroy(parent);
    EXPECT_EQ(parentRef.get(), parent) << "destruction waits for the end of the frame";
    EXPECT_TRUE(probeRef);

    world.step(kFrame);
    EXPECT_TRUE(parentRef.empty());
    EXPECT_TRUE(childRef.empty());
    EXPECT_TRUE(probeRef.empty());
    EXPECT_TRUE(asBase.empty());
    EXPECT_EQ(probeRef.operator->(), nullptr);
    // Only the parent was destroyed by name, so a count of zero shows that the child went with it.
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST(Ref, DestroyedComponentLeavesItsObject) {
    World world;
    GameObject* o = world.createObject("Holder");
    Ref<GameObject> objectRef = o;
    Ref<LifecycleProbe> probeRef = o->addComponent<LifecycleProbe>();
    // Lookup and lifetime part here: getComponent skips the component from this call on, while its
    // removal waits for the step.
    world.destroy(probeRef.get());
    EXPECT_EQ(o->getComponent<LifecycleProbe>(), nullptr) << "a doomed component is no longer found";
    world.step(kFrame);
    EXPECT_TRUE(probeRef.empty());
    ASSERT_TRUE(objectRef);
    EXPECT_EQ(objectRef->components().size(), 1u);  // the transform only
}

TEST(Ref, EqualityFollowsTheTarget) {
    World world;
    GameObject* a = world.createObject("A");
    GameObject* b = world.createObject("B");
    Ref<GameObject> ra = a, ra2 = a, rb = b;
    EXPECT_TRUE(ra == ra2);
    EXPECT_FALSE(ra == rb);
    world.destroy(a);
    world.destroy(b);
    world.step(kFrame);
    EXPECT_TRUE(ra == nullptr);
    // They pointed at different objects before, so equality cannot rest on a remembered address.
    EXPECT_TRUE(ra == rb) << "two empty refs are equal";
}

class RefAcrossScenes : public ::testing::Test {
protected:
    RefAcrossScenes() {
        world.setSceneList(eng::SceneList::fromEntries(
            {{"Single", fixtureScene("single_instance.json")}, {"Other", fixtureScene("lifecycle_new.json")}}));
    }
    World world;
};

TEST_F(RefAcrossScenes, RefsIntoAnUnloadedSceneReadEmpty) {
    ASSERT_TRUE(world.loadSceneNow("Single"));
    Ref<GameObject> panel = world.findByPath("Manager/Panel");
    ASSERT_TRUE(panel);
    Ref<LifecycleProbe> probe = panel->getComponent<LifecycleProbe>();
    ASSERT_TRUE(probe);

    // Unlike loadSceneNow, whose result is checked as soon as it returns, this load is given a
    // step to take effect.
    ASSERT_TRUE(world.loadScene("Other"));
    world.step(kFrame);
    EXPECT_EQ(world.activeSceneName(), "Other");
    EXPECT_TRUE(panel.empty());
    EXPECT_TRUE(probe.empty());
}

TEST_F(RefAcrossScenes, SingleInstanceReadsEmptyAfterItsSceneUnloads) {
    ASSERT_TRUE(world.loadSceneNow("Single"));
    ASSERT_TRUE(SingleInstanceProbe::instance);
    EXPECT_EQ(SingleInstanceProbe::instance->gameObject().name(), "Manager");

    ASSERT_TRUE(world.loadSceneNow("Other"));
    EXPECT_FALSE(SingleInstanceProbe::instance);
    EXPECT_EQ(SingleInstanceProbe::instance.get(), nullptr);

    // The reloaded scene brings a new component, and its Awake points instance at it.
    ASSERT_TRUE(world.loadSceneNow("Single")) << "a new copy takes the place";
    EXPECT_TRUE(SingleInstanceProbe::instance);
}

TEST_F(RefAcrossScenes, PersistentTargetSurvivesTheLoad) {
    GameObject* keeper = world.createObject("Keeper");
    GameObject* inside = world.createObject("Inside", &keeper->transform());
    // Called on the child on purpose: keeping Inside alone would leave it without its parent, and
    // the path lookup below would fail.
    world.dontDestroyOnLoad(inside);  // keeps the whole root
    Ref<GameObject> keeperRef = keeper, insideRef = inside;
    ASSERT_TRUE(world.loadSceneNow("Single"));
    ASSERT_TRUE(world.loadSceneNow("Other"));
    EXPECT_TRUE(keeperRef);
    EXPECT_TRUE(insideRef);
    EXPECT_EQ(world.findByPath("Keeper/Inside"), inside);
}

} // namespace
} // namespace coretest
