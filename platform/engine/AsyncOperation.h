#pragma once

#include <functional>
#include <vector>

namespace engine {

// A piece of work that completes over frames: a scene load or unload, an asset sweep.
// Progress runs from 0 to 1; an operation whose activation is held stops at 0.9 until
// activation is allowed, and completes in the next frame's load phase after that.
class AsyncOperation {
public:
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool AllowActivation() const { return allowActivation_; }
    void SetAllowActivation(bool allow) { allowActivation_ = allow; }
    // Called once when the operation is done; at once when it is done already.
    void OnCompleted(std::function<void()> callback);

    // For the engine parts that drive the operation.
    void SetProgress(float progress) { progress_ = progress; }
    void Complete();

private:
    float progress_ = 0.0f;
    bool done_ = false;
    bool allowActivation_ = true;
    std::vector<std::function<void()>> completed_;
};

}  // namespace engine
