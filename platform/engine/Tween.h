#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/EnumRange.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace engine {

class GameObject;

enum class Ease : std::uint8_t { Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad };
constexpr EnumRange<Ease> EnumRangeOf(Ease) {
    return {Ease::Linear, Ease::InOutQuad};
}
// How an iteration after the first begins: from the start again, or back from the end.
enum class LoopType : std::uint8_t { Restart, PingPong };

// The eased fraction of a tween at the plain fraction t (0 to 1).
float EaseValue(Ease ease, float t);

// What a tween plays: its delay, iterations, ease and loop kind, and the one property it moves (the
// object's world position towards a target, absolute or relative to where it starts).
struct TweenConfig {
    float delay = 0.0f;
    int iterations = 1;
    Ease ease = Ease::Linear;
    LoopType loopType = LoopType::Restart;
    bool movesPosition = false;
    bool relative = false;
    Vector3 position;

    TweenConfig& Position(Vector3 target, bool isRelative = false) {
        movesPosition = true;
        position = target;
        relative = isRelative;
        return *this;
    }
};

// Names a tween of the facility; reads as gone once the tween is destroyed or has ended.
struct TweenHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
    friend bool operator==(TweenHandle a, TweenHandle b) {
        return a.slot == b.slot && a.generation == b.generation;
    }
};

// The tween facility: a tween is made from an object, a duration, a configuration and a completion
// callback, then added to play. Each frame after the updates an added tween moves its property from the
// value it had when the tween began to the target; at its end the callback runs and the tween is
// destroyed. Tweens live in slots that are reused, so a tween allocates nothing once a few have run.
class Tweens {
public:
    using Completed = std::function<void(TweenHandle)>;

    Tweens();

    static TweenHandle Create(GameObject& target, float duration, const TweenConfig& config,
                              Completed onCompleted);
    static void Add(TweenHandle tween);
    // Stops a tween where it is; it can be added again.
    static void Remove(TweenHandle tween);
    static void Destroy(TweenHandle tween);
    static bool IsAlive(TweenHandle tween);
    static bool IsPlaying(TweenHandle tween);

    // The runtime's frame step.
    void Step(float deltaTime);

private:
    struct Slot {
        std::uint32_t generation = 1;
        bool used = false;
        bool playing = false;
        bool began = false;
        Ref<GameObject> target;
        float duration = 0.0f;
        float elapsed = 0.0f;
        int iteration = 0;
        TweenConfig config;
        Vector3 from;
        Vector3 to;
        Completed onCompleted;
    };

    Slot* Find(TweenHandle tween);
    TweenHandle Make(GameObject& target, float duration, const TweenConfig& config, Completed onCompleted);
    void Free(Slot& slot);
    static void Apply(Slot& slot, float fraction);

    std::vector<Slot> slots_;
};

}  // namespace engine
