#pragma once
#include <optional>
#include <string>

namespace game {

// What a refill clock (the hearts', the hints') keeps in the store under its own keys:
// the refill seconds elapsed at the last store and the local moment of that store.
class StoredRefill {
public:
    constexpr StoredRefill(const char* waitedKey, const char* recordedKey, float refillSeconds)
        : waitedKey_(waitedKey), recordedKey_(recordedKey), refillSeconds_(refillSeconds) {}

    // Between 0 and the refill time; a stored value outside is repaired.
    float waitedTime() const;
    void setWaitedTime(float seconds) const;
    std::string timeRecorded() const;
    void setTimeRecorded(const std::string& moment) const;
    // Stores the local clock's day, hour and minute as the moment.
    void recordNow() const;

    // A refill to resume on return: seconds stored, or an empty stock whose clock was
    // started (its moment stored) and left before its first store of seconds.
    bool pending(int stock) const;

    // The time away since the stored moment. Nothing when it completes a refill of
    // `refillTime` (a moment that cannot be read counts as complete: nobody waits for
    // ever); otherwise the seconds now added to the stored progress.
    std::optional<double> creditTimeAway(float refillTime) const;

private:
    const char* waitedKey_;
    const char* recordedKey_;
    float refillSeconds_;
};

} // namespace game
