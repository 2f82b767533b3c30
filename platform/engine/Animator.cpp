/*
 * Runs a one-layer state machine over the states and transitions of a controller. Each LateUpdate
 * calls Advance, which adds time, takes at most one transition or follow-up state, and otherwise
 * sends the running state's update callbacks. State changes go through Enter, and TakeController
 * gives the animator its own copies of a controller's behaviours. playing_ is the controller the
 * current state belongs to; when it differs from the public field, the field was replaced and the
 * machine starts over. Parameters are kept under the hash of their name.
 */
#include "engine/Animator.h"

#include <array>
#include <cstdint>

#include "engine/Time.h"

namespace engine {

namespace {

// CRC-32 (the polynomial of zip files), continued over several pieces of text.
constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    // Each entry is the result of shifting one byte value through eight bits, so CrcAdd can handle
    // a whole byte with one lookup.
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int bit = 0; bit < 8; ++bit) {
            c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        table[i] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> kCrcTable = MakeCrcTable();

// Neither starts nor finishes the checksum, so adding "Base Layer" and then "." gives the same as
// adding "Base Layer." at once.
std::uint32_t CrcAdd(std::uint32_t running, std::string_view text) {
    for (const char ch : text) {
        running = kCrcTable[(running ^ static_cast<unsigned char>(ch)) & 0xFFu] ^ (running >> 8);
    }
    return running;
}

// The final inversion belongs after the last piece only. The cast keeps the bits, so a hash may be
// negative.
std::int32_t CrcEnd(std::uint32_t running) {
    return static_cast<std::int32_t>(running ^ 0xFFFFFFFFu);
}

constexpr std::uint32_t kCrcStart = 0xFFFFFFFFu;

// The full path of a state of the base layer, "Base Layer." + its name, hashed without building the text.
std::int32_t FullPathHash(std::string_view stateName) {
    return CrcEnd(CrcAdd(CrcAdd(CrcAdd(kCrcStart, Animator::BaseLayerName), "."), stateName));
}

// In the order of Animator::Callback.
constexpr std::array<void (StateMachineBehaviour::*)(Animator&, const AnimatorStateInfo&, int), 5> kCallbacks{
    &StateMachineBehaviour::OnStateEnter, &StateMachineBehaviour::OnStateExit,
    &StateMachineBehaviour::OnStateUpdate, &StateMachineBehaviour::OnStateMove,
    &StateMachineBehaviour::OnStateIK};

template <class Map, class Value>
void Store(Map& map, std::int32_t id, Value value) {
    map.insert_or_assign(id, value);
}

// Looks up without inserting; a parameter that was never set reads as false or zero.
template <class Map>
typename Map::mapped_type Read(const Map& map, std::int32_t id) {
    const auto it = map.find(id);
    return it != map.end() ? it->second : typename Map::mapped_type{};
}

}  // namespace

// The first state of that name wins. The pointer leads into the states vector, which Enter relies
// on to work out the state's index.
const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    for (const AnimatorState& state : states) {
        if (state.name == name) {
            return &state;
        }
    }
    return nullptr;
}

// An unknown clip has length 0, so a state that uses it without looping moves to its next state at
// the first Advance at normal speed.
float AnimatorController::ClipLength(std::string_view clip) const {
    for (const AnimationClip& c : animationClips) {
        if (c.name == clip) {
            return c.length;
        }
    }
    return 0.0f;
}

bool AnimatorStateInfo::IsName(std::string_view stateName) const {
    if (stateName == name) {
        return true;
    }
    // Also accepts the full path, such as "Base Layer.Idle" for the state "Idle". Without a
    // current state there is no path hash to compare with.
    return !name.empty() && Animator::StringToHash(stateName) == fullPathHash;
}

std::int32_t Animator::StringToHash(std::string_view name) {
    return CrcEnd(CrcAdd(kCrcStart, name));
}

void Animator::SetBool(std::int32_t id, bool value) {
    Store(bools_, id, value);
}

bool Animator::GetBool(std::int32_t id) const {
    return Read(bools_, id);
}

void Animator::SetFloat(std::int32_t id, float value) {
    Store(floats_, id, value);
}

float Animator::GetFloat(std::int32_t id) const {
    return Read(floats_, id);
}

void Animator::SetInteger(std::int32_t id, std::int32_t value) {
    Store(ints_, id, value);
}

