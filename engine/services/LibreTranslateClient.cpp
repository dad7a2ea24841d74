/*
 * Sends texts to a translation server and brings the results back through the main-thread queue.
 * Both translate methods go through request, which checks the settings, builds the JSON body and
 * queues a job. A single worker thread, started by the first job, takes jobs in order through
 * perform and interpret, and deliver posts each outcome. The mutex guards the job queue and the
 * start of the worker; the address, key and options do not change after construction, so the
 * worker reads them without it.
 */
#include "engine/services/LibreTranslateClient.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/services/TranslationLanguages.h"

#include "engine/services/CurlLibrary.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace eng {
namespace {

using Json = nlohmann::json;

// Accepts either a code or a name of the language map.
std::string languageCodeOf(const std::string& language) {
    std::string code = TranslationLanguages::codeFor(language);
    // Text missing from the map is taken to be a code already and is sent unchanged.
    return code.empty() ? language : code;
}

// Keeps a double slash out when "/translate" is appended. An endpoint made only of slashes becomes
// empty, which the constructor treats as none.
std::string withoutTrailingSlashes(std::string text) {
    while (!text.empty() && text.back() == '/') text.pop_back();
    return text;
}

struct UrlParts {
    std::string scheme;
    std::string host;
};

// Uses libcurl's own parser, so the scheme and host that are checked are the ones libcurl reads
// from the address. An address that cannot be parsed gives empty parts, which the constructor's
// scheme check rejects.
UrlParts partsOf(const CurlLibrary& curl, const std::string& url) {
    UrlParts parts;
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle(curl.url(), curl.url_cleanup);
    if (!handle || curl.url_set(handle.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return parts;
    char* value = nullptr;
    if (curl.url_get(handle.get(), CURLUPART_SCHEME, &value, 0) == CURLUE_OK) parts.scheme = value;
    curl.free(value);
    // Cleared so that a failed second query cannot leave the freed pointer to be freed again.
    value = nullptr;
    if (curl.url_get(handle.get(), CURLUPART_HOST, &value, 0) == CURLUE_OK) parts.host = value;
    curl.free(value);
    return parts;
}

bool isLoopbackHost(const std::string& host) {
    return host == "localhost" || host == "[::1]" || host == "::1" || host.starts_with("127.");
}

struct WriteTarget {
    std::string* body;
    std::size_t limit;
};

// Write callback for libcurl. Returning fewer bytes than it was given makes libcurl stop with
// CURLE_WRITE_ERROR, which perform reports as an answer that is too large. With a limit of 65536,
// a body of exactly that size passes and one more byte ends the transfer.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* target) {
    auto* out = static_cast<WriteTarget*>(target);
    const std::size_t bytes = size * count;
    if (out->body->size() + bytes > out->limit) return 0;
    out->body->append(data, bytes);
    return bytes;
}

} // namespace

LibreTranslateClient::LibreTranslateClient(std::string endpoint, std::string apiKey)
    : LibreTranslateClient(std::move(endpoint), std::move(apiKey), Options{}) {}

LibreTranslateClient::LibreTranslateClient(std::string endpoint, std::string apiKey, Options options)
    : apiKey_(std::move(apiKey)),
      options_(options) {
    endpoint = withoutTrailingSlashes(std::move(endpoint));
    if (endpoint.empty()) return;  // libcurl is not loaded: nothing will be asked
    curl_ = CurlLibrary::get();
    if (!curl_) return;  // said in the log; every request fails as with no endpoint
    multi_ = curl_->multi_init();
    url_ = endpoint + "/translate";
    UrlParts parts = partsOf(*curl_, url_);
    if (parts.scheme != "http" && parts.scheme != "https") {
        Log::error("translation: endpoint \"" + scrub(endpoint) + "\" is not an http:// or https:// address");
        // An empty url_ is what request takes as having no endpoint, so later calls fail without
        // starting the worker.
        url_.clear();
        return;
    }
    loopback_ = isLoopbackHost(parts.host);
    keyAllowedOverUrl_ = parts.scheme == "https" || loopback_;
    // What the player types must not cross the network unencrypted.
    if (!keyAllowedOverUrl_) {
        // url_ stays set in this case, so request can name plain http as the reason instead of a
        // missing endpoint.
        refusedPlainHttp_ = true;
        Log::error("translation: endpoint \"" + scrub(endpoint)
                   + "\" uses plain http to another machine; it is refused (https, or plain http to this machine)");
    }
}

LibreTranslateClient::~LibreTranslateClient() {
    std::deque<Job> unfinished;
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so that the worker cannot test the flag, miss the notification and
        // then sleep for good.
        stopping_ = true;
        unfinished.swap(jobs_);
    }
    wake_.notify_all();
    // The condition variable reaches a worker waiting for a job; this call reaches one waiting
    // inside a transfer.
    if (multi_) curl_->multi_wakeup(multi_);
    if (worker_.joinable()) worker_.join();
    // Released only after the join, because the worker may use the handle until it ends.
    if (multi_) curl_->multi_cleanup(multi_);
    // The posted work may run after this object is gone, so neither it nor the finish functions
    // may capture this.
    for (auto& job : unfinished)
        deliver(std::move(job.finish), {std::nullopt, "translation: the request was cancelled at shut-down"});
}

