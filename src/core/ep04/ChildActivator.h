#pragma once

#include "engine/Component.h"

namespace VTL_Episode04 {

// Makes every direct child of its object active, when a scene binding asks for it.
class ChildActivator : public engine::Component {
public:
    void ActivateAllChildren();
};

}  // namespace VTL_Episode04
