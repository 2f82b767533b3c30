#pragma once

#include <vector>

#include "core/TargetPlatform.h"
#include "engine/Component.h"
#include "engine/EnumRange.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class NavigableMenuInputManager;

// Switches a scene's objects by the class of the application's target platform (standalone, mobile or
// console), following every change of the target platform.
class CrossPlatformObjectEnabling : public engine::Component {
public:
    enum class PlatformArchetype { Standalone = 0, Mobile = 1, Console = 2 };
    friend constexpr engine::EnumRange<PlatformArchetype> EnumRangeOf(PlatformArchetype) {
        return {PlatformArchetype::Standalone, PlatformArchetype::Console};
    }

    struct ObjectsOnPlatformData {
        PlatformArchetype Archetype = PlatformArchetype::Standalone;
        std::vector<engine::Ref<engine::GameObject>> ObjectsActive;
    };

    std::vector<engine::Ref<engine::GameObject>> AllRelevantObjects;
    std::vector<ObjectsOnPlatformData> ActiveObjectsPerArchetype;
    engine::Ref<NavigableMenuInputManager> _myMenuInputManager;

    // A platform outside the three classes is reported and counts as standalone.
    static PlatformArchetype GetPlatformArchetype(TargetPlatform tp);
    // Applies the first entry of the archetype; no entry changes nothing.
    void SetupUIInteractability(PlatformArchetype archetype);
    void TargetPlatformChangeListener(TargetPlatform oldPlatform, TargetPlatform newPlatform);

protected:
    void Awake() override;
    void OnDestroy() override;
};
