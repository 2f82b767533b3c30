#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

namespace VTL_Episode01 {

// Destroys its own object a set time after its scene object starts.
class DelayedDestroyOnStart : public engine::Component {
public:
    float DestroyAfter = 1.0f;

protected:
    void Start() override;

private:
    engine::Routine DestroyLater();
};

}  // namespace VTL_Episode01
