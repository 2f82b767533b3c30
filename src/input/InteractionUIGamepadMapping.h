#pragma once

#include <memory>
#include <vector>

#include "core/TargetPlatform.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "input/InputModeManager.h"

class GamepadIconMapping;

namespace engine {
class Image;
}

// Puts the primary and secondary in-game action glyphs on the interaction panel while the input mode
// is Gamepad, and gives them their new sprites when the target platform changes.
class InteractionUIGamepadMapping : public engine::Component {
public:
    struct IconImage {
        bool IsSecondary = false;
        engine::Ref<engine::Image> Image;
    };

    std::vector<IconImage> _iconImages;
    std::shared_ptr<GamepadIconMapping> _iconMapping;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnInputModeChanged(InputModeManager::InputMode mode);
    void OnTargetPlatformChanged(TargetPlatform previous, TargetPlatform current);
    void RefreshIcons();

    engine::Ref<InputModeManager> _immInstance;
    bool _subscribedToPlatform = false;
};
