#pragma once

#include <vector>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "episodes/effects/PostProcessingCenterableEffectAbstract.h"

// Holds a movable effect's centre on a world object seen through a camera, or on a remembered screen place
// scaled with the screen. It acts when enabled and when an operation is called; it does not follow a
// moving target by itself.
class PreserveScreenCenter : public engine::Component {
public:
    engine::Ref<PostProcessingCenterableEffectAbstract> CenterableEffect;
    bool CacheOnEnable = true;
    bool UseTransform = true;
    engine::Ref<engine::GameObject> ReferenceTransform;
    engine::Ref<engine::Camera> ReferenceCamera;
    engine::Vector2 CachedCenter;
    engine::Vector2 ScreenSize{1.0f, 1.0f};
    std::vector<engine::Ref<engine::GameObject>> TransformReferences;

    void SwitchToNextTarget();
    void GoToTargetAtIndex(int index);
    void CacheCenter();
    void UpdateCenter();

protected:
    void OnEnable() override;
};
