/*
 * Keeps one lock's open state and shows each change either as a timed slide, run as a routine over
 * several frames, or as an immediate sprite swap. Toggle and SetState both choose between Slide
 * and Show through UseToggleAnimation. IsOpen changes within the call itself, so it already holds
 * the new state while the slide is still under way.
 */
#include "episodes/puzzles/ep03/VTLVaultLockToggler.h"

#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "engine/Waits.h"

namespace Qv_Episode03 {

void VTLVaultLockToggler::RegisterType() {
    engine::TypeRegistry::Component<VTLVaultLockToggler>("Qv_Episode03.VTLVaultLockToggler")
        .Field("PlayToothGoOUTSoundAL", &VTLVaultLockToggler::PlayToothGoOUTSoundAL)
        .Field("PlayToothGoINSoundAL", &VTLVaultLockToggler::PlayToothGoINSoundAL)
        .Field("IsOpen", &VTLVaultLockToggler::IsOpen)
        .Field("OpenGraphics", &VTLVaultLockToggler::OpenGraphics)
        .Field("ClosedGraphics", &VTLVaultLockToggler::ClosedGraphics)
        .Field("UseToggleAnimation", &VTLVaultLockToggler::UseToggleAnimation)
        .Field("OpenAnimationDirection", &VTLVaultLockToggler::OpenAnimationDirection)
        .Field("AnimationDistance", &VTLVaultLockToggler::AnimationDistance)
        .Field("AnimationTotalTime", &VTLVaultLockToggler::AnimationTotalTime)
        .Operation("Toggle", &VTLVaultLockToggler::Toggle)
        .Operation("SetState", &VTLVaultLockToggler::SetState);
}

void VTLVaultLockToggler::Awake() {
    mySpriteRenderer = GetGameObject()->GetComponent<engine::SpriteRenderer>();
    myTransform = GetGameObject();
    myPosition = GetGameObject()->Position();
}

void VTLVaultLockToggler::Toggle() {
    if (UseToggleAnimation) {
        // The argument is worked out before IsOpen flips below, so it names the state being
        // entered.
        StartRoutine(Slide(!IsOpen));
    } else {
        Show(!IsOpen);
    }
    IsOpen = !IsOpen;
}

void VTLVaultLockToggler::SetState(bool open) {
    // A slide is relative to where the lock stands, so opening an already open lock would push it
    // a further AnimationDistance along.
    if (IsOpen == open) {
        return;
    }
    IsOpen = open;
    if (UseToggleAnimation) {
        StartRoutine(Slide(open));
    } else {
        Show(open);
    }
}

void VTLVaultLockToggler::Show(bool open) {
    if (engine::SpriteRenderer* renderer = mySpriteRenderer.Get()) {
        renderer->sprite = open ? OpenGraphics : ClosedGraphics;
    }
}

engine::Routine VTLVaultLockToggler::Slide(bool open) {
    engine::Ref<FrameworkActionList> sound = open ? PlayToothGoINSoundAL : PlayToothGoOUTSoundAL;
    if (FrameworkActionList* list = sound.Get()) {
        list->Interact();
    }
    engine::GameObject* object = myTransform.Get();
    if (object == nullptr) {
        co_return;
    }
    const double start = engine::Time::ScaledTime();
    // The start point is read afresh for each slide. With direction (1, 0, 0) and distance 2, a
    // lock at x = 3 opens to x = 5, and closing later subtracts the same travel to return to 3.
    myPosition = object->Position();
    const engine::Vector3 travel = OpenAnimationDirection * AnimationDistance;
    const engine::Vector3 destination = open ? myPosition + travel : myPosition - travel;
    // With a total time of 2 seconds, the lock is a quarter of the way after 0.5. A total time of
    // zero or less skips the loop, so the division never sees zero and the lock jumps straight to
    // its destination.
    for (float elapsed = 0.0f; elapsed < AnimationTotalTime;
         elapsed = static_cast<float>(engine::Time::ScaledTime() - start)) {
        object->SetPosition(myPosition + (destination - myPosition) * (elapsed / AnimationTotalTime));
        co_await engine::NextFrame{};
    }
    // The loop ends on the first frame at or past the total time without placing the lock, so the
    // exact end position is set here.
    object->SetPosition(destination);
}

}  // namespace Qv_Episode03
