#pragma once

#include "engine/Component.h"

namespace VTL_Episode01 {

// Logs the destruction of its object, with the object attached.
class DestroyLog : public engine::Component {
protected:
    void OnDestroy() override;
};

}  // namespace VTL_Episode01
