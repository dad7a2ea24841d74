/*
 * Runs the services in a stepped world, in a whole Application, through LaunchOptions values and
 * in the built game binary as a child process. The fixture registers a ServicesSystem with its
 * world, so each world.step updates the services, and takes it out again before the base fixture
 * tears down. Shortened ad delays let the tests count frames to the moment a load completes. The
 * launch tests build Services directly and compare what ServicesLaunch makes of the options, while
 * the command-line tests judge only the exit code and the text the process writes.
 */
#include "ServiceTestSupport.h"

#include "engine/core/Application.h"
#include "engine/core/UserPaths.h"
#include "engine/core/World.h"
#include "engine/render/WindowEvents.h"
#include "engine/services/HeadlessAdPresenter.h"
#include "engine/services/ServicesLaunch.h"
#include "engine/services/ServicesSystem.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <sys/wait.h>

using namespace eng;
using namespace eng::test;

namespace {

// The second path is empty, so no user file takes part and the run depends only on the shipped
// settings and the values set here.
Settings quickAdSettings() {
    Settings s = Settings::load(UserPaths::contentDir() / "settings.json", {});
    s.localAdLoadDelaySeconds = 0.25; // 15 frames of 1/60 s
    s.localAdInterstitialFirstAfterSeconds = 0;  // every interstitial may show
    s.localAdInterstitialGapSeconds = 0;
    return s;
}

class ServicesSystemTest : public MainThreadQueueTest {
protected:
    void SetUp() override {
        MainThreadQueueTest::SetUp();
        // The world gets a plain pointer while the fixture keeps ownership, so TearDown must take
        // the system out before it is destroyed.
        world.addSystem(system.get());
    }
    void TearDown() override {
        // The test that resets the system early leaves a null pointer, so this call is also made
        // with null.
        world.removeSystem(system.get());
        MainThreadQueueTest::TearDown();
    }
    void runFrames(int frames) {
        for (int i = 0; i < frames; ++i) world.step(1.f / 60.f);
    }

