#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace VTL_Episode02 {

// Puts its object at depth Z once, after the updates of the first frame; later moves are left alone.
class TransformZAxisAdjuster : public engine::Component {
public:
    std::int32_t Z = 10;
    bool _isZAxisAdjusted = false;

    static void RegisterType();

protected:
    void Start() override;

private:
    engine::Routine AdjustAtEndOfFrame();
};

}  // namespace VTL_Episode02