void LibreTranslateClient::translateFree(std::optional<std::string> sourceLanguage, std::string targetLanguage,
                                         std::string text, TextCallback callback) {
    request(sourceLanguage, targetLanguage, text, false, [callback = std::move(callback)](const Outcome& outcome) {
        // Other failures arrive with texts unset and are logged by deliver; an empty list is a
        // valid outcome there, so it is reported here. An empty string inside the list still
        // counts as a text.
        if (outcome.texts && outcome.texts->empty()) Log::error("translation failed: the answer holds no text");
        if (!callback) return;
        if (outcome.texts && !outcome.texts->empty())
            callback(outcome.texts->front());
        else
            callback(std::nullopt);
    });
}

void LibreTranslateClient::translateKeyed(std::optional<std::string> sourceLanguage, std::string targetLanguage,
                                          std::string text, ListCallback callback) {
    request(sourceLanguage, targetLanguage, text, true, [callback = std::move(callback)](const Outcome& outcome) {
        if (callback) callback(outcome.texts);
    });
}

// Every refusal reaches finish through the main-thread queue, never inside this call, so callers
// see the same order of events for failure and success.
void LibreTranslateClient::request(const std::optional<std::string>& source, const std::string& target,
                                   const std::string& text, bool keyed, Finish finish) {
    if (url_.empty())
        return failAtOnce("translation: no translation endpoint is configured (setting translation.endpoint)", finish);
    if (refusedPlainHttp_)
        return failAtOnce("translation: texts are sent only over https to another machine; the endpoint uses plain http",
                          finish);
    if (target.empty()) return failAtOnce("translation: no target language given", finish);
    if (keyed && apiKey_.empty())
        return failAtOnce("translation: the keyed service needs a key (setting translation.apiKey)", finish);
    if (keyed && !keyAllowedOverUrl_)
        return failAtOnce("translation: the key is sent only over https; the endpoint uses plain http", finish);

    Json body = {
        {"source", source && !source->empty() ? languageCodeOf(*source) : "auto"},
        {"target", languageCodeOf(target)},
        {"format", "text"},
    };
    // The keyed service answers a list, so it is asked with a list.
    if (keyed) {
        body["q"] = Json::array({text});
        body["api_key"] = apiKey_;
    } else {
        body["q"] = text;
    }
    {
        std::lock_guard lock(mutex_);
        // Tested under the same lock as the push, so no job can enter the queue after the
        // destructor has emptied it.
        if (stopping_) return failAtOnce("translation: the client is shutting down", finish);
        // The replace handler swaps invalid UTF-8 for the replacement character, where the default
        // would throw.
        jobs_.push_back({body.dump(-1, ' ', false, Json::error_handler_t::replace), std::move(finish)});
        // The test and the start share the lock, so two callers cannot each start a worker.
        if (!worker_.joinable()) worker_ = std::thread([this] { workerLoop(); });
    }
    wake_.notify_one();
}

