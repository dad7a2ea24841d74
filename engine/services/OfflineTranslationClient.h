#pragma once
#include "engine/services/TranslationClient.h"

#include <string>

namespace eng {

// Translation where no translation service can be reached (the browser build has no
// HTTP client for it): every request fails, once, on the main thread, with the reason
// in the log, as a request to an unreachable server would.
class OfflineTranslationClient : public TranslationClient {
public:
    explicit OfflineTranslationClient(std::string reason);

    void translateFree(std::optional<std::string> sourceLanguage, std::string targetLanguage, std::string text,
                       TextCallback callback) override;
    void translateKeyed(std::optional<std::string> sourceLanguage, std::string targetLanguage, std::string text,
                        ListCallback callback) override;

private:
    std::string reason_;
};

} // namespace eng
