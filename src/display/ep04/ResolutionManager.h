#pragma once

#include <string>
#include <vector>

#include "core/TargetPlatform.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

class NavigableMenuInputManager;

namespace VTL_Episode04 {

// Episode 4's resolution row: a label that shows one of the screen's resolutions as width "x" height and
// steps through them, and a toggle that shows whether the game runs in a window. Shown only on the
// standalone platforms, following changes of the target platform. It changes no setting of the screen.
class ResolutionManager : public engine::Component {
public:
    engine::Ref<engine::Button> ResolutionCycleButton;
    engine::Ref<engine::Text> ResolutionClyceText;
    engine::Ref<engine::Toggle> WindowedModeToggle;
    engine::Ref<engine::Button> BackButton;

    void CycleResolution();
    void ToggleWindowedMode();
    // Does nothing.
    void ApplyResolutionChanges();

    const std::vector<std::string>& SupportedResolutions() const { return _supportedResolutions; }
    int ShownResolutionIndex() const { return _cylceResolutionIndex; }
    bool IsWindowedModeSelected() const { return _isWindowedModeSelected; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void SetupUIInteractability(bool standalone);
    void TargetPlatformChangeListener(TargetPlatform oldPlatform, TargetPlatform newPlatform);
    // Every size the screen offers once, in the engine's order, as width, delimiter, height.
    std::vector<std::string> GetResolutionList() const;
    // The last entry of the screen's current size; 0 when none.
    int GetIndexForCurrentlyActiveResolution(const std::vector<std::string>& list) const;
    void UpdateDisplayUI();

    engine::Ref<NavigableMenuInputManager> _myMenuInputManager;
    std::vector<std::string> _supportedResolutions;
    int _cylceResolutionIndex = 0;
    bool _isWindowedModeSelected = false;
    char _delimiter = 'x';
};

}  // namespace VTL_Episode04
