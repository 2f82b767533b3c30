#pragma once

#include <string>

#include "adventure/Episode03.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SpriteRenderer.h"
#include "engine/Vector3.h"

namespace Qv_Episode03 {

// One lock of the vault door: open or closed, shown by sliding the lock along its direction or by
// swapping its sprite.
class VTLVaultLockToggler : public engine::Component {
public:
    engine::Ref<FrameworkActionList> PlayToothGoOUTSoundAL;
    engine::Ref<FrameworkActionList> PlayToothGoINSoundAL;
    bool IsOpen = false;
    std::string OpenGraphics;
    std::string ClosedGraphics;
    engine::Ref<engine::SpriteRenderer> mySpriteRenderer;
    bool UseToggleAnimation = true;
    engine::Vector3 OpenAnimationDirection;
    float AnimationDistance = 2.0f;
    float AnimationTotalTime = 2.0f;
    engine::Ref<engine::GameObject> myTransform;
    engine::Vector3 myPosition;

    static void RegisterType();

    void Toggle();
    // Nothing when the lock already is in that state.
    void SetState(bool open);

protected:
    void Awake() override;

private:
    void Show(bool open);
    engine::Routine Slide(bool open);
};

}  // namespace Qv_Episode03
