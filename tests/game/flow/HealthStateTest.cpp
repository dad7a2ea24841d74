/*
 * Checks the heart counter against an in-memory preference store. A table of single changes covers
 * the arithmetic and when the result is written, and a second test shows that a fresh holder
 * ignores the stored number and that a later holder gives way to the first. The fixture owns both
 * the store and the world, so nothing outlives a test.
 */
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "game/flow/HealthState.h"

#include <gtest/gtest.h>

#include <memory>

namespace game {
namespace {

class ChapterTwoHealth : public ::testing::Test {
protected:
    ChapterTwoHealth() : store_(eng::PreferenceStore::openInMemory()) { eng::Preferences::use(store_.get()); }
    // store_ is declared after world and is therefore destroyed first. Clearing the world here
    // removes its objects while the store still exists, and Preferences lets go of the pointer
    // before the store is freed.
    ~ChapterTwoHealth() override {
        world.clear();
        eng::Preferences::use(nullptr);
    }
    HealthState& make() { return *world.createObject("Health")->addComponent<HealthState>(); }

    eng::World world;

private:
    std::unique_ptr<eng::PreferenceStore> store_;
};

struct HealthCase {
    int before, change, after;
    bool stored;
};

TEST_F(ChapterTwoHealth, RuleKeepsTheHeartsBetweenNoneAndFive) {
    const HealthCase cases[] = {
        {5, -1, 4, true}, {1, -1, 0, true}, {0, -1, 0, false},  // no loss below nothing
        {4, 1, 5, true},  {0, 1, 1, true},  {5, 1, 5, false},   // no gain above full
        {5, 0, 5, true},  {3, 0, 3, false},                     // 0 only rewrites a full health
        {2, -4, 0, true}, {4, 3, 5, true},                      // several hearts at once stay in range
    };
    HealthState& state = make();
    for (const HealthCase& c : cases) {
        // With the store emptied for each row, the key can only come from this row's change: {5,
        // 1, 5} must leave no key although the first row wrote one.
        eng::Preferences::deleteAll();
        state.Health = c.before;
        state.ChangeHealth(c.change);
        EXPECT_EQ(state.Health, c.after) << c.before << " + " << c.change;
        if (c.stored) {
            EXPECT_EQ(eng::Preferences::getInt("Health", -1), c.after) << c.before << " + " << c.change;
        } else {
            EXPECT_FALSE(eng::Preferences::hasKey("Health")) << c.before << " + " << c.change;
        }
    }
}

TEST_F(ChapterTwoHealth, EveryRunStartsFullAndOneHolderLastsTheRun) {
    eng::Preferences::setInt("Health", 2);
    HealthState& first = make();
    EXPECT_EQ(first.Health, 5) << "the stored health is not read back";
    EXPECT_EQ(HealthState::instance(), &first);

    first.ChangeHealth(-1);
    make();
    world.step(1.f / 60);
    EXPECT_EQ(HealthState::instance(), &first);
    EXPECT_EQ(first.Health, 4);
    EXPECT_EQ(world.findObjectsOfType<HealthState>().size(), 1u) << "the second holder went";
}

} // namespace
} // namespace game
