#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

namespace VTL_Episode01 {

// Opens episode 1's scene number 1 a set time after its scene binds LoadLevel.
class LoadFirstScene : public engine::Component {
public:
    void LoadLevel();

    float timeOffset = 0.0f;

private:
    engine::Routine LoadLevelCRT();
};

}  // namespace VTL_Episode01
