/*
 * Checks that logged events reach the analytics database file whole and in order, and that the
 * report counts them rightly. Events go in through Analytics and come back through a separate
 * read-only AnalyticsLog or through AnalyticsReport, so only what is really in the file counts.
 * Logged events wait in a batch first, so a test must flush, let enough update time pass or end
 * the service before it reads. Each test works in a temporary folder of its own.
 */
#include "ServiceTestSupport.h"

#include "engine/core/WallClock.h"
#include "engine/services/Analytics.h"
#include "engine/services/AnalyticsReport.h"

#include <fstream>

using namespace eng;
using namespace eng::test;

namespace {

// Stops the clock at a known moment, so the stored time can be compared as an exact string.
class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override { WallClock::instance().set({2026, 12, 22, 18, 30, 5}); }
    // The clock is one shared instance, so without this later tests in the same process would go
    // on with the frozen time.
    void TearDown() override { WallClock::instance().useSystemClock(); }

    // What another reader (the report) finds once the waiting events are written.
    std::vector<AnalyticsRow> storedRows(Analytics& analytics) {
        analytics.flush();
        return storedRows();
    }
    // Doesn't flush, so it suits tests whose writer has already ended. A failed read comes back as
    // no rows, which the size checks then catch.
    std::vector<AnalyticsRow> storedRows() {
        AnalyticsLog reader(file, AnalyticsLog::Access::ReadOnly);
        auto rows = reader.rows();
        return rows ? *rows : std::vector<AnalyticsRow>{};
    }

    TempFolder folder;
    // Built from folder, so it must stay declared after it: members are initialised in the order
    // of declaration.
    std::filesystem::path file = folder / "analytics.sqlite";
};

TEST_F(AnalyticsTest, EventIsStoredAsOneRowPerValueWithItsTypeAndTime) {
    Analytics analytics(file, true);
    analytics.logEvent("Level 5 Completed", {{"Level Complete", 4}});
    analytics.logEvent("Mixed", {{"a", 2.5f}, {"b", std::string("text")}});

    auto rows = storedRows(analytics);
    // One row for the single value of the first event and two for "Mixed". Fatal, because the
    // lines below index into the rows.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].name, "Level 5 Completed");
    EXPECT_EQ(rows[0].key, "Level Complete");
    EXPECT_EQ(rows[0].value, AnalyticsValue(4));
    EXPECT_EQ(rows[0].time, "2026-12-22T18:30:05");
    EXPECT_EQ(rows[1].value, AnalyticsValue(2.5f));
    EXPECT_EQ(rows[2].value, AnalyticsValue(std::string("text")));
    // The event number ties the rows of one event together: "a" and "b" share it, the event before
    // has another.
    EXPECT_EQ(rows[1].event, rows[2].event);
    EXPECT_NE(rows[0].event, rows[1].event);
}

TEST_F(AnalyticsTest, NamesAndKeysAreStoredVerbatimWhateverTheyHold) {
    Analytics analytics(file, true);
    // The quote would end an SQL string and the rest would drop a table if the text were pasted
    // into a statement. The event logged afterwards shows that the store still takes rows.
    const std::string hostile = "x'); DROP TABLE analytics_events; --";
    analytics.logEvent(hostile, {{hostile, std::string(hostile)}});
    analytics.logEvent("after", {});

    auto rows = storedRows(analytics);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, hostile);
    EXPECT_EQ(rows[0].key, hostile);
    EXPECT_EQ(rows[1].name, "after");
    // An event without values still gets one row, with no key.
    EXPECT_FALSE(rows[1].key.has_value());
}

// Each temporary Analytics ends with its statement and writes its waiting event then. The second
// run must not reuse the event number of the first.
TEST_F(AnalyticsTest, EventsSurviveReopening) {
    { Analytics(file, true).logEvent("Level 1 Started", {{"Level Started", 1}}); }
    { Analytics(file, true).logEvent("Level 1 Failed", {{"Level Failed", 1}}); }
    auto rows = storedRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_NE(rows[0].event, rows[1].event);
}

