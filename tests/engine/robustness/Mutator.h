#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace robustness {

// A seeded mutation fuzzer: each input is one of the seed files with a few random edits
// (bits flipped, bytes and tokens put in, spans cut, repeated or spliced from another
// seed). The same seed number always gives the same inputs, so a failure can be replayed.
class Mutator {
public:
    Mutator(std::vector<std::string> seeds, std::uint32_t seed) : seeds_(std::move(seeds)), random_(seed) {}

    std::string next() {
        std::string input = seeds_[pick(seeds_.size())];
        int edits = 1 + int(pick(4));
        for (int i = 0; i < edits; ++i) edit(input);
        return input;
    }

    // For JSON seeds: every other input is edited as JSON (a value swapped for one of
    // another kind or out of range, a key dropped or renamed, an element repeated), so
    // inputs reach past the parser into the code that reads the document.
    std::string nextJson() {
        if (pick(2) == 0) return next();
        nlohmann::json document = nlohmann::json::parse(seeds_[pick(seeds_.size())], nullptr, false);
        if (document.is_discarded()) return next();
        int edits = 1 + int(pick(3));
        for (int i = 0; i < edits; ++i) editJson(document);
        return document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    // How many inputs a target runs: `fallback` in the test suite; GAME_FUZZ_INPUTS asks
    // for more (or fewer) in a run of its own.
    static int inputCount(int fallback) {
        const char* asked = std::getenv("GAME_FUZZ_INPUTS");
        int count = asked ? std::atoi(asked) : 0;
        return count > 0 ? count : fallback;
    }

private:
    std::size_t pick(std::size_t below) { return below == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, below - 1)(random_); }

    // A random node of the document: a walk down from the root that may stop anywhere.
    nlohmann::json* randomNode(nlohmann::json& node) {
        nlohmann::json* at = &node;
        while ((at->is_object() || at->is_array()) && !at->empty() && pick(4) != 0) {
            auto it = at->begin();
            std::advance(it, long(pick(at->size())));
            at = &*it;
        }
        return at;
    }

    void editJson(nlohmann::json& document) {
        static const std::vector<nlohmann::json> values = {
            nullptr, true, -1, 0, 2147483648.0, -1e308, 1e308, 0.5, "", "x", "../../etc", "#zz", std::string(5000, 'a'),
            nlohmann::json::array(), nlohmann::json::object(), nlohmann::json::array({1, 2, 3}),
            nlohmann::json::array({"a", nullptr}), nlohmann::json::object({{"name", "x"}}),
            nlohmann::json::parse(R"({"name": "n", "children": [{"name": "n"}], "components": [{"type": "Nope"}]})")};
        nlohmann::json* node = randomNode(document);
        switch (pick(4)) {
        case 0: *node = values[pick(values.size())]; break;
        case 1:
            if (node->is_object() && !node->empty()) {
                auto it = node->begin();
                std::advance(it, long(pick(node->size())));
                node->erase(it);
            }
            break;
        case 2:
            if (node->is_object() && !node->empty()) {
                auto it = node->begin();
                std::advance(it, long(pick(node->size())));
                nlohmann::json moved = *it;
                std::string key = it.key() + (pick(2) ? "x" : "");
                node->erase(it);
                (*node)[key.empty() ? "k" : key.substr(0, key.size() - pick(2))] = moved;
            }
            break;
        default:
            if (node->is_array() && !node->empty()) node->push_back((*node)[pick(node->size())]);
            break;
        }
    }

    void edit(std::string& input) {
        static const std::vector<std::string_view> tokens = {
            "{", "}", "[", "]", "\"", ":", ",", "\\", "\n", "#", "@", "/", "-1", "0", "1e308", "-1e308", "NaN",
            "99999999999999999999", "2147483648", "null", "true", "\"\"", "{}", "[]", "\xED\xA0\x80", "\xC0\xAF",
            "\xF4\x90\x80\x80", "\xEF\xBF\xBD", std::string_view("\0", 1), "\"template\"", "\"children\"",
            "\"objects\"", "\"type\"", "../", "frames", "scene", "tap", "type", "pref-set", "expect-text"};
        switch (pick(7)) {
        case 0:
            if (!input.empty()) input[pick(input.size())] ^= char(1 << pick(8));
            break;
        case 1: input.insert(pick(input.size() + 1), 1, char(pick(256))); break;
        case 2: input.insert(pick(input.size() + 1), tokens[pick(tokens.size())]); break;
        case 3:
            if (!input.empty()) {
                std::size_t from = pick(input.size());
                input.erase(from, pick(std::min<std::size_t>(64, input.size() - from) + 1));
            }
            break;
        case 4:
            if (!input.empty()) {
                std::size_t from = pick(input.size());
                std::string span = input.substr(from, pick(64) + 1);
                input.insert(pick(input.size() + 1), span);
            }
            break;
        case 5: input.resize(pick(input.size() + 1)); break;
        default: {
            const std::string& other = seeds_[pick(seeds_.size())];
            if (other.empty()) break;
            std::size_t from = pick(other.size());
            input.insert(pick(input.size() + 1), other.substr(from, pick(256) + 1));
            break;
        }
        }
    }

    std::vector<std::string> seeds_;
    std::mt19937 random_;
};

} // namespace robustness
