/*
 * Runs tweens from a pool of reusable slots owned by the current runtime. Create fills a slot and
 * returns a handle, Add lets Step advance it, and Step turns elapsed time into an eased fraction
 * that Apply writes to the target's position. The static calls resolve their handle through Find,
 * so a stale handle is ignored and cannot touch the slot's next user. A slot is given up through
 * Free, which also makes its old handles stale.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace engine {

namespace {

constexpr std::size_t kReservedSlots = 64;
constexpr float kPi = std::numbers::pi_v<float>;

}  // namespace

float EaseValue(Ease ease, float t) {
    // Clamping makes a late frame land on the end value: t = 1.3 counts as 1.
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi * 0.5f);
        case Ease::OutSine:
            return std::sin(t * kPi * 0.5f);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0f) * 0.5f;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad:
            // The two halves meet at 0.5. For t = 0.75 the second gives 1 - 0.5 * 0.5 * 0.5 =
            // 0.875, the mirror of 0.125 at t = 0.25.
            return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) * 0.5f;
    }
    return t;
}

Tweens::Tweens() {
    slots_.reserve(kReservedSlots);
}

TweenHandle Tweens::Create(GameObject& target, float duration, const TweenConfig& config,
                           Completed onCompleted) {
    return Runtime::Current().GetTweens().Make(target, duration, config, std::move(onCompleted));
}

TweenHandle Tweens::Make(GameObject& target, float duration, const TweenConfig& config,
                         Completed onCompleted) {
    // Takes the lowest free slot and grows the vector only when none is free. Growth can move the
    // slots, so a Slot pointer or reference must not be kept across a call to Make.
    auto free = std::find_if(slots_.begin(), slots_.end(), [](const Slot& s) { return !s.used; });
    if (free == slots_.end()) {
        slots_.emplace_back();
        free = slots_.end() - 1;
    }
    Slot& slot = *free;
    slot.used = true;
    slot.playing = false;
    // Makes Step capture from and to afresh, which is why the values left by the slot's previous
    // user need no reset here.
    slot.began = false;
    slot.target = &target;
    slot.duration = duration;
    slot.elapsed = 0.0f;
    slot.iteration = 0;
    slot.config = config;
    slot.onCompleted = std::move(onCompleted);
    return {static_cast<std::uint32_t>(free - slots_.begin()), slot.generation};
}

// Both parts of the handle must match. After slot 3 of generation 1 is freed, its next tween is
// {3, 2}, so the old {3, 1} finds nothing. Generation 0 is the empty handle; slots start at 1.
Tweens::Slot* Tweens::Find(TweenHandle tween) {
    if (!tween || tween.slot >= slots_.size()) {
        return nullptr;
    }
    Slot& slot = slots_[tween.slot];
    return slot.used && slot.generation == tween.generation ? &slot : nullptr;
}

void Tweens::Free(Slot& slot) {
    slot.used = false;
    slot.playing = false;
    // Dropping the callback now releases whatever it captured, instead of holding it until the
    // slot is reused.
    slot.onCompleted = nullptr;
    slot.target.Reset();
    ++slot.generation;
}

void Tweens::Add(TweenHandle tween) {
    if (Slot* slot = Runtime::Current().GetTweens().Find(tween)) {
        slot->playing = true;
    }
}

void Tweens::Remove(TweenHandle tween) {
    if (Slot* slot = Runtime::Current().GetTweens().Find(tween)) {
        // Elapsed time and iteration are kept, so a later Add resumes from the same point.
        slot->playing = false;
    }
}

void Tweens::Destroy(TweenHandle tween) {
    Tweens& tweens = Runtime::Current().GetTweens();
    if (Slot* slot = tweens.Find(tween)) {
        // The completion callback is dropped without being run.
        tweens.Free(*slot);
    }
}

bool Tweens::IsAlive(TweenHandle tween) {
    return Runtime::Current().GetTweens().Find(tween) != nullptr;
}

bool Tweens::IsPlaying(TweenHandle tween) {
    const Slot* slot = Runtime::Current().GetTweens().Find(tween);
    return slot != nullptr && slot->playing;
}

void Tweens::Apply(Slot& slot, float fraction) {
    GameObject* object = slot.target.Get();
    // A tween that moves nothing still runs its time and its callback, so it can serve as a timer.
    if (object == nullptr || !slot.config.movesPosition) {
        return;
    }
    float eased = EaseValue(slot.config.ease, fraction);
    // Odd iterations run backwards: at eased fraction 0.25 the object sits at 0.75 of the way. A
    // ping-pong tween with two iterations therefore ends where it began.
    if (slot.config.loopType == LoopType::PingPong && slot.iteration % 2 == 1) {
        eased = 1.0f - eased;
    }
    object->SetPosition(slot.from + (slot.to - slot.from) * eased);
}

void Tweens::Step(float deltaTime) {
    // Indices, not iterators: a completion callback may make a new tween and grow the slots.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (!slots_[i].used || !slots_[i].playing) {
            continue;
        }
        // A tween whose target is gone ends silently, without its callback.
        if (slots_[i].target.Get() == nullptr) {
            Free(slots_[i]);
            continue;
        }
        Slot& slot = slots_[i];
        slot.elapsed += deltaTime;
        if (slot.elapsed < slot.config.delay) {
            continue;
        }
        // The start is read once, after the delay, so movement of the object during the delay
        // counts. Later iterations reuse the same two ends, so a relative tween does not drift
        // further with each one.
        if (!slot.began) {
            slot.began = true;
            slot.from = slot.target->Position();
            slot.to = slot.config.relative ? slot.from + slot.config.position : slot.config.position;
        }
        const float run = slot.elapsed - slot.config.delay;
        // With delay 0.5, duration 2 and elapsed 1.5, run is 1 and the fraction 0.5. A duration of
        // zero or less is complete at once, which also avoids dividing by zero.
        const float fraction = slot.duration > 0.0f ? run / slot.duration : 1.0f;
        if (fraction < 1.0f) {
            Apply(slot, fraction);
            continue;
        }
        Apply(slot, 1.0f);
        // Zero or negative iteration counts play once. The next iteration starts just past the
        // delay, so the delay is waited for only once and time beyond the end is not carried over.
        if (++slot.iteration < std::max(slot.config.iterations, 1)) {
            slot.elapsed = slot.config.delay;
            continue;
        }
        // The handle is copied before Free raises the generation, so the callback receives the one
        // its creator holds, though it already reads as gone. The callback is moved out because
        // Free clears it, and runs last because it may grow the vector and leave the slot
        // reference dangling.
        const TweenHandle handle{static_cast<std::uint32_t>(i), slot.generation};
        Completed done = std::move(slot.onCompleted);
        Free(slot);
        if (done) {
            done(handle);
        }
    }
}

}  // namespace engine
