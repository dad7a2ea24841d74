/*
 * Loads good scene fixtures into a world and checks the objects, fields, references, events and
 * rects that come out, then how loading behaves around frames and failures. The fixture registers
 * six scenes by name and points the loader at the fixture templates; tests load a scene at once
 * with loadSceneNow, or ask for it with loadScene and let step carry it out. Instantiate builds a
 * single template into a running world. Probe calls and lifecycle hooks are recorded in shared
 * logs that the fixture clears before each test.
 */
#include "engine/data/SceneProbe.h"

#include "engine/core/ErrorLines.h"
#include "engine/core/LifecycleProbe.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/data/SceneError.h"
#include "engine/data/SceneList.h"
#include "engine/data/SceneLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace coretest {
namespace {

using eng::GameObject;
using eng::World;

const std::string kFixtures = TEST_FIXTURE_DIR;

class SceneLoading : public ::testing::Test {
protected:
    SceneLoading() {
        eng::SceneLoader::setTemplateDir(kFixtures + "/templates");
        std::string dir = kFixtures + "/scenes/core/";
        // The order matters: an entry's place is its build index, so Rects is 2 and the last valid
        // index is 5.
        world.setSceneList(eng::SceneList::fromEntries({{"Includes", dir + "includes.json"},
                                                        {"Fields", dir + "fields.json"},
                                                        {"Rects", dir + "rects.json"},
                                                        {"Replacement", dir + "replacement.json"},
                                                        {"Broken", dir + "bad/ref_to_nothing.json"},
                                                        {"SceneLinks", dir + "scene_links.json"}}));
        // Both logs outlive a single test, so entries left by an earlier one would break the exact
        // comparisons below.
        SceneProbe::calls().clear();
        hookLog().clear();
    }
    ~SceneLoading() override { eng::SceneLoader::setTemplateDir({}); }

    // Throws instead of returning null, so a wrong path ends the test with the path in the message
    // rather than a crash. For the same reason it cannot show that an object is absent; those
    // checks call findByPath.
    GameObject& object(const char* path) {
        GameObject* o = world.findByPath(path);
        if (!o) throw std::runtime_error(std::string("no object ") + path);
        return *o;
    }
    SceneProbe& probe(const char* path) {
        SceneProbe* p = object(path).getComponent<SceneProbe>();
        if (!p) throw std::runtime_error(std::string("no probe on ") + path);
        return *p;
    }

    World world;
};

TEST_F(SceneLoading, TemplateIncludesTakeTheirOverrides) {
    ASSERT_TRUE(world.loadSceneNow("Includes"));
    EXPECT_EQ(probe("Root/Left").count, 7);
    EXPECT_EQ(probe("Root/Left").label, "panel") << "fields not overridden keep the template's value";
    EXPECT_FALSE(object("Root/Left/Icon").activeSelf());
    EXPECT_EQ(object("Root/Left/Icon").tag(), "Hidden");
    EXPECT_EQ(world.findByPath("Root/Left/Label"), nullptr) << "renamed by the override";
    EXPECT_FLOAT_EQ(object("Root/Left").transform().localPosition().x, 5);

    // Left set count to 7; Right still has the template's 1, so an override must not write into
    // data that both includes use.
    EXPECT_EQ(probe("Root/Right").count, 1) << "one include's overrides do not leak into the next";
    EXPECT_TRUE(object("Root/Right/Icon").activeSelf());
}

TEST_F(SceneLoading, RefsInsideATemplateResolveFromItsRoot) {
    ASSERT_TRUE(world.loadSceneNow("Includes"));
    // The reference follows the object through its renaming: in Left it reaches Caption, in Right
    // the object still called Label. Each include points into its own copy.
    EXPECT_EQ(probe("Root/Left").target.get(), &object("Root/Left/Caption"));
    EXPECT_EQ(probe("Root/Left/Caption").target.get(), &object("Root/Left"));
    EXPECT_EQ(probe("Root/Right").target.get(), &object("Root/Right/Label"));
    EXPECT_EQ(probe("Root/Right/Label").target.get(), &object("Root/Right"));
}

TEST_F(SceneLoading, TemplateRefsWithALeadingSlashReachTheScenesRoots) {
    ASSERT_TRUE(world.loadSceneNow("SceneLinks"));
    // A leading slash means the path starts at the scene's roots rather than the template's.
    // References can therefore only be resolved once all the roots are built.
    EXPECT_EQ(probe("Early/Linked").target.get(), &object("Later/Spot")) << "a root built after the template";
    EXPECT_EQ(probe("Early/Linked").peer.get(), &probe("Early/Linked/Own"));

    GameObject* spawned = eng::SceneLoader::instantiate(world, "core/SceneLinked");
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->getComponent<SceneProbe>()->target.get(), &object("Later/Spot"))
        << "built at run time, it looks among the world's roots";

