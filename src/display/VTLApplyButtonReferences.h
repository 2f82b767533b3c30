#pragma once

#include "core/TargetPlatform.h"
#include "display/DisplayCopy.h"
#include "display/VTLFPSLimitSettingsCycler.h"
#include "display/ep04/ResolutionManager.h"
#include "engine/Component.h"
#include "engine/EventList.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"

class NavigableMenuInputManager;

namespace display {

// The apply button of an options menu of episode 2 or 3: confirms episode 4's resolution row, then its
// episode's frame-rate row, both found on its own object when it is created.
template <Copy C>
class ApplyButtonReferences : public engine::Component {
public:
    engine::Ref<VTL_Episode04::ResolutionManager> ResoutionManager;
    engine::Ref<display::FPSLimitCycler<C>> FPSLimitCycler;

    void Apply();

protected:
    void Awake() override;
};

extern template class ApplyButtonReferences<Copy::Episode02>;
extern template class ApplyButtonReferences<Copy::Framework03>;

}  // namespace display

namespace VTL_Episode02 {
using VTLApplyButtonReferences = display::ApplyButtonReferences<display::Copy::Episode02>;
}
namespace Qv_Episode03 {
using VTLApplyButtonReferences = display::ApplyButtonReferences<display::Copy::Framework03>;
}

namespace VTL_Episode01 {

// Episode 1's apply button: confirms its frame-rate row, then episode 4's resolution row, both found on its
// own object when it is created.
class VTLApplyButtonScript : public engine::Component {
public:
    engine::Ref<VTL_Episode04::ResolutionManager> ResoutionManager;
    engine::Ref<VTLFPSLimitCycler> FPSLimitCycler;

    void Apply();

protected:
    void Awake() override;
};

}  // namespace VTL_Episode01

namespace VTL_Episode04 {

// Episode 4's apply button: binds itself to its button, shows it only on the standalone platforms and
// confirms the frame-rate row.
class VTLApplyButtonReferences : public engine::Component {
public:
    engine::Ref<ResolutionManager> ResoutionManager;
    engine::Ref<VTLFPSLimitSettingsCycler> FPSLimitCycler;
    engine::Ref<engine::Button> ApplyButton;

    void Apply();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void TargetPlatformChangeListener(TargetPlatform oldPlatform, TargetPlatform newPlatform);

    engine::Ref<NavigableMenuInputManager> _myMenuInputManager;
    engine::ListenerId _applyListener = 0;
};

}  // namespace VTL_Episode04
