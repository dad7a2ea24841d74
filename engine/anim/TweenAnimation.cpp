/*
 * Turns the authored fields of a component into a Tween and passes calls and events between the
 * two. Calls and queries on the component's own tween go through ensureTween, which makes it on
 * first need and hands it to Tweens, whose step then moves it on. The ById and All calls go
 * through Tweens instead and also reach code tweens linked to the object. The fields are copied
 * when the tween is made, so later changes to them need rebuild.
 */
#include "engine/anim/TweenAnimation.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"

namespace eng {

void TweenAnimation::Start() { ensureTween(); }

void TweenAnimation::OnDestroy() {
    // Looks at tween_ directly, since ensureTween could make a new tween here.
    if (tween_) tween_->kill();
}

bool TweenAnimation::hasLiveTween() const {
    // Even this query can make the tween, and with autoPlay set that also starts it.
    Tween* t = ensureTween();
    return t && t->isLive();
}
bool TweenAnimation::isPlaying() const {
    Tween* t = ensureTween();
    return t && t->isPlaying();
}
bool TweenAnimation::isComplete() const {
    Tween* t = ensureTween();
    return t && t->isComplete();
}
Tween* TweenAnimation::tween() const { return ensureTween(); }
std::shared_ptr<Tween> TweenAnimation::sharedTween() const {
    ensureTween();
    // The caller shares ownership, so the tween outlives a rebuild that happens while it is being
    // used.
    return tween_;
}

void TweenAnimation::rebuild() {
    // Tweens holds the old tween too; without the kill it would go on driving the object beside
    // the new one.
    if (tween_) tween_->kill();
    tween_.reset();
    // Corrected fields get another try after an earlier failure.
    faulty_ = false;
    ensureTween();
}

Tween* TweenAnimation::ensureTween() const {
    // A faulty setup is remembered so that the error is logged once and not at every call. A
    // killed tween is still held in tween_, so it is not replaced here; rebuild does that.
    if (!tween_ && !faulty_ && hasAwoken() && alive()) createTween();
    return tween_.get();
}

void TweenAnimation::createTween() const {
    ObjectTweenSettings settings{kind, to, from, relative, vibrato, elasticity, duration, waypoints};
    // Checked before the target is built; an empty text means the settings can be used.
    std::string problem = ObjectTweenTarget::problemWith(gameObject(), settings);
    if (!problem.empty()) {
        Log::error("TweenAnimation" + (id.empty() ? std::string() : " '" + id + "'") + " on '" + gameObject().path() +
                   "': " + problem + "; it will not play");
        faulty_ = true;
        return;
    }
    tween_ = std::make_shared<Tween>(std::make_unique<ObjectTweenTarget>(gameObject(), std::move(settings)));
    tween_->duration = duration;
    tween_->delay = delay;
    tween_->ease = ease;
    // Zero loops count as one; a negative number stays as it is and means endless.
    tween_->loops = loops == 0 ? 1 : loops;
    tween_->loopType = loopType;
    tween_->id = id;
    tween_->decorative = decorative;
    // Linked to the component, not to its GameObject. Tweens looks for linked tweens by the
    // object's address, so this one is found through its component and is not picked twice.
    tween_->linkTo(*this, &world());
    // The callbacks hold a plain pointer to the component. The link covers this: once it has
    // expired the tween is no longer live, and advance and complete return before calling them.
    const TweenAnimation* self = this;
    tween_->onStart = [self] { self->onStart.invoke(); };
    tween_->onComplete = [self] { self->onComplete.invoke(); };
    Tweens::add(tween_);
    // Both branches reset the clock and put back a start value that is already known, so a tween
    // with a given start shows it at once, even while it waits paused.
    if (autoPlay) tween_->restart();
    else tween_->rewind();
}

void TweenAnimation::Play() {
    if (Tween* t = ensureTween()) t->play();
}
void TweenAnimation::Restart() {
    if (Tween* t = ensureTween()) t->restart();
}
void TweenAnimation::Pause() {
    if (Tween* t = ensureTween()) t->pause();
}
void TweenAnimation::Rewind() {
    if (Tween* t = ensureTween()) t->rewind();
}
void TweenAnimation::Complete() {
    if (Tween* t = ensureTween()) t->complete();
}
void TweenAnimation::Kill() {
    // Kill is final for this tween: a later Play or Restart finds it killed and does nothing.
    if (Tween* t = ensureTween()) t->kill();
}

// An id that no TweenAnimation of the object carries is an authoring slip; one whose
// tween is not made yet (the object was never active) just has nothing to act on.
void TweenAnimation::byId(const std::string& tweenId, int (*action)(GameObject&, std::string_view)) {
    // The count includes tweens that the action left unchanged, such as a completed one asked to
    // play, so those give no warning.
    if (action(gameObject(), tweenId) > 0) return;
    for (TweenAnimation* a : gameObject().getComponents<TweenAnimation>())
        if (a->id == tweenId) return;
    Log::warning("no tween with the id '" + tweenId + "' on '" + gameObject().path() + "'");
}

void TweenAnimation::PlayById(const std::string& tweenId) { byId(tweenId, &Tweens::playById); }
void TweenAnimation::RestartById(const std::string& tweenId) { byId(tweenId, &Tweens::restartById); }
void TweenAnimation::PauseById(const std::string& tweenId) { byId(tweenId, &Tweens::pauseById); }
void TweenAnimation::RewindById(const std::string& tweenId) { byId(tweenId, &Tweens::rewindById); }
void TweenAnimation::CompleteById(const std::string& tweenId) { byId(tweenId, &Tweens::completeById); }
// The count is dropped here: an object without tweens is no slip when no id was asked for.
void TweenAnimation::PlayAll() { Tweens::playAll(gameObject()); }
void TweenAnimation::RestartAll() { Tweens::restartAll(gameObject()); }
void TweenAnimation::PauseAll() { Tweens::pauseAll(gameObject()); }
void TweenAnimation::RewindAll() { Tweens::rewindAll(gameObject()); }
void TweenAnimation::CompleteAll() { Tweens::completeAll(gameObject()); }

// The strings are the names that scene files use for fields and calls, so renaming one breaks the
// scenes that mention it, whatever the C++ member is called.
ENGINE_REGISTER(TweenAnimation, Behaviour) {
    type.field("id", &TweenAnimation::id);
    type.field("kind", &TweenAnimation::kind);
    type.field("to", &TweenAnimation::to);
    type.field("from", &TweenAnimation::from);
    type.field("relative", &TweenAnimation::relative);
    type.field("duration", &TweenAnimation::duration);
    type.field("delay", &TweenAnimation::delay);
    type.field("ease", &TweenAnimation::ease);
    type.field("loops", &TweenAnimation::loops);
    type.field("loopType", &TweenAnimation::loopType);
    type.field("autoPlay", &TweenAnimation::autoPlay);
    type.field("decorative", &TweenAnimation::decorative);
    type.field("vibrato", &TweenAnimation::vibrato);
    type.field("elasticity", &TweenAnimation::elasticity);
    type.field("waypoints", &TweenAnimation::waypoints);
    type.field("onStart", &TweenAnimation::onStart);
    type.field("onComplete", &TweenAnimation::onComplete);
    type.op("Play", &TweenAnimation::Play);
    type.op("Restart", &TweenAnimation::Restart);
    type.op("Pause", &TweenAnimation::Pause);
    type.op("Rewind", &TweenAnimation::Rewind);
    type.op("Complete", &TweenAnimation::Complete);
    type.op("Kill", &TweenAnimation::Kill);
    type.op("PlayById", &TweenAnimation::PlayById);
    type.op("RestartById", &TweenAnimation::RestartById);
    type.op("PauseById", &TweenAnimation::PauseById);
    type.op("RewindById", &TweenAnimation::RewindById);
    type.op("CompleteById", &TweenAnimation::CompleteById);
    type.op("PlayAll", &TweenAnimation::PlayAll);
    type.op("RestartAll", &TweenAnimation::RestartAll);
    type.op("PauseAll", &TweenAnimation::PauseAll);
    type.op("RewindAll", &TweenAnimation::RewindAll);
    type.op("CompleteAll", &TweenAnimation::CompleteAll);
}

} // namespace eng
