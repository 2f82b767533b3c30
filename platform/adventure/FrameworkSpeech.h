#pragma once

#include <memory>
#include <string>

#include "adventure/FrameworkCharacter.h"
#include "engine/Asset.h"
#include "engine/Ref.h"
#include "engine/Time.h"

namespace adventure {

// One line being shown: who says it, the text, and until when (scaled game time).
template <class E>
class FrameworkSpeech {
public:
    engine::Ref<FrameworkCharacter<E>> speaker;
    std::string log;
    int lineID = -1;
    bool isBackground = false;
    float displayDuration = 0.0f;
    bool continueFromSpeech = false;
    bool pauseGap = false;
    // The recorded line, when the episode's data has one.
    std::shared_ptr<engine::Asset> audioClip;

    bool isAlive() const { return alive_ && engine::Time::ScaledTime() < endTime_; }
    bool HasPausing() const { return false; }
    double GetEndTime() const { return endTime_; }
    void SetEndTime(double endTime) { endTime_ = endTime; }
    void EndSpeech() { alive_ = false; }

private:
    double endTime_ = 0.0;
    bool alive_ = true;
};

}  // namespace adventure
