#pragma once

#include <vector>

#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

// Switches objects by the engine's own platform identifier each time its object becomes active.
class PerPlatformObjectEnabling : public engine::Component {
public:
    struct PerPlatformObjectData {
        engine::RuntimePlatform Platform = engine::RuntimePlatform::WindowsPlayer;
        std::vector<engine::Ref<engine::GameObject>> Objects;
        std::vector<engine::Ref<engine::GameObject>> ObjectsToDisable;

        // Objects active = value, then ObjectsToDisable active = not value.
        void SetActive(bool value) const;
    };

    std::vector<PerPlatformObjectData> PerPlatformDataList;

protected:
    void OnEnable() override;
};
