#pragma once

#include <string>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace episodes {

// Starts an animator at a given speed and, when asked, slows it down to a stop.
template <int Episode>
class VTLAnimatorManiupulator : public engine::Component {
public:
    engine::Ref<engine::Animator> Animator;
    float startingSpeed = 1.0f;
    float SlowDownSeconds = 3.0f;  // from speed 1 to 0
    bool _slowingDown = false;

    static void RegisterType(const std::string& name);

    void StartSlowingDown() { _slowingDown = true; }
    void StopSlowingDown() { _slowingDown = false; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool enabledOnce_ = false;
};

extern template class VTLAnimatorManiupulator<3>;
extern template class VTLAnimatorManiupulator<4>;

}  // namespace episodes

namespace Qv_Episode03 {
using VTLAnimatorManiupulator = episodes::VTLAnimatorManiupulator<3>;
}
namespace VTL_Episode04 {
using VTLAnimatorManiupulator = episodes::VTLAnimatorManiupulator<4>;
}
