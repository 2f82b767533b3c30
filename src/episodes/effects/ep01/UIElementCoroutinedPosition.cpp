/*
 * Moves a UI element sideways in random legs that alternate in direction. Awake caches the
 * rectangle and the canvas reference width, enabling may start the Wander routine, and disabling
 * stops it. Each leg draws its own length and end values, and the routine writes only the x
 * position.
 */
#include "episodes/effects/ep01/UIElementCoroutinedPosition.h"

#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "engine/Waits.h"
#include "engine/ui/CanvasScaler.h"
#include "episodes/effects/EffectSupport.h"

namespace VTL_Episode01 {

void UIElementCoroutinedPosition::RegisterType() {
    engine::TypeRegistry::Component<UIElementCoroutinedPosition>("VTL_Episode01.UIElementCoroutinedPosition")
        .Field("LerpTime", &UIElementCoroutinedPosition::LerpTime)
        .Field("MinValues", &UIElementCoroutinedPosition::MinValues)
        .Field("MaxValues", &UIElementCoroutinedPosition::MaxValues)
        .Field("StartFromMinToMax", &UIElementCoroutinedPosition::StartFromMinToMax)
        .Field("StartWhenCreated", &UIElementCoroutinedPosition::StartWhenCreated)
        .Operation("StartCoroutineUIPosition", &UIElementCoroutinedPosition::StartCoroutineUIPosition)
        .Operation("StopCoroutineUIPosition", &UIElementCoroutinedPosition::StopCoroutineUIPosition)
        .Routine("Wander", &UIElementCoroutinedPosition::Wander);
}

void UIElementCoroutinedPosition::Awake() {
    _myRectTransform = GetComponent<engine::RectTransform>();
    // Without a canvas scaler above the object, the width keeps its initial value.
    if (const auto* scaler = GetGameObject()->GetComponentInParent<engine::CanvasScaler>()) {
        _referenceResolutionWidth = scaler->referenceResolution.x;
    }
}

void UIElementCoroutinedPosition::OnEnable() {
    // This runs at each enabling, not just the first, so the movement resumes after OnDisable has
    // stopped it.
    if (StartWhenCreated) {
        StartCoroutineUIPosition();
    }
}

void UIElementCoroutinedPosition::OnDisable() {
    StopAllRoutines();
}

void UIElementCoroutinedPosition::StartCoroutineUIPosition() {
    // Stopping first keeps a single Wander running; two would both write x in the same frame. It
    // also makes a repeated call restart the movement from StartFromMinToMax.
    StopRoutine("Wander");
    StartRoutine("Wander");
}

void UIElementCoroutinedPosition::StopCoroutineUIPosition() {
    StopRoutine("Wander");
}

engine::Routine UIElementCoroutinedPosition::Wander() {
    bool rising = StartFromMinToMax;
    for (;;) {
        const episodes::effects::RandomLeg leg =
            episodes::effects::RandomLeg::Draw(LerpTime, MinValues, MaxValues);
        float time = 0.0f;
        while (time < leg.length) {
            if (engine::RectTransform* rect = _myRectTransform.Get()) {
                // Leg values are fractions of the reference width, so the movement scales with the
                // canvas design: a value of 0.25 at a width of 1920 gives x 480.
                rect->position.x = _referenceResolutionWidth * leg.ValueAt(time, rising);
            }
            time += static_cast<float>(engine::Time::DeltaTime());
            co_await engine::NextFrame{};
        }
        // The direction flips even though the next leg draws new ends, so x may jump where two
        // legs meet.
        rising = !rising;
        // A leg of zero length never enters the inner loop and so never suspends there; without a
        // wait here the endless loop would not hand control back to the engine.
        if (episodes::effects::CycleNeedsFrame(leg.length)) {
            co_await engine::NextFrame{};
        }
    }
}

}  // namespace VTL_Episode01
