/*
 * Both kinds of translation request get an empty answer: the reason is logged at once, and the
 * callback goes through the main-thread queue, so a caller never hears back from inside its own
 * call.
 */
#include "engine/services/OfflineTranslationClient.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"

namespace eng {

OfflineTranslationClient::OfflineTranslationClient(std::string reason) : reason_(std::move(reason)) {}

void OfflineTranslationClient::translateFree(std::optional<std::string>, std::string, std::string,
                                             TextCallback callback) {
    Log::error("translation: " + reason_);
    MainThreadQueue::instance().post([callback = std::move(callback)] {
        // A caller may pass an empty callback, and calling an empty std::function throws.
        if (callback) callback(std::nullopt);
    });
}

void OfflineTranslationClient::translateKeyed(std::optional<std::string>, std::string, std::string,
                                              ListCallback callback) {
    Log::error("translation: " + reason_);
    MainThreadQueue::instance().post([callback = std::move(callback)] {
        if (callback) callback(std::nullopt);
    });
}

} // namespace eng
