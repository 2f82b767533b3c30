#include "engine/Animator.h"

namespace engine {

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

void Animator::Play(std::string_view stateName) {
    state_ = std::string(stateName);
}

}  // namespace engine
