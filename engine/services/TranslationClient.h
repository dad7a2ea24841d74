#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng {

// Online translation. Results come later, on the main thread (through MainThreadQueue);
// every request gets exactly one callback, with nullopt when it failed.
class TranslationClient {
public:
    using TextCallback = std::function<void(std::optional<std::string> translated)>;
    using ListCallback = std::function<void(std::optional<std::vector<std::string>> translated)>;

    virtual ~TranslationClient() = default;

    // No source language: the service detects it. Languages are codes ("en", "ar") or
    // names of the language map ("English").
    virtual void translateFree(std::optional<std::string> sourceLanguage, std::string targetLanguage, std::string text,
                               TextCallback callback) = 0;
    // The same through the keyed service; the answer is a list of texts.
    virtual void translateKeyed(std::optional<std::string> sourceLanguage, std::string targetLanguage, std::string text,
                                ListCallback callback) = 0;
};

} // namespace eng