void LibreTranslateClient::failAtOnce(const std::string& error, const Finish& finish) {
    Log::error(error);
    // The error is left empty because it has been logged above.
    MainThreadQueue::instance().post([finish] { finish({std::nullopt, {}}); });
}

void LibreTranslateClient::deliver(Finish finish, Outcome outcome) {
    // Logging happens on the main thread too: log listeners are not made for workers.
    MainThreadQueue::instance().post([finish = std::move(finish), outcome = std::move(outcome)] {
        if (!outcome.error.empty()) Log::error(outcome.error);
        finish(outcome);
    });
}

void LibreTranslateClient::workerLoop() {
    while (true) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Tested before the queue is read, so waiting jobs are left to the destructor, which
            // reports them as cancelled.
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Runs without the lock, so request can queue more texts during a slow transfer.
        Reply reply = perform(job.body);
        deliver(std::move(job.finish), interpret(reply));
    }
}

// Makes one POST with a fresh easy handle. When transportError is set, status and body must not be
// used.
LibreTranslateClient::Reply LibreTranslateClient::perform(const std::string& body) {
    Reply reply;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_->easy_init(), curl_->easy_cleanup);
    if (!curl || !multi_) {
        reply.transportError = "libcurl could not start a transfer";
        return reply;
    }
    curl_slist* headers = nullptr;
    headers = curl_->slist_append(headers, "Content-Type: application/json");
    headers = curl_->slist_append(headers, "Accept: application/json");
    // An empty value removes the Expect header, which libcurl may otherwise add to larger posts
    // and then pause for the server's go-ahead.
    headers = curl_->slist_append(headers, "Expect:");
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerList(headers, curl_->slist_free_all);
    char errorBuffer[CURL_ERROR_SIZE] = {};
    WriteTarget target{&reply.body, options_.maxReplyBytes};
    CURL* handle = curl.get();
    curl_->easy_setopt(handle, CURLOPT_URL, url_.c_str());
    curl_->easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_->easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L); // a redirect would carry the key elsewhere
    curl_->easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_->easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for its timeouts, which do not suit a program with several
    // threads.
    curl_->easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // A proxy set in the environment would otherwise receive requests meant for this machine,
    // where plain http is allowed.
    if (loopback_) curl_->easy_setopt(handle, CURLOPT_NOPROXY, "*");
    curl_->easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    // libcurl keeps only the pointer, so body must outlive the transfer; the same holds for the
    // header list.
    curl_->easy_setopt(handle, CURLOPT_POSTFIELDS, body.c_str());
    curl_->easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_->easy_setopt(handle, CURLOPT_WRITEFUNCTION, collect);
    curl_->easy_setopt(handle, CURLOPT_WRITEDATA, &target);
    curl_->easy_setopt(handle, CURLOPT_TIMEOUT_MS, options_.timeoutMs);
    curl_->easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, options_.connectTimeoutMs);
    curl_->easy_setopt(handle, CURLOPT_ERRORBUFFER, errorBuffer);
    CURLcode code = transfer(handle);
    if (code != CURLE_OK) {
        // The write error comes from collect's limit. The abort code comes from transfer when
        // stopping_ ends its loop, as no callback that could abort is installed.
        if (code == CURLE_WRITE_ERROR)
            reply.transportError = "the answer is larger than " + std::to_string(options_.maxReplyBytes) + " bytes";
        else if (code == CURLE_ABORTED_BY_CALLBACK)
            reply.transportError = "the request was cancelled at shut-down";
        else
            reply.transportError = errorBuffer[0] ? errorBuffer : curl_->easy_strerror(code);
        return reply;
    }
    // An HTTP error such as 404 still counts as a completed transfer, so interpret has to judge
    // the status.
    curl_->easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &reply.status);
    return reply;
}

