#include "engine/Animator.h"

#include "engine/Time.h"

namespace engine {

const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    for (const AnimatorState& state : states) {
        if (state.name == name) {
            return &state;
        }
    }
    return nullptr;
}

float AnimatorController::ClipLength(std::string_view clip) const {
    for (const AnimationClip& c : animationClips) {
        if (c.name == clip) {
            return c.length;
        }
    }
    return 0.0f;
}

void Animator::SetBool(std::string_view name, bool value) {
    const auto it = bools_.find(name);
    if (it != bools_.end()) {
        it->second = value;
    } else {
        bools_.emplace(std::string(name), value);
    }
}

bool Animator::GetBool(std::string_view name) const {
    const auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::SetFloat(std::string_view name, float value) {
    const auto it = floats_.find(name);
    if (it != floats_.end()) {
        it->second = value;
    } else {
        floats_.emplace(std::string(name), value);
    }
}

float Animator::GetFloat(std::string_view name) const {
    const auto it = floats_.find(name);
    return it != floats_.end() ? it->second : 0.0f;
}

void Animator::SetTrigger(std::string_view name) {
    if (!triggers_.contains(name)) {
        triggers_.emplace(name);
    }
}

void Animator::ResetTrigger(std::string_view name) {
    if (const auto it = triggers_.find(name); it != triggers_.end()) {
        triggers_.erase(it);
    }
}

bool Animator::IsTriggerSet(std::string_view name) const {
    return triggers_.contains(name);
}

void Animator::Play(std::string_view stateName) {
    playing_ = runtimeAnimatorController.get();
    Enter(std::string(stateName));
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    (void)layer;
    AnimatorStateInfo info;
    info.name = state_;
    if (playing_ != nullptr) {
        if (const AnimatorState* state = playing_->FindState(state_)) {
            info.length = playing_->ClipLength(state->clip);
        }
    }
    info.normalizedTime = info.length > 0.0f ? stateTime_ / info.length : 0.0f;
    return info;
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    runtimeAnimatorController = std::move(controller);
    EnterDefaultState();
}

std::vector<AnimationClip> Animator::AnimationClips() const {
    return runtimeAnimatorController ? runtimeAnimatorController->animationClips
                                     : std::vector<AnimationClip>{};
}

void Animator::OnEnable() {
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
    for (const AnimatorTransition& t : playing_->transitions) {
        if ((t.from.empty() || t.from == state_) && triggers_.contains(t.trigger)) {
            triggers_.erase(triggers_.find(t.trigger));
            Enter(t.to);
            return;
        }
    }
    const AnimatorState* state = playing_->FindState(state_);
    if (state != nullptr && !state->loop && !state->next.empty() &&
        stateTime_ >= playing_->ClipLength(state->clip)) {
        Enter(state->next);
    }
}

void Animator::Enter(const std::string& stateName) {
    state_ = stateName;
    stateTime_ = 0.0f;
    onStateEntered.Invoke(state_);
}

void Animator::EnterDefaultState() {
    playing_ = runtimeAnimatorController.get();
    state_.clear();
    stateTime_ = 0.0f;
    if (playing_ == nullptr) {
        return;
    }
    if (!playing_->defaultState.empty()) {
        Enter(playing_->defaultState);
    } else if (!playing_->states.empty()) {
        Enter(playing_->states.front().name);
    }
}

}  // namespace engine
