/*
 * Holds callbacks until Complete runs them, once and in the order added.
 */
#include "engine/AsyncOperation.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void()> callback) {
    if (done_) {
        callback();
        return;
    }
    completed_.push_back(std::move(callback));
}

void AsyncOperation::Complete() {
    if (done_) {
        return;
    }
    progress_ = 1.0f;
    done_ = true;
    // done_ is already true, so a callback added from within a callback runs at once and leaves
    // this list alone.
    auto callbacks = std::move(completed_);
    completed_.clear();
    for (auto& callback : callbacks) {
        callback();
    }
}

}  // namespace engine
