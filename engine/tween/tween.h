// Tween and Sequence: small value handles to animations kept by the world's TweenSystem.
//
//   TweenScale(t, 1.1f, 1).SetLoops(-1, LoopType::Yoyo).SetUpdate(true);
//   Sequence s = NewSequence();
//   s.Append(TweenFade(group, 1, 0.3f)).AppendInterval(0.4f).Append(TweenFade(group, 0, 0.3f));
//   s.OnComplete([] { ... });
//
// A handle refers to a slot by index and generation: once its animation has ended (completed,
// killed, target destroyed) or its world is gone, every call on it is a harmless no-op and
// IsActive() is false. Settings (delay, ease, loops, time base) are read when the animation
// starts, so set them before its first frame; start values are read from the target then.
//
// Timing: an animation made at time T (of its clock) reaches its end at T + delay + duration
// x loops; it first moves in the frame after the one it was made in. Game-time animations
// advance by the game delta (stand still at time scale 0), real-time ones (SetUpdate(true)) by
// the real delta. A looping-forever animation never completes by itself.
#pragma once
#include <cstdint>
#include <functional>

#include "engine/tween/ease.h"

namespace tabby {

class Object;
class TweenSystem;
struct TweenSlot;

// How loops repeat: from the start again, back and forth, or continuing from the end.
enum class LoopType { Restart, Yoyo, Incremental };

// How a rotation to Euler angles travels: the shortest way (never beyond 360 degrees), exactly
// from the start angles to the given ones (may spin several turns), or by adding the given
// angles about the world or the local axes.
enum class RotateMode { Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd };

class Tween {
public:
    Tween() = default;

    // True while the animation exists (waiting for its delay, running or paused).
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    // Active and not paused.
    bool IsPlaying() const;
    bool IsSequence() const;

    //--- Settings (chainable; ignored once the animation has started, except callbacks).
    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease e);
    // Loop count: 0 or 1 play once, -1 (any negative) repeats forever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // True: real time (unaffected by the time scale); false: game time (the default).
    Tween& SetUpdate(bool realTime);
    // Ties the animation to an object: KillTweensOf(object) stops it, and it ends silently
    // when the object is destroyed (used by delayed calls and float tweens).
    Tween& SetTarget(Object* target);

    //--- Callbacks.
    Tween& OnStart(std::function<void()> fn);         // once, when the delay is over
    Tween& OnUpdate(std::function<void()> fn);        // after every step that moved it
    Tween& OnStepComplete(std::function<void()> fn);  // at the end of each loop
    Tween& OnComplete(std::function<void()> fn);      // at the end of the last loop

    //--- Control.
    void Pause();
    void Play();
    // Ends now without callbacks (complete = true: Complete() instead).
    void Kill(bool complete = false);
    // Jumps to the end (a looping-forever animation ends after its current loop), applies the
    // end values, calls OnComplete and ends.
    void Complete();

    //--- State.
    float Duration() const;  // one loop, seconds (a sequence: once laid out)
    float Elapsed() const;   // seconds played since the delay ended, over all loops
    int CompletedLoops() const;
    int Loops() const;  // as set (-1 forever)

    bool operator==(const Tween& o) const = default;

protected:
    friend class TweenSystem;
    Tween(uint32_t system, uint32_t index, uint32_t generation)
        : system_(system), index_(index), generation_(generation) {}
    TweenSystem* System() const;
    TweenSlot* Slot() const;
    TweenSlot* CooledSlot() const;

    uint32_t system_ = 0;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

// A timeline of tweens, intervals and callbacks. The tweens put in it no longer run on their
// own: the sequence drives them. A tween's delay shifts it along the timeline.
class Sequence : public Tween {
public:
    Sequence() = default;
    // Adds at the current end of the timeline.
    Sequence& Append(Tween t);
    // Adds at the start time of the previously added tween.
    Sequence& Join(Tween t);
    // Adds at `atSeconds` from the start of the timeline.
    Sequence& Insert(float atSeconds, Tween t);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float atSeconds, std::function<void()> fn);

private:
    friend class TweenSystem;
    Sequence(uint32_t system, uint32_t index, uint32_t generation) : Tween(system, index, generation) {}
};

}  // namespace tabby