CURLcode LibreTranslateClient::transfer(CURL* handle) {
    // Driven through the multi interface so that shutting down can wake it at once.
    if (curl_->multi_add_handle(multi_, handle) != CURLM_OK) return CURLE_FAILED_INIT;
    // This value is returned when the loop ends, or never starts, because of stopping_.
    CURLcode result = CURLE_ABORTED_BY_CALLBACK;
    int running = 1;
    while (!stopping_) {
        if (curl_->multi_perform(multi_, &running) != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            break;
        }
        // Only one handle is attached at a time, so zero running transfers means this one is over.
        // If no completion message is found, it is treated as a receive error.
        if (running == 0) {
            int left = 0;
            CURLMsg* message = curl_->multi_info_read(multi_, &left);
            result = message && message->msg == CURLMSG_DONE ? message->data.result : CURLE_RECV_ERROR;
            break;
        }
        // Waits at most a second, and less when there is traffic or the destructor's wakeup. A
        // wakeup sent just before the wait is remembered and ends it at once.
        curl_->multi_poll(multi_, nullptr, 0, 1000, nullptr);
    }
    // Every way out of the loop passes here, since perform destroys the easy handle next and it
    // must be detached first.
    curl_->multi_remove_handle(multi_, handle);
    return result;
}

LibreTranslateClient::Outcome LibreTranslateClient::interpret(const Reply& reply) const {
    Outcome outcome;
    if (!reply.transportError.empty()) {
        outcome.error = scrub("translation failed: " + reply.transportError);
        return outcome;
    }
    // With exceptions off, malformed JSON gives a discarded value that is not an object, so it
    // falls into the error branches below.
    Json answer = Json::parse(reply.body, nullptr, false);
    // The status is judged before the shape, so an HTML error page still reports its number.
    // Status 403 with an error of "denied" ends in "HTTP 403: denied".
    if (reply.status != 200) {
        std::string detail;
        if (answer.is_object() && answer.contains("error") && answer["error"].is_string())
            detail = ": " + answer["error"].get<std::string>().substr(0, 200);
        // The service's own words are scrubbed too, as they may repeat the key.
        outcome.error = scrub("translation failed: the service answered HTTP " + std::to_string(reply.status) + detail);
        return outcome;
    }
    if (!answer.is_object() || !answer.contains("translatedText")) {
        outcome.error = "translation failed: the answer holds no translatedText";
        return outcome;
    }
    const Json& translated = answer["translatedText"];
    std::vector<std::string> texts;
    if (translated.is_string()) {
        // A single string becomes a list of one, so both translate methods read the same shape.
        texts.push_back(translated.get<std::string>());
    } else if (translated.is_array()) {
        for (const auto& item : translated) {
            // One item that is not text fails the whole answer, so a caller never gets a list with
            // entries silently left out.
            if (!item.is_string()) {
                outcome.error = "translation failed: the answer's translatedText holds something other than text";
                return outcome;
            }
            texts.push_back(item.get<std::string>());
        }
    } else {
        outcome.error = "translation failed: the answer's translatedText is not text";
        return outcome;
    }
    outcome.texts = std::move(texts);
    return outcome;
}

std::string LibreTranslateClient::scrub(std::string text) const {
    // An empty key would match at every position and the loop would not end.
    if (apiKey_.empty()) return text;
    for (std::size_t at = text.find(apiKey_); at != std::string::npos; at = text.find(apiKey_, at))
        text.replace(at, apiKey_.size(), "[key]");
    return text;
}

} // namespace eng