    // Nothing here answers to the path. Unlike a failed buildScene, instantiate does not throw: it
    // logs the error, returns null and takes back what it had built.
    World empty;
    ErrorLines errors;
    EXPECT_EQ(eng::SceneLoader::instantiate(empty, "core/SceneLinked"), nullptr);
    EXPECT_TRUE(errors.mention("/Later/Spot"));
    EXPECT_EQ(empty.objectCount(), 0u);
}

TEST_F(SceneLoading, NestedTemplatesKeepEachLevelsOverrides) {
    ASSERT_TRUE(world.loadSceneNow("Includes"));
    EXPECT_EQ(probe("Root/Card").label, "card");
    EXPECT_EQ(probe("Root/Card/Inner/Label").label, "inner label");
    EXPECT_FALSE(object("Root/Card/Inner/Icon").activeSelf());
    // The outer template can refer to an object inside the template it includes, while Inner's own
    // reference still starts from Inner.
    EXPECT_EQ(probe("Root/Card").peer.get(), &probe("Root/Card/Inner/Label"));
    EXPECT_EQ(probe("Root/Card/Inner").target.get(), &object("Root/Card/Inner/Label"));
}

TEST_F(SceneLoading, ReadsEveryKindOfField) {
    ASSERT_TRUE(world.loadSceneNow("Fields"));
    GameObject& a = object("Root/A");
    EXPECT_EQ(a.tag(), "Player");
    EXPECT_EQ(a.layer(), 5);
    EXPECT_EQ(a.transform().localPosition(), (eng::Vec3{1, 2, 3}));
    // Compared with a tolerance, unlike position and scale, because the angle is worked out again
    // from a rotation.
    EXPECT_NEAR(a.transform().localEulerAngles().z, 90, 1e-3);
    EXPECT_EQ(a.transform().localScale(), (eng::Vec3{2, 3, 1}));

    SceneProbe& p = probe("Root/A");
    // The smallest 32-bit int, written as a subtraction because 2147483648 does not fit an int
    // before the minus is applied.
    EXPECT_EQ(p.count, -2147483647 - 1);
    EXPECT_FLOAT_EQ(p.speed, 2.5f);
    EXPECT_EQ(p.label, "a");
    EXPECT_TRUE(p.flag);
    EXPECT_EQ(p.mode, ProbeMode::Running);
    EXPECT_EQ(p.offset, (eng::Vec2{3, 4}));
    EXPECT_FLOAT_EQ(p.tint.r, 1);
    EXPECT_FLOAT_EQ(p.tint.g, 128 / 255.f);
    EXPECT_FLOAT_EQ(p.tint.b, 0);
    EXPECT_FLOAT_EQ(p.tint.a, 128 / 255.f);
    EXPECT_EQ(p.target.get(), &object("Root/B"));
    EXPECT_EQ(p.peer.get(), &probe("Root/B"));
    ASSERT_EQ(p.items.size(), 3u);
    // A list may hold a sibling, the parent and the object itself, and keeps the order of the
    // file.
    EXPECT_EQ(p.items[0].get(), &object("Root/B"));
    EXPECT_EQ(p.items[1].get(), &object("Root"));
    EXPECT_EQ(p.items[2].get(), &a);

    EXPECT_FALSE(object("Root/B").activeSelf());
    EXPECT_FALSE(probe("Root/B").enabled());
    EXPECT_EQ(probe("Root/B").mode, ProbeMode::Done) << "an enum by number";
}

