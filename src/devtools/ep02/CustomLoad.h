#pragma once

#include "engine/Component.h"

namespace VTL_Episode02 {

// Logs the cross-episode flags of episode 1 when Tab goes down, while switched on.
class CustomLoad : public engine::Component {
public:
    bool IsCustomInputEnabled = false;

protected:
    void Update() override;
};

}  // namespace VTL_Episode02
