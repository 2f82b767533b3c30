#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Rigidbody.h"
#include "engine/Vector3.h"

namespace VTL_Episode01 {

// Rewind recorder: records its body's position, rotation and velocity each frame (at most listLimit
// frames) and, while R is held, plays them back one frame a frame, the latest first.
class TimeKeeper : public engine::Component {
public:
    std::int32_t listLimit = 100;
    float timeLimitInSeconds = 10.0f;

    // The number of frames held.
    std::int32_t RecordedFrames() const { return indexVal; }
    bool IsRewinding() const { return isRewinding; }

protected:
    void Start() override;
    void Update() override;

private:
    void Rewind();
    void Record();

    std::vector<engine::Vector3> positionVal;
    std::vector<engine::Vector3> rotationVal;
    std::vector<engine::Vector3> velocityVal;
    std::int32_t indexVal = 0;
    float counter = 0.0f;
    bool isRewinding = false;
    engine::Ref<engine::Rigidbody> rb;
};

}  // namespace VTL_Episode01
