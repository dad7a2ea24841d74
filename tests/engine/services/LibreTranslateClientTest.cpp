/*
 * Runs the translation client against a local HTTP server and checks the requests sent, the
 * answers received and what is logged. A request leaves the client, the server thread records and
 * answers it, and the callback then arrives through the main-thread queue, which the test has to
 * drain. An empty optional means failure. Several tests also make sure that the API key stays out
 * of the log and off unencrypted connections to other machines.
 */
#include "LocalHttpServer.h"
#include "ServiceTestSupport.h"

#include "engine/services/LibreTranslateClient.h"
#include "engine/services/TranslationLanguages.h"

#include <nlohmann/json.hpp>

using namespace eng;
using namespace eng::test;
using Json = nlohmann::json;
using Texts = std::vector<std::string>;

namespace {

// The log is searched for this text. The errorEchoingTheKey case repeats it literally, so the two
// must be changed together.
const std::string key = "k3y-never-logged";

// What one callback received, and on which thread.
template <typename T>
struct Answer {
    // Separates an answer that has not come yet from one that came as a failure, since value is
    // empty in both cases.
    bool arrived = false;
    std::optional<T> value;
    std::thread::id thread;

    // The callback holds this object's address, so the Answer must stay in place and alive until
    // the callback has run.
    auto receiver() {
        return [this](std::optional<T> v) {
            arrived = true;
            value = std::move(v);
            thread = std::this_thread::get_id();
        };
    }
    // Callbacks are delivered by the main-thread queue, so waiting has to drain it; merely
    // sleeping would never see an answer.
    bool wait() {
        return drainUntil([this] { return arrived; });
    }
};

class LibreTranslateClientTest : public MainThreadQueueTest {
protected:
    // Returns the body of the single request the test made. With no request it returns an empty
    // value after the failed check, so that requests[0] is never read from an empty list.
    Json onlyRequestBody() {
        auto requests = server.requests();
        EXPECT_EQ(requests.size(), 1u);
        if (requests.empty()) return {};
        EXPECT_EQ(requests[0].method, "POST");
        EXPECT_EQ(requests[0].path, "/translate");
        return Json::parse(requests[0].body);
    }

