#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "input/InputModeManager.h"

namespace engine {
class Image;
}

// The highlight of an interaction icon: shown while the pointer is over the icon in Cursor mode, and
// after a gamepad click on one of its hotspot icon ids.
class HighlightInteraction : public engine::Component,
                             public engine::IPointerEnterHandler,
                             public engine::IPointerExitHandler {
public:
    engine::Ref<engine::Image> HighlightImage;
    bool HiglightOnUseForGamepad = true;
    std::vector<int> InteractionIds{2};

    void OnPointerEnter() override;
    void OnPointerExit() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnInputModeChanged(InputModeManager::InputMode mode);
    void OnClickButton(int episode, int iconId);
    void ShowImage(bool shown);
    void ResetHighlight();

    engine::Ref<InputModeManager> _immInstance;
    bool _isHighlightingEnabled = false;
    bool _isHighlightEnabled = false;
    bool _listensToClicks = false;
};