std::int32_t Animator::GetInteger(std::int32_t id) const {
    return Read(ints_, id);
}

void Animator::SetTrigger(std::int32_t id) {
    triggers_.insert(id);
}

void Animator::ResetTrigger(std::int32_t id) {
    triggers_.erase(id);
}

bool Animator::IsTriggerSet(std::int32_t id) const {
    return triggers_.contains(id);
}

// Playing the current state again restarts it, with its exit and enter callbacks. A name the
// controller lacks still becomes the current state, but has no length and no behaviours.
void Animator::Play(std::string_view stateName) {
    if (playing_ != runtimeAnimatorController.get()) {
        // The state playing belongs to the controller given up: nothing is left.
        TakeController();
    } else {
        Notify(Callback::Exit);
    }
    Enter(std::string(stateName));
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    (void)layer;
    AnimatorStateInfo info;
    info.name = state_;
    if (!state_.empty()) {
        info.shortNameHash = shortNameHash_;
        info.fullPathHash = fullPathHash_;
    }
    if (playing_ != nullptr) {
        if (const AnimatorState* state = playing_->FindState(state_)) {
            info.length = playing_->ClipLength(state->clip);
        }
    }
    // Not wrapped for looping states: 3 seconds into a clip of 2 gives 1.5, one full round and a
    // half. A length of 0 gives 0 instead of a division by zero.
    info.normalizedTime = info.length > 0.0f ? stateTime_ / info.length : 0.0f;
    return info;
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    (void)layer;
    // Transitions switch at once without blending, so there is never a state on its way in.
    return {};
}

// Starts over even when the same controller is given again. The old state gets no exit callback,
// since its name and behaviours are dropped first.
void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    runtimeAnimatorController = std::move(controller);
    EnterDefaultState();
}

std::vector<AnimationClip> Animator::AnimationClips() const {
    return runtimeAnimatorController ? runtimeAnimatorController->animationClips
                                     : std::vector<AnimationClip>{};
}

void Animator::OnEnable() {
    // Switching the object off and on again keeps the state and its time, as long as the
    // controller is the same.
    if (playing_ != runtimeAnimatorController.get() || state_.empty()) {
        EnterDefaultState();
    }
}

void Animator::LateUpdate() {
    Advance(static_cast<float>(Time::DeltaTime()));
}

void Animator::Advance(float seconds) {
    // A controller replaced through the field starts over like one swapped by SetController.
    if (playing_ != runtimeAnimatorController.get()) {
        EnterDefaultState();
    }
    if (playing_ == nullptr) {
        return;
    }
    stateTime_ += seconds * speed;
    // The first transition in list order that holds is taken; an empty from matches whichever
    // state is current.
    for (const AnimatorTransition& t : playing_->transitions) {
        if ((t.from.empty() || t.from == state_) && Holds(t)) {
            if (!t.trigger.empty()) {
                // The trigger is used up before the callbacks run, so one that a callback sets
                // again stays set for a later transition.
                triggers_.erase(StringToHash(t.trigger));
            }
            Notify(Callback::Exit);
            Enter(t.to);
            // One change per call: the new state gets its first update callbacks in the next
            // Advance at the earliest.
            return;
        }
    }
    const AnimatorState* state = playing_->FindState(state_);
    // Time past the end is not carried over: at 0.9 of a 1.0 second clip, a step of 0.2 starts the
    // next state at 0, not 0.1.
    if (state != nullptr && !state->loop && !state->next.empty() &&
        stateTime_ >= playing_->ClipLength(state->clip)) {
        Notify(Callback::Exit);
        Enter(state->next);
        return;
    }
    // Each call looks up the current state afresh, so if an update callback changes the state, the
    // move and IK callbacks go to the new one.
    Notify(Callback::Update);
    Notify(Callback::Move);
    Notify(Callback::IK);
}

