/*
 * Decides whether a link may be opened by checking its scheme, then its characters, then that a
 * host is present. The first failed check ends the test and puts its reason in `why` if the caller
 * passed one.
 */
#include "engine/device/LinkPolicy.h"

#include <algorithm>
#include <cctype>

namespace eng {
namespace {

// Only `text` is lowered, so `prefix` must be given in lower case.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char p, char t) { return std::tolower(static_cast<unsigned char>(t)) == p; });
}

bool refuse(std::string* why, std::string text) {
    if (why) *why = std::move(text);
    return false;
}

} // namespace

bool LinkPolicy::allows(std::string_view url, std::string* why) {
    std::size_t schemeLength = 0;
    if (startsWithNoCase(url, "https://")) schemeLength = 8;
    else if (startsWithNoCase(url, "http://")) schemeLength = 7;
    else return refuse(why, "only http and https links are opened");
    for (char c : url)
        if (std::iscntrl(static_cast<unsigned char>(c)) || c == ' ')
            return refuse(why, "the link contains spaces or control characters");
    std::string_view rest = url.substr(schemeLength);
    // For a rest of "name@host:80/a" this cuts at the slash to "name@host:80", and the next step
    // drops everything up to the last "@", leaving "host:80".
    std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    if (std::size_t at = host.rfind('@'); at != std::string_view::npos) host = host.substr(at + 1);
    // A bare port such as ":80" is not a host.
    if (host.empty() || host.front() == ':') return refuse(why, "the link has no host");
    return true;
}

} // namespace eng