    LocalHttpServer server;
    CapturedLog log;
};

TEST_F(LibreTranslateClientTest, FreeTranslationArrivesOnTheMainThread) {
    server.respondWith(200, R"({"translatedText": "مرحبا"})");
    // The address ends in a slash, yet the path must still be exactly "/translate". The missing
    // source language is sent as "auto".
    LibreTranslateClient client(server.url() + "/", key);
    Answer<std::string> answer;
    client.translateFree(std::nullopt, "ar", "Hello", answer.receiver());
    ASSERT_TRUE(answer.wait());
    EXPECT_EQ(answer.value, "مرحبا");
    EXPECT_EQ(answer.thread, std::this_thread::get_id());
    EXPECT_EQ(onlyRequestBody(), Json({{"q", "Hello"}, {"source", "auto"}, {"target", "ar"}, {"format", "text"}}));
}

// A reply far longer than any label shows (a broken or hostile server) is refused whole,
// and none of it reaches the log.
TEST_F(LibreTranslateClientTest, AReplyLongerThanAScreenCanShowIsRefused) {
    // 204800 characters. The log is later searched for a run of just eight, so even a shortened
    // excerpt of the reply would be found.
    const std::string longText(200 * 1024, 'z');
    server.respondWith(200, R"({"translatedText": ")" + longText + R"("})");
    LibreTranslateClient client(server.url(), key);
    Answer<std::string> answer;
    client.translateFree(std::nullopt, "es", "Hello", answer.receiver());
    ASSERT_TRUE(answer.wait());
    EXPECT_FALSE(answer.value.has_value());
    EXPECT_EQ(log.countContaining(LogLevel::Error, "larger than"), 1);
    EXPECT_EQ(log.all().find("zzzzzzzz"), std::string::npos);
}

// The keyed call differs from the free one in its shape: the text travels as a list, the key is
// part of the body, and the answer is a list too.
TEST_F(LibreTranslateClientTest, KeyedTranslationSendsTheKeyAndAnswersAList) {
    server.respondWith(200, R"({"translatedText": ["Hola"]})");
    LibreTranslateClient client(server.url(), key);
    Answer<Texts> answer;
    client.translateKeyed("en", "es", "Hello", answer.receiver());
    ASSERT_TRUE(answer.wait());
    EXPECT_EQ(answer.value, Texts{"Hola"});
    EXPECT_EQ(onlyRequestBody(),
              Json({{"q", {"Hello"}}, {"source", "en"}, {"target", "es"}, {"format", "text"}, {"api_key", key}}));
    EXPECT_EQ(log.all().find(key), std::string::npos);
}

// An empty list is a successful answer and must not be mistaken for the empty optional of a
// failure.
TEST_F(LibreTranslateClientTest, KeyedAnswerWithAnEmptyListGivesAnEmptyList) {
    server.respondWith(200, R"({"translatedText": []})");
    LibreTranslateClient client(server.url(), key);
    Answer<Texts> answer;
    client.translateKeyed(std::nullopt, "fr", "Hello", answer.receiver());
    ASSERT_TRUE(answer.wait());
    ASSERT_TRUE(answer.value.has_value());
    EXPECT_TRUE(answer.value->empty());
}

// Both forms are accepted: the names are translated here, while the other tests pass codes such as
// "es" that go out unchanged.
TEST_F(LibreTranslateClientTest, LanguageNamesOfTheMapAreSentAsCodes) {
    server.respondWith(200, R"({"translatedText": "x"})");
    LibreTranslateClient client(server.url(), key);
    Answer<std::string> answer;
    client.translateFree("English", "Arabic", "Hello", answer.receiver());
    ASSERT_TRUE(answer.wait());
    Json body = onlyRequestBody();
    EXPECT_EQ(body["source"], "en");
    EXPECT_EQ(body["target"], "ar");
}

struct ServerFault {
    const char* name;
    int status;
    const char* body;
    // Text that the error line of each of the two calls must contain.
    const char* logged;
};

void PrintTo(const ServerFault& c, std::ostream* out) { *out << c.name; }

class ServerFaultTest : public LibreTranslateClientTest, public ::testing::WithParamInterface<ServerFault> {};

// Both kinds of call meet the same fault, so exactly two matching errors are expected, one from
// each.
TEST_P(ServerFaultTest, FailureReachesBothCallbacksAndTheLogWithoutTheKey) {
    server.respondWith(GetParam().status, GetParam().body);
    LibreTranslateClient client(server.url(), key);
    Answer<std::string> free;
    Answer<Texts> keyed;
    client.translateFree(std::nullopt, "de", "Hello", free.receiver());
    client.translateKeyed(std::nullopt, "de", "Hello", keyed.receiver());
    ASSERT_TRUE(free.wait());
    ASSERT_TRUE(keyed.wait());
    EXPECT_FALSE(free.value.has_value());
    EXPECT_FALSE(keyed.value.has_value());
    EXPECT_EQ(log.countContaining(LogLevel::Error, GetParam().logged), 2) << log.all();
    EXPECT_EQ(log.all().find(key), std::string::npos);
}

// A status of 200 does not make a success: a reply that is not JSON, or whose translatedText is a
// number, fails too. When the server's message repeats the key, the log shows [key] in its place.
INSTANTIATE_TEST_SUITE_P(Faults, ServerFaultTest,
                         ::testing::Values(ServerFault{"serverError", 500, R"({"error": "boom"})", "HTTP 500: boom"},
                                           ServerFault{"errorEchoingTheKey", 403,
                                                       R"({"error": "Invalid API key k3y-never-logged"})",
                                                       "HTTP 403: Invalid API key [key]"},
                                           ServerFault{"notJson", 200, "<html>", "no translatedText"},
                                           ServerFault{"wrongShape", 200, R"({"translatedText": 7})", "is not text"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LibreTranslateClientTest, NoEndpointFailsAtOnceWithoutAnyRequest) {
    LibreTranslateClient client("", key);
    Answer<std::string> free;
    Answer<Texts> keyed;
    client.translateFree(std::nullopt, "es", "Hello", free.receiver());
    client.translateKeyed(std::nullopt, "es", "Hello", keyed.receiver());
    // Checked before the queue is drained, which shows that the errors are logged during the calls
    // themselves.
    EXPECT_EQ(log.countContaining(LogLevel::Error, "no translation endpoint"), 2);
    drainMainThreadQueue();
    ASSERT_TRUE(free.arrived);
    ASSERT_TRUE(keyed.arrived);
    EXPECT_FALSE(free.value.has_value());
    EXPECT_FALSE(keyed.value.has_value());
    EXPECT_TRUE(server.requests().empty());
}

// No network is involved, so one drain of the queue is enough to deliver the failure. The error
// names the setting that has to be filled in.
TEST_F(LibreTranslateClientTest, KeyedServiceWithoutAKeyFailsAtOnce) {
    LibreTranslateClient client(server.url(), "");
    Answer<Texts> keyed;
    client.translateKeyed(std::nullopt, "es", "Hello", keyed.receiver());
    drainMainThreadQueue();
    ASSERT_TRUE(keyed.arrived);
    EXPECT_FALSE(keyed.value.has_value());
    EXPECT_EQ(log.countContaining(LogLevel::Error, "translation.apiKey"), 1);
}

// The local server's address is also plain HTTP and does receive the key in other tests; it is the
// foreign host that makes the difference.
TEST_F(LibreTranslateClientTest, KeyIsNeverSentOverPlainHttpToAnotherMachine) {
    LibreTranslateClient client("http://translate.example", key);
    Answer<Texts> keyed;
    client.translateKeyed(std::nullopt, "es", "Hello", keyed.receiver());
    drainMainThreadQueue();
    ASSERT_TRUE(keyed.arrived);
    EXPECT_FALSE(keyed.value.has_value());
    EXPECT_EQ(log.countContaining(LogLevel::Error, "only over https"), 1);
}

// Free translations carry what the player typed: never in the clear to another machine.
TEST_F(LibreTranslateClientTest, PlainHttpToAnotherMachineIsRefusedForEveryText) {
    LibreTranslateClient client("http://translate.example", "");
    // The address is already reported when the client is constructed, before any text is given to
    // it. The later translation logs its own, different error.
    EXPECT_EQ(log.countContaining(LogLevel::Error, "it is refused"), 1);
    Answer<std::string> free;
    client.translateFree(std::nullopt, "es", "Hello", free.receiver());
    drainMainThreadQueue();
    ASSERT_TRUE(free.arrived);
    EXPECT_FALSE(free.value.has_value());
    EXPECT_EQ(log.countContaining(LogLevel::Error, "only over https"), 1);
}

TEST_F(LibreTranslateClientTest, UnreachableServerIsAFailure) {
    std::string closedPort;
    {
        // Starting and stopping a server yields the address of a port on which nothing listens any
        // more.
        LocalHttpServer gone;
        closedPort = gone.url();
    }
    LibreTranslateClient client(closedPort, key);
    Answer<std::string> answer;
    client.translateFree(std::nullopt, "es", "Hello", answer.receiver());
    ASSERT_TRUE(answer.wait());
    EXPECT_FALSE(answer.value.has_value());
    EXPECT_EQ(log.countContaining(LogLevel::Error, "translation failed"), 1);
}

TEST_F(LibreTranslateClientTest, ShuttingDownAnswersEveryRequestStillOpen) {
    server.stall(true);
    // Declared outside the block so that they outlive the client, whose callbacks write into them.
    Answer<std::string> inFlight, queued;
    {
        LibreTranslateClient client(server.url(), key);
        client.translateFree(std::nullopt, "es", "one", inFlight.receiver());
        client.translateFree(std::nullopt, "es", "two", queued.receiver());
        // Waits until a request has really reached the stalled server, so the client is destroyed
        // with one request in flight. The callbacks run only after the client is gone and must not
        // need it.
        ASSERT_TRUE(drainUntil([&] { return !server.requests().empty(); }));
    }
    drainMainThreadQueue();
    EXPECT_TRUE(inFlight.arrived);
    EXPECT_TRUE(queued.arrived);
    EXPECT_FALSE(inFlight.value.has_value());
    EXPECT_FALSE(queued.value.has_value());
}

TEST(TranslationLanguagesTest, MapGivesCodesByEnglishNameInItsOrder) {
    EXPECT_EQ(TranslationLanguages::names().front(), "English");
    EXPECT_EQ(TranslationLanguages::names().size(), 13u);
    EXPECT_EQ(TranslationLanguages::codeFor("Japanese"), "ja");
    // A name outside the map gives an empty code, not an error.
    EXPECT_EQ(TranslationLanguages::codeFor("Korean"), "");
    EXPECT_EQ(TranslationLanguages::codeFor("LocalLanguage"), "");
}

} // namespace