    TempFolder folder;
    World world;
    // Declared after folder and world, and so destroyed before them: the services end while the
    // folder that holds their files still exists.
    std::unique_ptr<ServicesSystem> system = std::make_unique<ServicesSystem>(
        std::make_unique<Services>(quickAdSettings(), folder.path(), UserPaths::contentDir()));
};

// The game stops its clock while an ad is up; the ad network must run on regardless, and
// its events must reach the game in the frame the load completes.
TEST_F(ServicesSystemTest, FramesOfUnscaledTimeCompleteLoadsAndDeliverTheirEventsInTheSameFrame) {
    world.clock().scale = 0;
    Services& services = system->services();
    auto ad = services.mobileAds().createInterstitial(services.settings().interstitialUnitId);
    // No frame has the number -1, so a callback that never ran cannot be taken for one that did.
    std::int64_t loadedInFrame = -1;
    ad->onLoaded.subscribe([&] { loadedInFrame = world.clock().frameCount; });
    ad->load(AdRequest::Builder().build());

    // 14 frames are 0.233 s, just short of the 0.25 s delay; the fifteenth reaches it.
    runFrames(14);
    EXPECT_EQ(services.localAdNetwork().pendingLoads(), 1);
    EXPECT_FALSE(ad->isLoaded());
    runFrames(1);
    EXPECT_EQ(services.localAdNetwork().pendingLoads(), 0);
    EXPECT_TRUE(ad->isLoaded());
    // The count is taken inside the callback, so 15 proves delivery within the completing step and
    // not in the one after it.
    EXPECT_EQ(loadedInFrame, 15);
}

// A full-screen ad stops the game's time while it covers the screen; the time scale the
// game had comes back when it closes, and the ad's own countdown runs meanwhile.
TEST_F(ServicesSystemTest, AFullScreenAdHoldsTheGamesTimeUntilItCloses) {
    Services& services = system->services();
    auto* presenter = services.headlessAdPresenter();
    ASSERT_NE(presenter, nullptr);
    presenter->setViewer(HeadlessAdPresenter::Viewer::ClosesAfter, 1.0);
    // A scale other than 1 tells the return of the game's own scale from a plain reset to 1.
    world.clock().scale = 0.5f;
    services.adPresenter().show(AdFormat::Interstitial, 0, [](bool) {});
    runFrames(1);  // the frame the ad comes up in
    // Read after that first frame, so that time which still passed in it does not count against
    // the hold.
    const double before = world.clock().time;

    // Half a second, well inside the second after which the viewer closes the ad.
    runFrames(30);
    EXPECT_TRUE(services.adPresenter().isShowing());
    EXPECT_EQ(world.clock().scale, 0.f);
    EXPECT_DOUBLE_EQ(world.clock().time, before);

    // 1 + 30 + 40 frames make about 1.18 s, so the ad closes at 1.0 s and some frames are left in
    // which the game's clock moves on again.
    runFrames(40);  // closed after its second
    EXPECT_FALSE(services.adPresenter().isShowing());
    EXPECT_EQ(world.clock().scale, 0.5f);
    EXPECT_GT(world.clock().time, before);
}

TEST_F(ServicesSystemTest, TheWindowLosingAndRegainingTheScreenReachesTheSocialSdk) {
    std::vector<bool> shown;
    // The first callback is of no interest here; the second records each change of visibility in
    // order.
    system->services().socialSdk().initialize([] {}, [&](bool isShown) { shown.push_back(isShown); });
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    WindowEvents::forward(event);
    event.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    WindowEvents::forward(event);
    // A window event that is neither loss nor gain of focus must add no entry to the list.
    event.window.event = SDL_WINDOWEVENT_MOVED;
    WindowEvents::forward(event);
    runFrames(1);
    EXPECT_EQ(shown, (std::vector<bool>{false, true}));
}

TEST_F(ServicesSystemTest, ItsServicesAreCurrentUntilTheSystemEnds) {
    EXPECT_EQ(Services::current(), &system->services());
    // The world knows the system only by pointer, so it must let go of it before the reset
    // destroys it.
    world.removeSystem(system.get());
    system.reset();
    EXPECT_EQ(Services::current(), nullptr);
}

// A set-up application runs one services system, on the profile's files, with the
// command line applied, and ends it with itself.
TEST(ServicesInTheApplication, SetUpRunsTheServicesOfTheProfileWithTheCommandLineApplied) {
    // Declared outside the inner block, so the folder outlives the application, and the check
    // after the block sees the state once the application has ended.
    TempFolder profile;
    {
        Application app(AppConfig{"services-test", "services test", {}});
        LaunchOptions options;
        options.headless = true;
        options.profile = profile.path();
        options.language = "ja";
        ASSERT_TRUE(app.setUp(options));

        auto* system = app.system<ServicesSystem>();
        ASSERT_NE(system, nullptr);
        Services& services = system->services();
        EXPECT_EQ(Services::current(), &services);
        EXPECT_EQ(services.systemLanguage().current(), Language::Japanese);
        EXPECT_EQ(services.analytics().file(), profile / "analytics.sqlite");

        auto ad = services.mobileAds().createRewardedAd(services.settings().rewardedUnitId);
        ad->load(AdRequest::Builder().build());
        // The application uses the shipped load delay, not the quick one, so the time to run is
        // derived from it; 0.1 s more covers the rounding to whole frames.
        app.runSeconds(static_cast<float>(services.settings().localAdLoadDelaySeconds) + 0.1f);
        EXPECT_TRUE(ad->isLoaded());
    }
    EXPECT_EQ(Services::current(), nullptr);
    // UserPaths holds the profile for the whole process, so it is cleared to keep it out of later
    // tests.
    UserPaths::clearProfileDir();
}

// A language code and what must come of it. Whether applied holds a value decides all four
// expectations: the result of apply, the language in use, the error count and the result of run.
struct LanguageCase {
    const char* code;
    std::optional<Language> applied; // nothing: refused
};

TEST(ServicesLaunch, LanguageOptionOverridesTheSystemLanguageOrIsRefusedWithAnError) {
    // A code with a region is accepted, as pt-BR gives Portuguese. "en;rm" begins with a plausible
    // code but is refused as a whole, so a matching start is not enough.
    const LanguageCase cases[] = {
        {"ja", Language::Japanese},
        {"pt-BR", Language::Portuguese},
        {"ko", Language::Korean},
        {"xx", std::nullopt},
        {"en;rm", std::nullopt},
    };
    TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Services services(quickAdSettings(), folder.path(), UserPaths::contentDir());
        // No case asks for Dutch, so finding it afterwards proves that a refused code left the
        // language alone.
        services.systemLanguage().set(Language::Dutch);
        LaunchOptions options;
        options.language = c.code;
        CapturedLog log;

        EXPECT_EQ(ServicesLaunch::apply(services, options), c.applied.has_value());
        EXPECT_EQ(services.systemLanguage().current(), c.applied.value_or(Language::Dutch));
        // Counted before run is called below, because that handles the same code once more and may
        // report it again.
        EXPECT_EQ(log.countContaining(LogLevel::Error, "\"" + std::string(c.code) + "\""), c.applied ? 0 : 1);
        // A refused code ends the run with the code of a bad command line.
        EXPECT_EQ(ServicesLaunch::run(options), c.applied ? std::nullopt : std::optional<int>(2));
    }
}

