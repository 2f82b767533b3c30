#pragma once

#include <string>
#include <vector>

#include "display/DisplayCopy.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace display {

// The resolution row of the older options menus (episodes 1 to 3): every resolution the screen reports,
// repeats included, the one matching the screen when the row was made, a label that steps through them
// and a toggle that shows windowed mode. It changes no setting of the screen; applying clicks the back
// button. The copies of episode 2 and of episode 3's framework recheck their navigation once built.
template <Copy C>
class OlderResolutionManager : public engine::Component {
public:
    engine::Ref<engine::Button> ResolutionCycleButton;
    engine::Ref<engine::Text> ResolutionClyceText;
    engine::Ref<engine::Text> WindowedModeText;
    engine::Ref<engine::Toggle> WindowedModeToggle;
    engine::Ref<engine::Image> WindowedModeImage;
    engine::Ref<engine::Button> ApplyButton;
    engine::Ref<engine::Button> BackButton;

    void CycleResolution();
    void ToggleWindowedMode();
    void ApplyResolutionChanges();

    const std::vector<std::string>& SupportedResolutions() const { return _supportedResolutions; }
    int SelectedResolutionIndex() const { return _selectedResolutionIndex; }
    int ShownResolutionIndex() const { return _cylceResolutionIndex; }
    bool IsWindowedModeSelected() const { return _isWindowedModeSelected; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void UpdateDisplayUI();

    std::vector<std::string> _supportedResolutions;
    int _selectedResolutionIndex = 0;
    int _cylceResolutionIndex = 0;
    bool _isWindowedModeSelected = false;
};

extern template class OlderResolutionManager<Copy::Episode01>;
extern template class OlderResolutionManager<Copy::Episode02>;
extern template class OlderResolutionManager<Copy::Framework03>;

}  // namespace display

namespace VTL_Episode01 {
using ResolutionManager = display::OlderResolutionManager<display::Copy::Episode01>;
}
namespace VTL_Episode02 {
using ResolutionManager = display::OlderResolutionManager<display::Copy::Episode02>;
}
namespace Qv_Episode03 {
using ResolutionManager = display::OlderResolutionManager<display::Copy::Framework03>;
}
