#pragma once

#include <memory>
#include <vector>

#include "adventure/Episode01.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "localization/ep01/LanguageData.h"
#include "localization/ep01/LocalizationButtonData.h"

namespace VTL_Episode01 {

// A button with graphics per language; a click switches listed controls off and on and runs an episode-1
// framework action list.
class LocalizationUIGraphicsAssign : public engine::Component {
public:
    engine::Ref<engine::Button> UIButton;
    engine::Ref<engine::Image> UIImage;
    std::shared_ptr<Qv_Episode01::FrameworkActionListAsset> ActionListOnButtonClick;
    bool DisableButtonInteractableOnClick = true;
    std::vector<engine::Ref<engine::Button>> ButtonsToDisable;
    std::vector<engine::Ref<engine::Image>> OnClickDisableGraphics;
    std::vector<engine::Ref<engine::Image>> OnClickEnableGraphics;
    engine::Ref<engine::Image> ExtraLocalizedImage;
    // One entry per language, by the locale's language index.
    std::vector<LocalizationButtonData> SpriteDataPerLanguage;

    // Makes the listed buttons interactable again.
    void RevertInteractable();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void AssignGraphics();
    void OnClick();
    void OnLanguageChanged(LanguageData language);

    bool _started = false;
};

}  // namespace VTL_Episode01