TEST_F(SceneLoading, EventListCallsRunInOrder) {
    ASSERT_TRUE(world.loadSceneNow("Fields"));
    probe("Root/A").onFire.invoke();
    // The order is that of the event list, across both targets. RecordFloat shows 2 with six
    // decimals.
    EXPECT_EQ(SceneProbe::calls(), (std::vector<std::string>{"B.RecordInt(3)", "B.Record()", "A.RecordText(hi)",
                                                             "A.RecordObject(Root/B)", "B.RecordFloat(2.000000)"}));
    // Checked on the object itself, since the log has no entry for the door.
    EXPECT_FALSE(object("Root/Door").activeSelf());
}

TEST_F(SceneLoading, EventListSkipsADestroyedTarget) {
    ASSERT_TRUE(world.loadSceneNow("Fields"));
    world.destroy(&object("Root/B"));
    // The step lets the destroy take full effect before the event is fired.
    world.step(1.f / 60);
    probe("Root/A").onFire.invoke();
    // The three calls on B drop out. The call on A that had B as its argument still runs, now with
    // null.
    EXPECT_EQ(SceneProbe::calls(), (std::vector<std::string>{"A.RecordText(hi)", "A.RecordObject(null)"}));
}

// Corners are expected lower left, upper left, upper right, lower right; z is not compared.
void expectCorners(const eng::RectTransform& rt, std::array<eng::Vec2, 4> expected) {
    auto corners = rt.worldCorners();
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(corners[i].x, expected[i].x, 1e-3) << rt.gameObject().path() << " corner " << i;
        EXPECT_NEAR(corners[i].y, expected[i].y, 1e-3) << rt.gameObject().path() << " corner " << i;
    }
}

// Throws for a plain transform, which is what the EXPECT_NO_THROW on Plain relies on.
const eng::RectTransform& rectOf(GameObject& o) {
    auto* rt = dynamic_cast<const eng::RectTransform*>(&o.transform());
    if (!rt) throw std::runtime_error(o.path() + " has no rect transform");
    return *rt;
}

TEST_F(SceneLoading, RectTransformsFromAnchorsAndPivot) {
    ASSERT_TRUE(world.loadSceneNow("Rects"));
    // The rect is measured from the pivot, here the centre: half of 980 by 860 lies to the left
    // and below.
    EXPECT_EQ(rectOf(object("Canvas/Panel")).rect(), (eng::Rect{-490, -430, 980, 860}));
    expectCorners(rectOf(object("Canvas")), {{{0, 0}, {0, 1920}, {1080, 1920}, {1080, 0}}});
    expectCorners(rectOf(object("Canvas/Panel")), {{{60, 70}, {60, 930}, {1040, 930}, {1040, 70}}});
    // The badge is 100 by 50 and shares the panel's upper right corner, (1040, 930).
    expectCorners(rectOf(object("Canvas/Panel/Badge")), {{{940, 880}, {940, 930}, {1040, 930}, {1040, 880}}});
    expectCorners(rectOf(object("Canvas/Fill")), {{{0, 0}, {0, 1920}, {1080, 1920}, {1080, 0}}});
    EXPECT_NO_THROW(rectOf(object("Canvas/Panel/Plain"))) << "a child of a rect gets a rect";
}