TEST_F(AnalyticsTest, SwitchedOffStoresNothingButListenersStillHear) {
    Analytics analytics(file, false);
    std::vector<std::string> heard;
    int id = analytics.addListener([&](const AnalyticsEvent& e) { heard.push_back(e.name); });
    analytics.logEvent("Level 1 Started", {{"Level Started", 1}});
    // While switched off, not even an empty file is made.
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(heard, std::vector<std::string>{"Level 1 Started"});

    analytics.setEnabled(true);
    analytics.logEvent("Level 1 Failed", {{"Level Failed", 1}});
    analytics.removeListener(id);
    analytics.logEvent("Level 1 Restart", {{"Level Restart", 1}});
    EXPECT_EQ(heard.size(), 2u);
    // Heard were Started and Failed; stored are Failed and Restart. Listening and storing are
    // switched separately.
    EXPECT_EQ(storedRows(analytics).size(), 2u);
}

TEST_F(AnalyticsTest, DamagedFileIsSetAsideAndANewOneStarted) {
    { std::ofstream(file) << "this is not a database, just bytes that fill a page or so of nonsense......"; }
    // Must exist before Analytics is made, to catch an error logged while the damaged file is
    // opened.
    CapturedLog log;
    Analytics analytics(file, true);
    analytics.logEvent("Level 1 Started", {{"Level Started", 1}});
    EXPECT_EQ(storedRows(analytics).size(), 1u);
    EXPECT_EQ(log.countContaining(LogLevel::Error, "damaged"), 1);
    int asideFiles = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        if (entry.path().filename().string().starts_with("analytics.sqlite.damaged-")) ++asideFiles;
    EXPECT_EQ(asideFiles, 1);
}

TEST_F(AnalyticsTest, ReportCountsEveryKindPerLevelInBothChapters) {
    Analytics analytics(file, true);
    auto send = [&](const std::string& name, const std::string& key, int value) {
        analytics.logEvent(name, {{key, value}});
    };
    send("Level 1 Started", "Level Started", 1);
    send("Level 1 Failed", "Level Failed", 1);
    send("Level 1 Restart", "Level Restart", 1);
    send("Level 1 Started", "Level Started", 1);
    send("Level 1 Hint clicked", "Hint clicked", 1);
    // The value is 0 but the event counts for level 1, so the level comes from the name and not
    // from the value.
    send("Level 1 Completed", "Level Complete", 0);
    send("Level 12 Started", "Level Started", 12);
    send("Chapter2 Level 1 started", " Chapter2 Level started", 1);
    send("Chapter2 Level 1 Completed", " Chapter2 Level Completed", 1);
    send("Chapter2 Level 2 started", " Chapter2 Level started", 2);
    send("Chapter2 Level 2 Restart", " Chapter2 Level Restart", 2);
    // "x" is no level number, so this one lands under "Other events" yet is part of the total of
    // 12.
    send("Level x Started", "Level Started", 0);
    analytics.flush();

    auto report = AnalyticsReport::fromFile(file);
    ASSERT_TRUE(report.has_value());
    // Level 1 was started twice, hence the 2. In Chapter 2 the failed and hints columns show a
    // dash instead of 0.
    EXPECT_EQ(*report, "Analytics report: 12 events\n"
                       "Chapter 1\n"
                       "  level  started  completed  failed  restarted  hints\n"
                       "      1        2          1       1          1      1\n"
                       "     12        1          0       0          0      0\n"
                       "Chapter 2 (level labels)\n"
                       "  level  started  completed  failed  restarted  hints\n"
                       "      1        1          1       -          0      -\n"
                       "      2        1          0       -          1      -\n"
                       "Other events: 1\n");
}

