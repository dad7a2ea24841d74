/*
 * Reads and writes one refill clock's two preferences, its progress and its moment, and works out
 * how far the time away has brought it.
 */
#include "game/economy/StoredRefill.h"

#include "engine/core/WallClock.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/RangedPreference.h"
#include "game/economy/AwayTime.h"

namespace game {

float StoredRefill::waitedTime() const {
    return eng::RangedPreference::readFloat(waitedKey_, 0.f, 0.f, refillSeconds_);
}
void StoredRefill::setWaitedTime(float seconds) const { eng::Preferences::setFloat(waitedKey_, seconds); }
std::string StoredRefill::timeRecorded() const { return eng::Preferences::getString(recordedKey_, ""); }
void StoredRefill::setTimeRecorded(const std::string& moment) const {
    eng::Preferences::setString(recordedKey_, moment);
}

void StoredRefill::recordNow() const { setTimeRecorded(AwayTime::format(eng::WallClock::instance().now())); }

bool StoredRefill::pending(int stock) const {
    if (waitedTime() > 0) return true;
    return stock == 0 && AwayTime::secondsSince(timeRecorded(), eng::WallClock::instance().now()).has_value();
}

std::optional<double> StoredRefill::creditTimeAway(float refillTime) const {
    auto away = AwayTime::secondsSince(timeRecorded(), eng::WallClock::instance().now());
    // Exactly full is not yet complete: 300 stored and 900 away give 1200, which is stored, while
    // 960 away gives nothing.
    if (!away || *away + waitedTime() > refillTime) return std::nullopt;
    // The moment stays as it was, so a second call before recordNow() would add the same time
    // again.
    setWaitedTime(static_cast<float>(waitedTime() + *away));
    return away;
}

} // namespace game
