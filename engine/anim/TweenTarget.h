#pragma once

namespace eng {

// Where a tween is along its run, as its target needs it: `eased` is the eased
// fraction of the current loop (yoyo loops run it backwards), `linear` the same before
// easing, `loop` the number of loops already done (incremental loops build on it).
struct TweenSample {
    float eased = 0;
    float linear = 0;
    int loop = 0;
};

// What a tween changes. The start value is taken when the tween first starts to run
// (after its delay), unless the target knew it from the outset.
class TweenTarget {
public:
    virtual ~TweenTarget() = default;
    virtual bool knowsStart() const = 0;
    virtual void captureStart() = 0;
    virtual void apply(const TweenSample& sample) = 0;
};

} // namespace eng