TEST_F(SceneLoading, FailedLoadKeepsTheCurrentScene) {
    ASSERT_TRUE(world.loadSceneNow("Includes"));
    std::size_t before = world.objectCount();
    // Drops the hooks of the good load, so that whatever is in the log later comes from the failed
    // one.
    hookLog().clear();
    ErrorLines errors;

    EXPECT_FALSE(world.loadSceneNow("Replacement"));
    EXPECT_TRUE(errors.mention("replacement.json"));
    EXPECT_TRUE(errors.mention("Nowhere"));
    EXPECT_EQ(world.activeSceneName(), "Includes");
    EXPECT_EQ(world.objectCount(), before);
    EXPECT_NE(world.findByPath("Root/Left/Caption"), nullptr);
    EXPECT_EQ(world.findByPath("Fresh"), nullptr);
    EXPECT_TRUE(hookLog().empty()) << "no hook of the half-built scene ran";

    // True only means the request was taken, as the name is in the list. The file is read during
    // the step, and its failure there must leave the scene in place as well.
    ASSERT_TRUE(world.loadScene("Broken"));
    world.step(1.f / 60);
    EXPECT_EQ(world.activeSceneName(), "Includes");
    EXPECT_EQ(world.objectCount(), before);
}

TEST_F(SceneLoading, ByNameOrIndexAtTheEndOfTheFrame) {
    ASSERT_TRUE(world.loadSceneNow("Includes"));
    EXPECT_EQ(world.sceneCount(), 6);
    ASSERT_TRUE(world.loadScene(2));
    EXPECT_EQ(world.activeSceneIndex(), 0) << "not before the frame ends";
    world.step(1.f / 60);
    EXPECT_EQ(world.activeSceneName(), "Rects");
    EXPECT_EQ(world.activeSceneIndex(), 2);
    EXPECT_EQ(world.findByPath("Root"), nullptr);

    ErrorLines errors;
    // Unknown names and indices are refused at the call, not at the end of the frame: each logs
    // one line and leaves no load pending.
    EXPECT_FALSE(world.loadScene("includes.json")) << "a file name is not a scene name";
    EXPECT_FALSE(world.loadScene(6));
    EXPECT_FALSE(world.sceneLoadPending());
    EXPECT_EQ(errors.lines().size(), 2u);
}

TEST_F(SceneLoading, InstantiateRunsAwakeAtOnce) {
    GameObject* holder = world.createObject("Holder");
    GameObject* made = eng::SceneLoader::instantiate(world, "core/Spawned", &holder->transform());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->path(), "Holder/Spawned");
    // No step has run, so the hooks came from instantiate itself. The parent gets Awake and
    // OnEnable before its child gets either.
    EXPECT_EQ(hookLogText(), "Spawned.Awake Spawned.OnEnable Part.Awake Part.OnEnable");
}

TEST_F(SceneLoading, InstantiateOfABadTemplateLeavesNothing) {
    ErrorLines errors;
    std::size_t before = world.objectCount();
    EXPECT_EQ(eng::SceneLoader::instantiate(world, "core/BrokenField"), nullptr);
    // This one is turned down for its name, since a template name may not lead out of the template
    // folder.
    EXPECT_EQ(eng::SceneLoader::instantiate(world, "../scenes/core/fields"), nullptr);
    EXPECT_EQ(world.objectCount(), before);
    EXPECT_TRUE(errors.mention("speeed"));
    EXPECT_TRUE(errors.mention("not a template name"));
}

// Code that makes an object from a template may try every frame; a missing template is
// said once, not sixty times a second.
TEST_F(SceneLoading, AMissingTemplateTriedEveryFrameIsLoggedOnce) {
    ErrorLines errors;
    // The name should stay unique to this test: a use elsewhere could already have taken the one
    // log line.
    for (int frame = 0; frame < 60; ++frame)
        EXPECT_EQ(eng::SceneLoader::instantiate(world, "core/NotThereTriedEveryFrame"), nullptr);
    int mentions = 0;
    // The comparison adds 0 or 1, so a line counts once however often it holds the name.
    for (const auto& line : errors.lines()) mentions += line.find("NotThereTriedEveryFrame") != std::string::npos;
    EXPECT_EQ(1, mentions);
}

} // namespace
} // namespace coretest
