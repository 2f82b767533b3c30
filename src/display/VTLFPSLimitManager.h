#pragma once

#include <string>
#include <vector>

#include "display/DisplayCopy.h"
#include "engine/ClassState.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace display {

// The frame-rate options of one namespace copy: five localization keys shared by every frame-rate row of
// that copy. A scene component of the class claims Instance and removes its object at the end of the frame.
template <Copy C>
class VTLFPSLimitManager : public engine::Component {
public:
    // Index 2 stands for 60 frames per second.
    static constexpr int OptionCount = 5;

    // The shared list, filled with "vsync0" to "vsync4" when empty.
    static std::vector<std::string>& GetFPSLimitOptions();
    // Does nothing: no frame-rate option is stored or applied.
    static void SetAndSaveFPSLimitForCycleIndex(int optionIndex);

    static VTLFPSLimitManager* Instance() { return _instance.Get(); }

protected:
    void Awake() override;

private:
    static void LoadHardcodedFPSLimits();

    static inline engine::ClassState<std::vector<std::string>> _FPSLimitOptions;
    static inline engine::Ref<VTLFPSLimitManager> _instance;
};

extern template class VTLFPSLimitManager<Copy::Episode01>;
extern template class VTLFPSLimitManager<Copy::Episode02>;
extern template class VTLFPSLimitManager<Copy::Framework03>;
extern template class VTLFPSLimitManager<Copy::Episode04>;

}  // namespace display

namespace VTL_Episode01 {
using VTLFPSLimitManager = display::VTLFPSLimitManager<display::Copy::Episode01>;
}
namespace VTL_Episode02 {
using VTLFPSLimitManager = display::VTLFPSLimitManager<display::Copy::Episode02>;
}
namespace Qv_Episode03 {
using VTLFPSLimitManager = display::VTLFPSLimitManager<display::Copy::Framework03>;
}
namespace VTL_Episode04 {
using VTLFPSLimitManager = display::VTLFPSLimitManager<display::Copy::Episode04>;
}
