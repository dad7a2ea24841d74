/*
 * Runs a translation from two dropdowns and an input field to a label. A button click resolves the
 * target and source languages, checks the input and starts a free or a keyed request; the answer
 * comes back later through a callback that writes the label and the status line. Controllers in a
 * scene each wire their own widgets, while one parentless controller is held in the static
 * instance and survives scene changes. currentText is shared by all requests of a controller and
 * is read when a request starts, so it must be set before that.
 */
#include "game/localisation/GoogleTransDemo.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "engine/services/TranslationLanguages.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/GameServices.h"

#include <algorithm>

namespace game {
namespace {

// These two entries stand for a choice instead of naming a language. The same constants fill the
// dropdowns and are compared with the selected text, so showing a different wording means changing
// the comparison too.
constexpr const char* kAnyLanguage = "AnyLanaguage";
constexpr const char* kLocalLanguage = "LocalLanguage";

// The status line's messages: a key of the localisation table and the English text.
struct StatusText {
    const char* key;
    const char* english;
    // Looked up at each use, since the constants themselves are fixed at compile time and hold
    // only the key and the fallback.
    std::string shown() const { return GameServices::localisedOr(key, english); }
};

constexpr StatusText kTranslating{"UiTranslating", "Translating..."};
constexpr StatusText kTranslated{"UiTranslated", "Done."};
// Shared by two readers: the log gets this English text as it is, the status line gets it through
// the localisation table.
constexpr const char* kInputMissingLog = "Please input something!";
constexpr StatusText kInputMissing{"UiInputMissing", kInputMissingLog};
constexpr StatusText kNoServer{"UiNoTranslationServer",
                               "No translation server is set up. Add translation.endpoint to your settings.json."};
constexpr StatusText kNoKey{"UiTranslationNeedsKey",
                            "This translation needs a key. Add translation.apiKey to your settings.json."};
constexpr StatusText kFailed{"UiTranslationFailed", "The translation failed. Check your connection and try again."};
constexpr StatusText kEmptyAnswer{"UiTranslationEmpty", "The translation came back empty."};
constexpr StatusText kChooseTarget{"UiChooseTarget", "Choose a language to translate into."};
constexpr StatusText kNoTranslationInto{"UiNoTranslationInto", "There is no translation into {0}."};

std::string systemLanguageName() { return std::string(eng::languageName(GameServices::systemLanguage())); }

// An empty name means that nothing was chosen, for instance because there is no target dropdown.
// Otherwise the name replaces the first {0}: "Latin" gives "There is no translation into Latin." A
// localised text without {0} is shown unchanged.
std::string noTargetMessage(const std::string& name) {
    if (name.empty()) return kChooseTarget.shown();
    std::string message = kNoTranslationInto.shown();
    if (auto at = message.find("{0}"); at != std::string::npos) message.replace(at, 3, name);
    return message;
}

// The client says only that a request failed; the settings tell the likely reason.
std::string failureMessage(bool keyed) {
    // The endpoint is checked first and for both kinds of request; the key matters only for the
    // keyed kind. A free request with an endpoint but no key therefore reports the general
    // failure.
    const eng::Services* services = eng::Services::current();
    if (!services || services->settings().translationEndpoint.empty()) return kNoServer.shown();
    if (keyed && services->settings().translationKey.empty()) return kNoKey.shown();
    return kFailed.shown();
}

// The client belongs to the services object, so callers only borrow it. They must handle null,
// which is returned after the error is logged.
eng::TranslationClient* translationClient() {
    eng::Services* services = eng::Services::current();
    if (services) return &services->translation();
    eng::Log::error("translation: no translation service is running");
    return nullptr;
}

// No value means that the source language is left open. A name without a code is treated the same
// way, whereas an unknown target stops the translation.
std::optional<std::string> sourceLanguageOf(const std::string& option) {
    if (option == kAnyLanguage) return std::nullopt;
    std::string code = eng::TranslationLanguages::codeFor(option);
    if (code.empty()) return std::nullopt;
    return code;
}

// Clearing first keeps old options from staying in the list, and adding the special entry before
// the names puts it at the top.
void fillOptions(eng::Dropdown& dropdown, const char* first, const std::vector<std::string>& names) {
    dropdown.ClearOptions();
    dropdown.AddOption(first);
    dropdown.AddOptions(names);
}

} // namespace

// Empty until a parentless controller claims it; while it is set, later controllers leave it
// alone.
eng::Ref<GoogleTransDemo> GoogleTransDemo::instance;

void GoogleTransDemo::Awake() {
    // Only the role of instance is single. Init runs for every controller, because each has its
    // own dropdowns and buttons to set up.
    if (!instance) claimInstance();
    Init();
}

void GoogleTransDemo::claimInstance() {
    // A root takes the role itself. Otherwise the controller created below comes through here in
    // its own Awake, finds no parent and becomes the instance. Its widget fields are empty, so
    // Init skips them and only determines the language flag.
    if (!transform().parent()) {
        instance = this;
        world().dontDestroyOnLoad(&gameObject());
        return;
    }
    // Keeping this object would keep its whole root (a menu canvas) in every scene, so
    // a controller on a root of its own takes the role.
    world().createObject("GoogleTransDemo")->addComponent<GoogleTransDemo>();
}

void GoogleTransDemo::Init() {
    const std::vector<std::string> names = eng::TranslationLanguages::names();
    const std::string systemName = systemLanguageName();
    // The match is on the exact name. The flag is only ever raised here, so a value of true set
    // beforehand stays.
    if (std::find(names.begin(), names.end(), systemName) != names.end()) {
        eng::Log::info(systemName);
        hasSystemLanguage = true;
    }
    if (fromLanguage) fillOptions(*fromLanguage, kAnyLanguage, names);
    if (toLanguage) fillOptions(*toLanguage, kLocalLanguage, names);
    // The listeners hold a reference that they test before use, since a button may still be
    // clicked after this controller is gone.
    eng::Ref<GoogleTransDemo> self(this);
    if (btnTrans) btnTrans->addListener([self] { if (self) self->HandleTranslateClick(); });
    if (freeTrans) freeTrans->addListener([self] { if (self) self->HandleFreeTrans(); });
}

void GoogleTransDemo::HandleTranslateClick() { Translate(false); }

void GoogleTransDemo::HandleFreeTrans() { Translate(true); }

// Checks the target before the input, so with both missing the player is told about the language
// first. Each failed check shows its own status and returns before a request is made.
void GoogleTransDemo::Translate(bool isFree) {
    std::string name = toLanguage ? toLanguage->selectedText() : "";
    // The special entry has no code of its own, so it is swapped for the system language's name
    // before the look-up.
    if (name == kLocalLanguage) name = systemLanguageName();
    const std::string target = eng::TranslationLanguages::codeFor(name);
    if (target.empty()) {
        eng::Log::error("target not found " + name);
        showStatus(noTargetMessage(name));
        return;
    }
    // A missing input field counts as empty input. The text is not trimmed, so a single space
    // passes the check below.
    const std::string source = formInput ? formInput->text() : "";
    if (source.empty()) {
        eng::Log::warning(kInputMissingLog);
        showStatus(kInputMissing.shown());
        return;
    }
    // Without a source dropdown the source language is left open, just as if the first entry had
    // been chosen.
    const std::optional<std::string> sourceLanguage =
        sourceLanguageOf(fromLanguage ? fromLanguage->selectedText() : kAnyLanguage);
    if (isFree)
        requestFree(sourceLanguage, target, source);
    else
        requestKeyed(sourceLanguage, target, source);
}

void GoogleTransDemo::TranslateFromEnglish(const std::string& str, eng::Text* _text) {
    // The flag is set in Init, so calls made before Awake has run normally do nothing.
    if (!hasSystemLanguage) return;
    // Must come before the request, which copies this reference into its callback. It stays set
    // afterwards, so later button clicks on this controller write to the same label until another
    // one replaces it.
    currentText = _text;
    requestFree("English", "Arabic", str);
}

// Each answer goes to the label that was current when it was asked for, and nowhere
// once this controller is gone.
void GoogleTransDemo::requestFree(std::optional<std::string> sourceLanguage, const std::string& target,
                                  const std::string& text) {
    eng::TranslationClient* client = translationClient();
    // With no services running, failureMessage finds none either and reports that no server is set
    // up.
    if (!client) return showStatus(failureMessage(false));
    // Shown before the client is called, so that an answer arriving at once is not overwritten by
    // the waiting message.
    showStatus(kTranslating.shown());
    auto answer = [self = eng::Ref<GoogleTransDemo>(this), label = currentText](std::optional<std::string> translated) {
        if (self) self->HandleCallback(translated, label.get());
    };
    client->translateFree(std::move(sourceLanguage), target, text, std::move(answer));
}

// Works like requestFree, but the answer is a list of texts and a failure may also be put down to
// a missing key.
void GoogleTransDemo::requestKeyed(std::optional<std::string> sourceLanguage, const std::string& target,
                                   const std::string& text) {
    eng::TranslationClient* client = translationClient();
    if (!client) return showStatus(failureMessage(true));
    showStatus(kTranslating.shown());
    auto answer = [self = eng::Ref<GoogleTransDemo>(this),
                   label = currentText](std::optional<std::vector<std::string>> translated) {
        if (self) self->HandleCallback(translated, label.get());
    };
    client->translateKeyed(std::move(sourceLanguage), target, text, std::move(answer));
}

void GoogleTransDemo::HandleCallback(const std::optional<std::string>& translated, eng::Text* target) {
    if (!translated) return showStatus(failureMessage(false));
    eng::Log::info("0");
    // The translation stays out of the log (it may be long, and it is the player's); its size is enough.
    eng::Log::info("translation: received " + std::to_string(translated->size()) + " bytes");
    // The label may have gone while the request was running; the status still reports success
    // then.
    if (target) target->text = *translated;
    showStatus(kTranslated.shown());
}

// Tells two bad outcomes apart: no value is a failed request, explained from the settings, while
// an empty list is an answer without any text. In both cases the label keeps its old text.
void GoogleTransDemo::HandleCallback(const std::optional<std::vector<std::string>>& translated, eng::Text* target) {
    if (!translated || translated->empty()) {
        eng::Log::warning("callback received is a null value");
        return showStatus(translated ? kEmptyAnswer.shown() : failureMessage(true));
    }
    // Only the first entry is used, as one text was sent. The check above guarantees that it
    // exists.
    if (target) target->text = translated->front();
    eng::Log::info("1");
    showStatus(kTranslated.shown());
}

// The status line is optional; without it the messages are dropped and the translation goes on as
// usual.
void GoogleTransDemo::showStatus(const std::string& message) {
    if (statusLine) statusLine->text = message;
}

ENGINE_REGISTER(GoogleTransDemo, eng::Behaviour) {
    type.field("fromLanguage", &GoogleTransDemo::fromLanguage);
    type.field("toLanguage", &GoogleTransDemo::toLanguage);
    type.field("btnTrans", &GoogleTransDemo::btnTrans);
    type.field("freeTrans", &GoogleTransDemo::freeTrans);
    type.field("formInput", &GoogleTransDemo::formInput);
    type.field("toInput", &GoogleTransDemo::toInput);
    type.field("hasSystemLanguage", &GoogleTransDemo::hasSystemLanguage);
    type.field("currentText", &GoogleTransDemo::currentText);
    type.field("statusLine", &GoogleTransDemo::statusLine);
}

} // namespace game
