#pragma once
#include "engine/services/TranslationClient.h"

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace eng {

struct CurlLibrary;

// Translation through a LibreTranslate server (POST <endpoint>/translate with JSON), on
// a worker thread with libcurl. The free service is asked without a key; the keyed one
// sends the key, and only over https (plain http is allowed to this machine alone).
// Certificates are verified and the key never appears in the log.
class LibreTranslateClient : public TranslationClient {
public:
    struct Options {
        long timeoutMs = 20000;
        long connectTimeoutMs = 10000;
        // A reply is shown in a label, which shows at most Text::kMaxTextBytes; with room
        // for JSON's escapes (up to six bytes a character) and a list of a few texts.
        std::size_t maxReplyBytes = 64 * 1024;
    };

    LibreTranslateClient(std::string endpoint, std::string apiKey);
    LibreTranslateClient(std::string endpoint, std::string apiKey, Options options);
    ~LibreTranslateClient() override;
    LibreTranslateClient(const LibreTranslateClient&) = delete;
    LibreTranslateClient& operator=(const LibreTranslateClient&) = delete;

    void translateFree(std::optional<std::string> sourceLanguage, std::string targetLanguage, std::string text,
                       TextCallback callback) override;
    void translateKeyed(std::optional<std::string> sourceLanguage, std::string targetLanguage, std::string text,
                        ListCallback callback) override;

    const std::string& translateUrl() const { return url_; }

private:
    struct Reply {
        long status = 0;
        std::string body;
        std::string transportError;
    };
    struct Outcome {
        std::optional<std::vector<std::string>> texts;
        std::string error;
    };
    using Finish = std::function<void(const Outcome&)>;
    struct Job {
        std::string body;
        Finish finish;
    };

    void request(const std::optional<std::string>& source, const std::string& target, const std::string& text,
                 bool keyed, Finish finish);
    void failAtOnce(const std::string& error, const Finish& finish);
    void workerLoop();
    Reply perform(const std::string& body);
    CURLcode transfer(CURL* handle);
    Outcome interpret(const Reply& reply) const;
    std::string scrub(std::string text) const;
    void deliver(Finish finish, Outcome outcome);

    std::string url_;
    std::string apiKey_;
    Options options_;
    bool keyAllowedOverUrl_ = false;
    bool refusedPlainHttp_ = false;
    bool loopback_ = false;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::atomic<bool> stopping_{false};
    const CurlLibrary* curl_ = nullptr;  // loaded once an endpoint is set
    CURLM* multi_ = nullptr;
    std::thread worker_;
};

} // namespace eng
