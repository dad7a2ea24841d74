/*
 * Checks the translation client used when there is no service: each request logs the reason given
 * at construction, then answers its callback with an empty optional through the main-thread queue.
 * The base fixture empties that queue before and after each test, so leftover answers cannot
 * affect the counts.
 */
#include "ServiceTestSupport.h"

#include "engine/core/MainThreadQueue.h"
#include "engine/services/OfflineTranslationClient.h"

using namespace eng;
using namespace eng::test;

namespace {

class OfflineTranslationClientTest : public MainThreadQueueTest {
protected:
    OfflineTranslationClient client{"no translation service here"};
    CapturedLog log;
};

// Both services answer each request once, on the main thread's next drain, with a failure.
TEST_F(OfflineTranslationClientTest, EveryRequestFailsOnceOnTheMainThread) {
    int freeCalls = 0, keyedCalls = 0;
    bool freeGotText = false, keyedGotTexts = false;
    client.translateFree(std::nullopt, "es", "Hello", [&](std::optional<std::string> text) {
        ++freeCalls;
        freeGotText = text.has_value();
    });
    client.translateKeyed("en", "fr", "Hello", [&](std::optional<std::vector<std::string>> texts) {
        ++keyedCalls;
        keyedGotTexts = texts.has_value();
    });
    EXPECT_EQ(freeCalls + keyedCalls, 0) << "answers come later, as a server's would";
    EXPECT_EQ(log.countContaining(LogLevel::Error, "no translation service here"), 2);
    drainMainThreadQueue();
    // The second drain would deliver a repeated answer, which the counts of 1 below rule out.
    drainMainThreadQueue();
    EXPECT_EQ(freeCalls, 1);
    EXPECT_EQ(keyedCalls, 1);
    EXPECT_FALSE(freeGotText);
    EXPECT_FALSE(keyedGotTexts);
}

// A null callback must not be called when the queue is drained; reaching the end with an empty
// queue shows that nothing was left behind.
TEST_F(OfflineTranslationClientTest, RequestsWithoutACallbackAreDropped) {
    client.translateFree(std::nullopt, "es", "Hello", nullptr);
    client.translateKeyed(std::nullopt, "es", "Hello", nullptr);
    drainMainThreadQueue();
    EXPECT_TRUE(MainThreadQueue::instance().empty());
}

} // namespace
