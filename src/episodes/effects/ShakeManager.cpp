/*
 * Runs shake loops as coroutines: an initial delay, then rounds of shake and pause. Each round
 * picks a curve and a duration, records the target's pose, fires OnShakeStart, moves the target
 * relative to that pose and finally restores it. The target is fetched anew for every write, since
 * it may vanish between frames.
 */
#include "episodes/effects/ShakeManager.h"

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "engine/Waits.h"
#include "episodes/effects/EffectSupport.h"

void ShakeManager::RegisterType() {
    engine::TypeRegistry::Component<ShakeManager>("ShakeManager")
        .Field("TransformToShake", &ShakeManager::TransformToShake)
        .Field("InitialShakeDelay", &ShakeManager::InitialShakeDelay)
        .Field("MinMaxDelayBetweenShakes", &ShakeManager::MinMaxDelayBetweenShakes)
        .Field("MinMaxShakeDuration", &ShakeManager::MinMaxShakeDuration)
        .Field("ShakeAmplitude", &ShakeManager::ShakeAmplitude)
        .Field("AngleAmplitude", &ShakeManager::AngleAmplitude)
        .Field("ShakeCurveList", &ShakeManager::ShakeCurveList)
        .Field("StartShakingInStart", &ShakeManager::StartShakingInStart)
        .Field("OnShakeStart", &ShakeManager::OnShakeStart)
        .Operation("StartShaking", &ShakeManager::StartShaking);
}

void ShakeManager::Start() {
    if (StartShakingInStart) {
        StartShaking();
    }
}

void ShakeManager::StartShaking() {
    StartRoutine(Shake());
}

engine::Routine ShakeManager::Shake() {
    // The delay comes before the list check, so curves added during the delay still count.
    co_await engine::WaitForSeconds{InitialShakeDelay};
    if (ShakeCurveList.empty()) {
        episodes::effects::ReportUnusableList("ShakeManager", "ShakeCurveList is empty", GetGameObject());
        co_return;
    }
    for (;;) {
        // The loop keeps this reference until the shake ends, so ShakeCurveList must not be
        // resized meanwhile.
        const engine::AnimationCurve& curve = ShakeCurveList[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(ShakeCurveList.size())))];
        const float d = engine::Random::Range(MinMaxShakeDuration.x, MinMaxShakeDuration.y);
        engine::GameObject* target = TransformToShake.Get();
        // The pose is recorded anew for each shake, so a move made during a pause is kept, while
        // one made during a shake is overwritten.
        const engine::Vector3 p = target != nullptr ? target->Position() : engine::Vector3{};
        const engine::Vector3 angles = target != nullptr ? target->EulerAngles() : engine::Vector3{};
        // Listeners are called before the first displaced frame, and even when the duration is 0
        // and no frame is displaced.
        OnShakeStart.Invoke();
        for (float t = 0.0f; t < d;) {
            const float c = curve.Evaluate(t / d);
            if (engine::GameObject* shaken = TransformToShake.Get()) {
                // Offsets start from the recorded pose and do not build up: at the default
                // amplitudes a curve value of 0.5 lifts the target by 0.05 and adds 0.05 to its z
                // angle.
                shaken->SetPosition(p + engine::Vector3{0.0f, 1.0f, 0.0f} * (ShakeAmplitude * c));
                shaken->SetEulerAngles(angles + engine::Vector3{0.0f, 0.0f, AngleAmplitude * c});
            }
            t += static_cast<float>(engine::Time::DeltaTime());
            co_await engine::NextFrame{};
        }
        if (engine::GameObject* shaken = TransformToShake.Get()) {
            shaken->SetPosition(p);
            shaken->SetEulerAngles(angles);
        }
        co_await engine::WaitForSeconds{
            engine::Random::Range(MinMaxDelayBetweenShakes.x, MinMaxDelayBetweenShakes.y)};
    }
}
