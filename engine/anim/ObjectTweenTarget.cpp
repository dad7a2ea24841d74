/*
 * Drives one property of an object from tween samples. The start and end are captured once, in the
 * constructor when `from` is set and otherwise by captureStart or the first apply; each sample is
 * then worked out from those captured values, so steps do not add up rounding errors. A kind maps
 * to a channel, which decides what current reads and write changes, while colours go through a
 * ColorBinding instead. problemWith should pass first, as the capture code takes the shapes of the
 * values for granted.
 */
#include "engine/anim/ObjectTweenTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {
namespace {

using Shape = TweenValue::Shape;

// The property behind a kind. Several kinds share one, so a move, a punch and a shake of the local
// position use the same branch of current and write.
enum class Channel { Position, LocalPosition, AnchoredPosition, Scale, Euler, Colour };

Channel channelOf(TweenKind kind) {
    switch (kind) {
    case TweenKind::Move:
    case TweenKind::Path: return Channel::Position;
    case TweenKind::LocalMove:
    case TweenKind::PunchPosition:
    case TweenKind::ShakePosition: return Channel::LocalPosition;
    case TweenKind::AnchoredMove: return Channel::AnchoredPosition;
    case TweenKind::Scale:
    case TweenKind::PunchScale:
    case TweenKind::ShakeScale: return Channel::Scale;
    case TweenKind::Rotate:
    case TweenKind::PunchRotation:
    case TweenKind::ShakeRotation: return Channel::Euler;
    case TweenKind::Fade:
    case TweenKind::Colour: return Channel::Colour;
    }
    return Channel::LocalPosition;
}

bool isPunch(TweenKind k) {
    return k == TweenKind::PunchPosition || k == TweenKind::PunchScale || k == TweenKind::PunchRotation;
}
bool isShake(TweenKind k) {
    return k == TweenKind::ShakePosition || k == TweenKind::ShakeScale || k == TweenKind::ShakeRotation;
}

// The shapes a value of this kind may take.
bool fits(TweenKind kind, Shape shape) {
    switch (kind) {
    case TweenKind::Fade: return shape == Shape::Number;
    case TweenKind::Colour: return shape == Shape::Colour;
    case TweenKind::Move:
    case TweenKind::LocalMove:
    case TweenKind::AnchoredMove:
    case TweenKind::PunchPosition:
    case TweenKind::ShakePosition: return shape == Shape::Vector;
    // Scales and rotations, punched and shaken ones included, take either form. A path does not
    // get here, as problemWith looks at its waypoints instead.
    default: return shape == Shape::Vector || shape == Shape::Number;
    }
}

const char* expectedShape(TweenKind kind) {
    switch (kind) {
    case TweenKind::Fade: return "a number (alpha)";
    case TweenKind::Colour: return "a colour";
    case TweenKind::Move:
    case TweenKind::LocalMove:
    case TweenKind::AnchoredMove:
    case TweenKind::PunchPosition:
    case TweenKind::ShakePosition: return "a vector";
    default: return "a number or a vector";
    }
}

// The smallest turn from one angle to another, in (-180, 180].
float shortestTurn(float from, float to) {
    // fmod keeps the sign of the difference, so d lies between -360 and 360 and one correction is
    // enough: 350 to 10 gives -340, then 20. A half turn comes out as +180 in both directions.
    float d = std::fmod(to - from, 360.f);
    if (d > 180.f) d -= 360.f;
    if (d <= -180.f) d += 360.f;
    return d;
}

Color plus(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
// Not clamped, because overshooting curves and later loops pass fractions outside 0..1.
Color lerpUnclamped(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

} // namespace

std::string ObjectTweenTarget::problemWith(const GameObject& object, const ObjectTweenSettings& s) {
    if (s.kind == TweenKind::Path) {
        if (s.waypoints.empty()) return "a path tween needs at least one waypoint";
    } else if (!s.to.isSet()) {
        return "'to' is not set";
    } else if (!fits(s.kind, s.to.shape)) {
        return std::string("'to' must be ") + expectedShape(s.kind) + ", not " + TweenValue::shapeName(s.to.shape);
    }
    if (s.from.isSet()) {
        if (isPunch(s.kind) || isShake(s.kind) || s.kind == TweenKind::Path)
            return "punches, shakes and paths start where the object is; 'from' does not apply";
        if (!fits(s.kind, s.from.shape))
            return std::string("'from' must be ") + expectedShape(s.kind) + ", not " + TweenValue::shapeName(s.from.shape);
    }
    // On a plain Transform this channel reads as zero and ignores writes, so without this check
    // the tween would run with no effect.
    if (s.kind == TweenKind::AnchoredMove && !dynamic_cast<const RectTransform*>(&object.transform()))
        return "an anchored move needs a UI object (a RectTransform)";
    if (channelOf(s.kind) == Channel::Colour && !ColorBinding::find(object).valid())
        return "the object has no component with a colour field 'color'";
    if (s.duration < 0) return "the duration is negative";
    return {};
}

ObjectTweenTarget::ObjectTweenTarget(GameObject& object, ObjectTweenSettings settings)
    : object_(object), settings_(std::move(settings)) {
    // Must come before captureStart, which reads the present colour through this binding.
    if (isColourKind()) colour_ = ColorBinding::find(object_);
    // A given start is fixed at once, and a numeric rotation takes its X and Y angles from the
    // object as it is now. Without `from`, the capture waits, so the tween starts from wherever
    // the object is by then.
    if (settings_.from.isSet()) captureStart();
}

bool ObjectTweenTarget::isColourKind() const { return channelOf(settings_.kind) == Channel::Colour; }

Vec3 ObjectTweenTarget::current() const {
    Transform& t = object_.transform();
    switch (channelOf(settings_.kind)) {
    case Channel::Position: return t.position();
    case Channel::LocalPosition: return t.localPosition();
    case Channel::AnchoredPosition:
        if (auto* r = dynamic_cast<RectTransform*>(&t)) return r->anchoredPosition;
        return {};
    case Channel::Scale: return t.localScale();
    case Channel::Euler: return t.localEulerAngles();
    case Channel::Colour: return {};
    }
    return {};
}

void ObjectTweenTarget::write(Vec3 v) const {
    Transform& t = object_.transform();
    switch (channelOf(settings_.kind)) {
    case Channel::Position: t.setPosition(v); break;
    case Channel::LocalPosition: t.setLocalPosition(v); break;
    case Channel::AnchoredPosition:
        if (auto* r = dynamic_cast<RectTransform*>(&t)) r->anchoredPosition = v.xy();
        break;
    case Channel::Scale: t.setLocalScale(v); break;
    case Channel::Euler: t.setLocalEulerAngles(v); break;
    case Channel::Colour: break;
    }
}

// A number stands for an even scale, or a turn about Z that keeps the other angles.
Vec3 ObjectTweenTarget::asVector(const TweenValue& v, Vec3 base) const {
    if (v.shape == Shape::Vector) return v.vector;
    // With a base of (10, 20, 30), the number 90 gives (10, 20, 90). Punches and shakes pass a
    // zero base, which leaves an offset about Z alone.
    if (channelOf(settings_.kind) == Channel::Euler) return {base.x, base.y, v.number};
    return {v.number, v.number, v.number};
}

void ObjectTweenTarget::captureStart() {
    if (isColourKind()) captureColours();
    else captureVectors();
    known_ = true;
}

void ObjectTweenTarget::captureVectors() {
    Vec3 now = current();
    start_ = settings_.from.isSet() ? asVector(settings_.from, now) : now;
    if (isPunch(settings_.kind) || isShake(settings_.kind)) {
        end_ = start_;
        // The offsets are drawn once here, so the same fraction gives the same offset however
        // often apply is called.
        if (isShake(settings_.kind)) makeShake();
        return;
    }
    if (settings_.kind == TweenKind::Path) {
        makePath();
        // The last waypoint, so that end_ - start_ is the shift apply adds for each further loop.
        end_ = points_.back();
        return;
    }
    // Relative angles are added as they are, without the shortening below: 720 makes two full
    // turns, and 90 from (10, 20, 30) ends at (10, 20, 120).
    if (settings_.relative) {
        Vec3 by = settings_.to.shape == Shape::Vector ? settings_.to.vector
                  : channelOf(settings_.kind) == Channel::Euler ? Vec3{0, 0, settings_.to.number}
                                                                : Vec3{settings_.to.number, settings_.to.number, settings_.to.number};
        end_ = start_ + by;
        return;
    }
    end_ = asVector(settings_.to, start_);
    // Absolute angles go the short way on each axis: from 350 to 10 the end becomes 370, where 10
    // itself would sweep back through 340 degrees. A target of 360 from 0 therefore does not turn
    // at all.
    if (channelOf(settings_.kind) == Channel::Euler)
        end_ = {start_.x + shortestTurn(start_.x, end_.x), start_.y + shortestTurn(start_.y, end_.y),
                start_.z + shortestTurn(start_.z, end_.z)};
}

void ObjectTweenTarget::captureColours() {
    Color now = colour_.get().value_or(Color::white());
    if (settings_.kind == TweenKind::Fade) {
        startColour_ = now;
        if (settings_.from.isSet()) startColour_.a = settings_.from.number;
        endColour_ = startColour_;
        // With a start alpha of 0.8, a relative -0.3 ends at 0.5.
        endColour_.a = settings_.relative ? startColour_.a + settings_.to.number : settings_.to.number;
        return;
    }
    startColour_ = settings_.from.isSet() ? settings_.from.colour : now;
    endColour_ = settings_.relative ? plus(startColour_, settings_.to.colour) : settings_.to.colour;
}

// Offsets of a shake: one per change of direction, fading to nothing at the end. The
// generator is the tween's own, so shakes do not disturb the game's random sequence.
void ObjectTweenTarget::makeShake() {
    Vec3 strength = asVector(settings_.to, {0, 0, 0});
    // Vibrato counts per second: 10 over 0.5 seconds gives 5 segments between 6 points. At least 2
    // are made, so that one offset lies between the zero points at both ends.
    int changes = std::max(2, static_cast<int>(std::lround(static_cast<float>(settings_.vibrato) * settings_.duration)));
    // The seed is constant, so shakes with equal settings follow the same pattern.
    Random random(7919u);
    points_.assign(1, Vec3{});
    for (int i = 1; i < changes; ++i) {
        float fade = 1.f - static_cast<float>(i) / static_cast<float>(changes);
        points_.push_back(Vec3::scale(strength, {random.range(-1.f, 1.f), random.range(-1.f, 1.f), random.range(-1.f, 1.f)}) * fade);
    }
    points_.push_back(Vec3{});
}

void ObjectTweenTarget::makePath() {
    points_.assign(1, start_);
    // Relative waypoints each count from the start, not from the waypoint before.
    for (Vec3 p : settings_.waypoints) points_.push_back(settings_.relative ? start_ + p : p);
    // Running totals, one per point: segments of length 3 and 4 give 0, 3, 7. pathPoint needs them
    // to keep the speed even.
    distances_.assign(1, 0.f);
    for (size_t i = 1; i < points_.size(); ++i) distances_.push_back(distances_.back() + Vec3::distance(points_[i - 1], points_[i]));
}

Vec3 ObjectTweenTarget::punchOffset(float x) const {
    // Vibrato is the number of half swings, on alternate sides, and the factor 1 - x below shrinks
    // them to rest at the end. With vibrato 2, x = 0.25 gives 0.75 of the strength; x = 0.75 gives
    // -0.25, or -0.125 with an elasticity of 0.5.
    float swing = std::sin(std::numbers::pi_v<float> * static_cast<float>(std::max(settings_.vibrato, 1)) * x);
    if (swing < 0) swing *= std::clamp(settings_.elasticity, 0.f, 1.f);
    return asVector(settings_.to, {0, 0, 0}) * (swing * (1.f - x));
}

Vec3 ObjectTweenTarget::shakeOffset(float x) const {
    float along = std::clamp(x, 0.f, 1.f) * static_cast<float>(points_.size() - 1);
    // At x = 1 the index would be the last point, which has no successor; the limit uses the last
    // segment at its full length instead. makeShake leaves at least three points, so the
    // subtraction cannot wrap.
    size_t i = std::min(static_cast<size_t>(along), points_.size() - 2);
    return Vec3::lerp(points_[i], points_[i + 1], along - static_cast<float>(i));
}

Vec3 ObjectTweenTarget::pathPoint(float fraction) const {
    float total = distances_.back();
    // All points coincide, so there is no length to divide along.
    if (total <= 0) return points_.back();
    float d = fraction * total;
    // Finds the segment that contains d and stops at the last. With distances 0, 3, 7 and fraction
    // 0.5, d is 3.5, i ends at 2 and t is 0.5 / 4 = 0.125.
    size_t i = 1;
    while (i + 1 < points_.size() && distances_[i] < d) ++i;
    float span = distances_[i] - distances_[i - 1];
    // A first waypoint equal to the start leaves a segment of no length at fraction 0, which must
    // not be divided by.
    float t = span > 0 ? (d - distances_[i - 1]) / span : 1.f;
    return Vec3::lerp(points_[i - 1], points_[i], t);
}

void ObjectTweenTarget::apply(const TweenSample& s) {
    if (!known_) captureStart();
    // Each counted loop adds one whole travel: from 0 to 10, loop 2 at an eased 0.5 gives 2.5 and
    // so 25.
    float along = s.eased + static_cast<float>(s.loop);
    switch (settings_.kind) {
    case TweenKind::Fade: {
        // Red, green and blue are read afresh, so a fade does not undo a tint that something else
        // sets meanwhile.
        Color c = colour_.get().value_or(startColour_);
        c.a = startColour_.a + (endColour_.a - startColour_.a) * along;
        colour_.set(c);
        return;
    }
    case TweenKind::Colour: colour_.set(lerpUnclamped(startColour_, endColour_, along)); return;
    // Punches and shakes use the linear fraction, since their offsets already shape the motion,
    // and ignore the loop count because they end where they began.
    case TweenKind::PunchPosition:
    case TweenKind::PunchScale:
    case TweenKind::PunchRotation: write(start_ + punchOffset(s.linear)); return;
    case TweenKind::ShakePosition:
    case TweenKind::ShakeScale:
    case TweenKind::ShakeRotation: write(start_ + shakeOffset(s.linear)); return;
    // The path itself repeats, moved on by its start-to-end shift for each loop.
    case TweenKind::Path: write(pathPoint(s.eased) + (end_ - start_) * static_cast<float>(s.loop)); return;
    default: write(start_ + (end_ - start_) * along); return;
    }
}

} // namespace eng