TEST_F(AnalyticsTest, ReportOfANewPlayerIsEmptyAndCreatesNoFile) {
    // A missing file is a report with no events, while an unreadable one gives no report at all,
    // as the next test checks.
    auto report = AnalyticsReport::fromFile(file);
    ASSERT_TRUE(report.has_value());
    EXPECT_NE(report->find("Chapter 1\n  no events\n"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(AnalyticsTest, ReportOfAFileThatIsNoDatabaseIsAnError) {
    { std::ofstream(file) << "garbage garbage garbage garbage garbage garbage garbage garbage garbage"; }
    CapturedLog log;
    EXPECT_FALSE(AnalyticsReport::fromFile(file).has_value());
    EXPECT_GE(log.linesAt(LogLevel::Error).size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(file)); // the report never moves or changes it
}

} // namespace

namespace {

class AnalyticsHistoryTest : public ::testing::Test {
protected:
    // Reads without flushing, so it shows just what the service has written by itself so far.
    std::vector<AnalyticsRow> rowsOf() {
        AnalyticsLog reader(file, AnalyticsLog::Access::ReadOnly);
        auto rows = reader.rows();
        return rows ? *rows : std::vector<AnalyticsRow>{};
    }
    // Sends both ends of the range. Numbers 1 to 200 make 266 rows, as 66 of them are multiples of
    // 3, far more than the small limits allow.
    static void sendNumbered(Analytics& analytics, int from, int to) {
        for (int i = from; i <= to; ++i) {
            // Every third event carries two values: an event is two rows then.
            AnalyticsValues values{{"n", i}};
            if (i % 3 == 0) values["twice"] = i;
            analytics.logEvent("Event " + std::to_string(i), values);
        }
    }

    TempFolder folder;
    std::filesystem::path file = folder / "analytics.sqlite";
    const AnalyticsLog::Limits small{40, 10};
};

// The history keeps its newest events up to the limit, each whole, and the event numbers
// run on across runs and prunes without a look over the whole table.
TEST_F(AnalyticsHistoryTest, OldestEventsGoWholeOnceTheHistoryIsFull) {
    { Analytics first(file, true, small); sendNumbered(first, 1, 30); }
    { Analytics second(file, true, small); sendNumbered(second, 31, 200); }
    auto rows = rowsOf();
    ASSERT_FALSE(rows.empty());
    // With the small limits the history may hold up to 40 + 10 = 50 rows, and pruning must not
    // take it below 40.
    EXPECT_LE(rows.size(), std::size_t(small.maxRows + small.pruneSlack));
    EXPECT_GE(rows.size(), std::size_t(small.maxRows));
    EXPECT_EQ("Event 200", rows.back().name);
    // The second run started at "Event 31" after 30 stored events, so number and name agree only
    // if the numbering carried on.
    EXPECT_EQ(200, rows.back().event);
    // The first row kept starts an event: none is cut in two.
    EXPECT_EQ(AnalyticsValue(int(rows.front().event)), rows.front().value);
    // Both rows of an event hold the same number, so the value alone wouldn't show a cut. A first
    // row with the key "twice" would.
    EXPECT_EQ(rows.front().key, "n");
    // Equal neighbours are allowed: they are the two rows of one event.
    for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_GE(rows[i].event, rows[i - 1].event);
}

// Written in batches: nothing is lost at the end of a run or between frames.
TEST_F(AnalyticsHistoryTest, WaitingEventsAreWrittenWithinTheBatchTimeAndAtTheEnd) {
    auto analytics = std::make_unique<Analytics>(file, true);
    analytics->logEvent("One", {{"n", 1}});
    // Steps frames of 1/60 second for the batch time and one frame more, so rounding can't leave
    // the sum just short.
    for (int frame = 0; frame < int(Analytics::kBatchSeconds * 60) + 1; ++frame) analytics->update(1.0 / 60);
    EXPECT_EQ(1u, rowsOf().size()) << "written once it has waited the batch time";
    analytics->logEvent("Two", {{"n", 2}});
    // Ends the service with "Two" still waiting, with no update or flush after it was logged.
    analytics.reset();
    EXPECT_EQ(2u, rowsOf().size()) << "written when the service ends";
}

} // namespace
