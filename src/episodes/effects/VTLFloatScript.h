#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace episodes {

// One timed move of a floating object, stored with the scene; IsExecuted carries between cycles.
struct VTLFloatPhase {
    engine::Vector3 Direction;
    float Distance = 0.0f;
    bool StayInPlace = false;
    float Time = 0.0f;
    bool IsExecuted = false;
};

// Floats its object through a looping list of timed moves after a starting delay; each change of phase
// takes one frame without motion.
template <int Episode>
class VTLFloatScript : public engine::Component {
public:
    engine::Ref<engine::GameObject> myTransform;
    std::vector<VTLFloatPhase> Phases;
    float StartingDelay = 2.0f;
    float currentPhaseTimeCounter = 0.0f;
    float startingDelayCounter = 0.0f;
    int currentPhase = 0;

    static void RegisterType(const std::string& name);

    void ExecutePhase(VTLFloatPhase& phase);
    void ResetPhases();

protected:
    void Start() override;
    void Update() override;

private:
    bool reported_ = false;
};

extern template class VTLFloatScript<3>;
extern template class VTLFloatScript<4>;

}  // namespace episodes

namespace Qv_Episode03 {
using VTLFloatPhase = episodes::VTLFloatPhase;
using VTLFloatScript = episodes::VTLFloatScript<3>;
}  // namespace Qv_Episode03
namespace VTL_Episode04 {
using VTLFloatPhase = episodes::VTLFloatPhase;
using VTLFloatScript = episodes::VTLFloatScript<4>;
}  // namespace VTL_Episode04