bool Animator::Holds(const AnimatorTransition& transition) const {
    // With neither trigger nor conditions a transition never holds. One from any state that has
    // only conditions may not lead to the current state, or it would restart that state on every
    // Advance while they hold.
    if (transition.trigger.empty() &&
        (transition.conditions.empty() || (transition.from.empty() && transition.to == state_))) {
        return false;
    }
    if (!transition.trigger.empty() && !triggers_.contains(StringToHash(transition.trigger))) {
        return false;
    }
    for (const AnimatorCondition& condition : transition.conditions) {
        const std::int32_t id = StringToHash(condition.parameter);
        bool holds = false;
        switch (condition.mode) {
            case AnimatorConditionMode::If:
                holds = GetBool(id);
                break;
            case AnimatorConditionMode::IfNot:
                holds = !GetBool(id);
                break;
            case AnimatorConditionMode::Greater:
                holds = GetFloat(id) > condition.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = GetFloat(id) < condition.threshold;
                break;
            case AnimatorConditionMode::Equals:
                // Integers are compared with the threshold cut to a whole number, so 2.7 counts as
                // 2.
                holds = GetInteger(id) == static_cast<std::int32_t>(condition.threshold);
                break;
            case AnimatorConditionMode::NotEqual:
                holds = GetInteger(id) != static_cast<std::int32_t>(condition.threshold);
                break;
        }
        // All conditions have to hold; the first that fails settles it.
        if (!holds) {
            return false;
        }
    }
    return true;
}

void Animator::Notify(Callback callback) {
    if (state_.empty() || behaviours_ == nullptr || stateIndex_ >= behaviours_->size() ||
        (*behaviours_)[stateIndex_].empty()) {
        return;
    }
    // A behaviour may swap the controller or change the state; the copies it runs on stay alive.
    const std::shared_ptr<Behaviours> keep = behaviours_;
    // Index and info are taken once, so every behaviour in this round is told about the same state
    // even if an earlier one changes it.
    const std::size_t index = stateIndex_;
    const AnimatorStateInfo info = GetCurrentAnimatorStateInfo(0);
    for (const std::unique_ptr<StateMachineBehaviour>& behaviour : (*keep)[index]) {
        ((*behaviour).*kCallbacks[static_cast<std::size_t>(callback)])(*this, info, 0);
    }
}

// Sends no exit callback; callers do that first, while state_ still names the old state.
void Animator::Enter(const std::string& stateName) {
    state_ = stateName;
    stateTime_ = 0.0f;
    shortNameHash_ = StringToHash(state_);
    fullPathHash_ = FullPathHash(state_);
    const AnimatorState* state = playing_ != nullptr ? playing_->FindState(state_) : nullptr;
    // The distance from the first state is the state's index, which also picks its list in
    // behaviours_: the third state gives 2. SIZE_MAX marks an unknown state, and Notify then stops
    // at its range check.
    stateIndex_ = state != nullptr ? static_cast<std::size_t>(state - playing_->states.data()) : SIZE_MAX;
    // Sent only after all fields describe the new state, because Notify reads them. Listeners of
    // onStateEntered come after the behaviours.
    Notify(Callback::Enter);
    onStateEntered.Invoke(state_);
}

// The named default state comes first, then the first one listed; a controller with neither is
// taken but enters no state.
void Animator::EnterDefaultState() {
    TakeController();
    if (playing_ == nullptr) {
        return;
    }
    if (!playing_->defaultState.empty()) {
        Enter(playing_->defaultState);
    } else if (!playing_->states.empty()) {
        Enter(playing_->states.front().name);
    }
}

// Leaves no state current, so callers have to enter one afterwards.
void Animator::TakeController() {
    playing_ = runtimeAnimatorController.get();
    state_.clear();
    stateTime_ = 0.0f;
    behaviours_.reset();
    if (playing_ == nullptr) {
        return;
    }
    auto copies = std::make_shared<Behaviours>();
    copies->reserve(playing_->states.size());
    for (const AnimatorState& state : playing_->states) {
        // Every state gets a list, even an empty one, so that the lists keep the same indexes as
        // the states.
        auto& own = copies->emplace_back();
        for (const std::shared_ptr<const StateMachineBehaviour>& authored : state.behaviours) {
            if (authored != nullptr) {
                // The authored behaviours are shared and const; cloning gives each animator its
                // own, with its own data.
                own.push_back(authored->Clone());
            }
        }
    }
    behaviours_ = std::move(copies);
    // OnEnable runs only once all copies exist and are stored, and before any state is entered.
    for (const auto& own : *behaviours_) {
        for (const std::unique_ptr<StateMachineBehaviour>& behaviour : own) {
            behaviour->OnEnable();
        }
    }
}

}  // namespace engine
