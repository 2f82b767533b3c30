#pragma once

#include <string>
#include <vector>

#include "core/TargetPlatform.h"
#include "display/DisplayCopy.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace display {

// The frame-rate row of an options menu: a label that shows one of the five options in the current
// language and steps through them; applying confirms the option shown, for as long as the row exists.
// The stored option "FPSLimit" is read, never written. Episode 4's row is shown only on the standalone
// platforms and follows changes of the target platform; the rows of episodes 2 to 4 click their back
// button when applied.
template <Copy C>
class FPSLimitCycler : public engine::Component {
public:
    static constexpr const char* FPSLimitKey = "FPSLimit";
    // Episodes 1 to 3 start at 60 frames a second, episode 4 at the first option.
    static constexpr int DefaultOptionIndex = C == Copy::Episode04 ? 0 : 2;

    engine::Ref<engine::Text> FPSLimitClyceText;
    engine::Ref<engine::Button> BackButton;

    void CycleFPSLimit();
    void ApplyFPSLimit();

    int SelectedOptionIndex() const { return _selectedOptionIndex; }
    int ShownOptionIndex() const { return _cylceOptionIndex; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void SetFPSLimitText();
    void ShowOption(int index);
    void OnLanguageChanged(int oldIndex, int newIndex);
    void SetupUIForPlatform(bool isStandalone);
    void OnTargetPlatformChangedListener(TargetPlatform oldPlatform, TargetPlatform newPlatform);
    // The stored option, or the default when what is stored is no option's index.
    int StoredOptionIndex() const;

    std::vector<std::string>* _FPSLimitOptions = nullptr;
    int _selectedOptionIndex = 0;
    int _cylceOptionIndex = 0;
};

extern template class FPSLimitCycler<Copy::Episode01>;
extern template class FPSLimitCycler<Copy::Episode02>;
extern template class FPSLimitCycler<Copy::Framework03>;
extern template class FPSLimitCycler<Copy::Episode04>;

}  // namespace display

namespace VTL_Episode01 {
using VTLFPSLimitCycler = display::FPSLimitCycler<display::Copy::Episode01>;
}
namespace VTL_Episode02 {
using VTLFPSLimitSettingsCycler = display::FPSLimitCycler<display::Copy::Episode02>;
}
namespace Qv_Episode03 {
using VTLFPSLimitSettingsCycler = display::FPSLimitCycler<display::Copy::Framework03>;
}
namespace VTL_Episode04 {
using VTLFPSLimitSettingsCycler = display::FPSLimitCycler<display::Copy::Episode04>;
}
