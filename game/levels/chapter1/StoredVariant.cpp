/*
 * Reads, repairs and advances a variant index that lives in the preferences, so separate instances
 * with the same key share it.
 */
#include "game/levels/chapter1/StoredVariant.h"

#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"

namespace game {

int StoredVariant::stored() const { return eng::Preferences::getInt(key_, 0); }

void StoredVariant::store(int index) const { eng::Preferences::setInt(key_, index); }

int StoredVariant::current() const {
    const int index = stored();
    if (index >= 0 && index < count_) return index;
    // With no variants at all, 0 is returned without a warning.
    if (count_ > 0)
        eng::Log::warning(key_ + " holds variant " + std::to_string(index) + " of " + std::to_string(count_) +
                          "; variant 0 is shown");
    store(0);
    return 0;
}

void StoredVariant::saveNext() const {
    const int next = stored() + 1;
    // With 3 variants, a stored 1 becomes 2 and a stored 2 wraps to 0. A negative result also
    // becomes 0.
    store(next >= count_ || next < 0 ? 0 : next);
}

} // namespace game
