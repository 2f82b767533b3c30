#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace VTL_Episode01 {

// Moves an interface element back and forth horizontally between random fractions of its canvas's
// reference width.
class UIElementCoroutinedPosition : public engine::Component {
public:
    engine::Ref<engine::RectTransform> _myRectTransform;
    float _referenceResolutionWidth = 0.0f;
    engine::Vector2 LerpTime{1.0f, 1.5f};
    engine::Vector2 MinValues{0.1f, 0.2f};
    engine::Vector2 MaxValues{0.8f, 0.9f};
    bool StartFromMinToMax = true;
    bool StartWhenCreated = true;

    static void RegisterType();

    void StartCoroutineUIPosition();
    void StopCoroutineUIPosition();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Wander();
};

}  // namespace VTL_Episode01
