/*
 * Gives each ad format a readable lower-case name; a value outside the enum passes through the
 * switch and gets the general word "ad".
 */
#include "engine/services/AdTypes.h"

namespace eng {

const char* adFormatName(AdFormat format) {
    switch (format) {
    case AdFormat::Interstitial:
        return "interstitial";
    case AdFormat::Rewarded:
        return "rewarded ad";
    case AdFormat::RewardedVideo:
        return "rewarded video";
    case AdFormat::Banner:
        return "banner";
    case AdFormat::Video:
        return "video ad";
    }
    return "ad";
}

} // namespace eng