// Queues all the loads and then completes them with one long update, returning for each whether it
// was filled. The callbacks hold a reference to the local vector, so none may still be pending on
// return.
std::vector<bool> fillsOfLoads(Services& services, int loads) {
    std::vector<bool> fills;
    for (int i = 0; i < loads; ++i)
        services.localAdNetwork().load(AdFormat::Interstitial, "unit", AdRequest::Builder().build(),
                                       [&](const AdLoadResult& result) { fills.push_back(result.filled); });
    // 10 s is far beyond the 0.25 s delay. The main-thread queue is not drained, as the network
    // calls back from within update.
    services.update(10.0);
    return fills;
}

TEST(ServicesLaunch, SeedOptionReplaysTheAdNetworksDrawsOfThatSeed) {
    TempFolder folder;
    Settings settings = quickAdSettings();
    // At 0.5 the draws decide each load. At 0 or 1 every seed would give the same list and the
    // comparison would prove nothing.
    settings.localAdFillRate = 0.5;
    settings.localAdSeed = 1;
    Services unseeded(settings, folder.path(), UserPaths::contentDir());
    Services seededByOption(settings, folder.path(), UserPaths::contentDir());
    LaunchOptions options;
    options.seed = 77;
    ASSERT_TRUE(ServicesLaunch::apply(seededByOption, options));
    // Changed only after the first two were built from seed 1, so that one of them reaches 77
    // through the option alone.
    settings.localAdSeed = 77;
    Services seededBySettings(settings, folder.path(), UserPaths::contentDir());

    auto byOption = fillsOfLoads(seededByOption, 24);
    // Without this check two empty lists would count as equal.
    ASSERT_EQ(byOption.size(), 24u);
    EXPECT_EQ(byOption, fillsOfLoads(seededBySettings, 24));
    // Seed 1 must give another list, which rules out a network that ignores its seed. All seeds
    // are fixed, so the outcome is the same on each run.
    EXPECT_NE(byOption, fillsOfLoads(unseeded, 24));
}

// An exitCode of -1 means there was no normal exit: the pipe could not be opened, or the process
// was ended by a signal.
struct GameRun {
    int exitCode = -1;
    std::string out;
};

// Runs the game through the shell and waits for it. The pipe carries only standard output, so
// standard error goes to a file to keep the two apart. The arguments are inserted as they are, to
// allow several options, so callers quote the paths in them.
GameRun runGame(const std::string& arguments, const std::filesystem::path& errors) {
    std::string command = std::string("'") + GAME_BINARY + "' " + arguments + " 2>'" + errors.string() + "'";
    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    // fread returns 0 at the end of the output. Reading to that point before pclose keeps the game
    // from blocking on a full pipe.
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.out.append(buffer, n);
    // pclose gives a wait status, not an exit code, so the code has to be unpacked from it.
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(GameCommandLine, AnalyticsReportPrintsTheReportOfTheProfilesEvents) {
    // A missing binary would otherwise show only as the shell's own exit code, 127.
    ASSERT_TRUE(std::filesystem::exists(GAME_BINARY)) << "build the game target first";
    TempFolder profile;
    {
        // The block ends the Analytics object before the game process opens the same file.
        Analytics analytics(Analytics::fileIn(profile.path()), true);
        analytics.logEvent("Level 3 Started", {{"Level Started", 3}});
        analytics.logEvent("Level 3 Failed", {{"Level Failed", 3}});
        // The leading space in the key and the lower-case "started" must not keep the event out of
        // the Chapter 2 table.
        analytics.logEvent("Chapter2 Level 2 started", {{" Chapter2 Level started", 2}});
    }
    auto run = runGame("--headless --profile '" + profile.path().string() + "' --analytics-report",
                       profile / "stderr.txt");
    EXPECT_EQ(run.exitCode, 0);
    // The whole output is compared, so nothing but the report may go to standard output.
    EXPECT_EQ(run.out, "Analytics report: 3 events\n"
                       "Chapter 1\n"
                       "  level  started  completed  failed  restarted  hints\n"
                       "      3        1          0       1          0      0\n"
                       "Chapter 2 (level labels)\n"
                       "  level  started  completed  failed  restarted  hints\n"
                       "      2        1          0       -          0      -\n"
                       "Other events: 0\n");
}

TEST(GameCommandLine, AnUnknownLanguageCodeEndsTheRunWithTheUsageCode) {
    ASSERT_TRUE(std::filesystem::exists(GAME_BINARY)) << "build the game target first";
    TempFolder profile;
    // One frame bounds the run, so the process would end even if the code were accepted.
    auto run = runGame("--headless --frames 1 --profile '" + profile.path().string() + "' --lang xx",
                       profile / "stderr.txt");
    EXPECT_EQ(run.exitCode, 2);
    std::ifstream errors(profile / "stderr.txt");
    // The extra parentheses around the first argument keep this from being parsed as the
    // declaration of a function.
    std::string text((std::istreambuf_iterator<char>(errors)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\"xx\""), std::string::npos) << text;
}

} // namespace
