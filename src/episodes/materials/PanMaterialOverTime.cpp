/*
 * Scrolls a material's main texture and can run a routine that fades its tint alpha along a curve.
 * OnEnable chooses ReferenceMaterial, which both Update and Fade then write to. Fade alternates a
 * run of random length with a random pause until it is stopped or the material is gone.
 */
#include "episodes/materials/PanMaterialOverTime.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "engine/Waits.h"

namespace episodes {

namespace {

constexpr std::string_view kTintColor = "_TintColor";

}  // namespace

template <int Episode>
void PanMaterialOverTime<Episode>::RegisterType(const std::string& name) {
    engine::TypeRegistry::Component<PanMaterialOverTime>(name)
        .Field("OriginalMaterial", &PanMaterialOverTime::OriginalMaterial)
        .Field("DuplicateMaterial", &PanMaterialOverTime::DuplicateMaterial)
        .Field("ReferenceMaterial", &PanMaterialOverTime::ReferenceMaterial)
        .Field("PanSpeed", &PanMaterialOverTime::PanSpeed)
        .Field("UseFade", &PanMaterialOverTime::UseFade)
        .Field("AlphaFadeCurve", &PanMaterialOverTime::AlphaFadeCurve)
        .Field("MinMaxRandomTime", &PanMaterialOverTime::MinMaxRandomTime)
        .Field("MinMaxRandomWaitTime", &PanMaterialOverTime::MinMaxRandomWaitTime)
        .Field("InitialTimeOffset", &PanMaterialOverTime::InitialTimeOffset)
        .Field("MinMaxAlpha", &PanMaterialOverTime::MinMaxAlpha)
        .Routine("Fade", &PanMaterialOverTime::Fade);
}

template <int Episode>
void PanMaterialOverTime<Episode>::OnEnable() {
    if (DuplicateMaterial) {
        // A fresh copy on each enable leaves the original untouched and restarts the scroll from
        // the original's offset.
        ReferenceMaterial = OriginalMaterial ? engine::Material::CopyOf(*OriginalMaterial) : nullptr;
        if (auto* renderer = GetGameObject()->GetComponent<engine::Renderer>()) {
            renderer->SetSharedMaterial(ReferenceMaterial);
        }
    } else {
        // Here the original itself is written to, so the scroll and fade reach everything that
        // shares it.
        ReferenceMaterial = OriginalMaterial;
    }
    if (UseFade) {
        // The string must match the routine name given in RegisterType; OnDisable stops it by the
        // same name.
        StartRoutine("Fade");
    }
}

template <int Episode>
void PanMaterialOverTime<Episode>::OnDisable() {
    StopRoutine("Fade");
}

template <int Episode>
void PanMaterialOverTime<Episode>::Update() {
    if (engine::Time::TimeScale() > 0.0 && ReferenceMaterial) {
        const float dt = static_cast<float>(engine::Time::DeltaTime());
        ReferenceMaterial->SetMainTextureOffset(ReferenceMaterial->MainTextureOffset() + PanSpeed * dt);
    }
}

template <int Episode>
void PanMaterialOverTime<Episode>::SetTintAlpha(float red, float green, float blue, float curveTime) {
    const float factor = std::clamp(AlphaFadeCurve.Evaluate(curveTime), 0.0f, 1.0f);
    // With the default range, a curve value of 0.5 gives 0.1 + 0.15 * 0.5 = 0.175. The clamp keeps
    // a curve that overshoots inside MinMaxAlpha.
    const float alpha = MinMaxAlpha.x + (MinMaxAlpha.y - MinMaxAlpha.x) * factor;
    ReferenceMaterial->SetColor(kTintColor, {red, green, blue, alpha});
}

template <int Episode>
engine::Routine PanMaterialOverTime<Episode>::Fade() {
    co_await engine::WaitForSeconds{InitialTimeOffset};
    while (ReferenceMaterial) {
        const float duration = engine::Random::Range(MinMaxRandomTime.x, MinMaxRandomTime.y);
        float t = 0.0f;
        // Red, green and blue are read once per run, so a colour change made during a fade is
        // overwritten until the next one.
        const engine::Color tint = ReferenceMaterial->GetColor(kTintColor);
        while (t < duration) {
            SetTintAlpha(tint.r, tint.g, tint.b, t / duration);
            t += static_cast<float>(engine::Time::DeltaTime());
            co_await engine::NextFrame{};
            // The public material may be cleared while the routine is suspended, and SetTintAlpha
            // dereferences it without a check.
            if (!ReferenceMaterial) {
                co_return;
            }
        }
        // The loop ends without sampling the curve at 1, so this sets the final value exactly. A
        // duration of zero skips the loop and its division and lands here directly.
        SetTintAlpha(tint.r, tint.g, tint.b, 1.0f);
        co_await engine::WaitForSeconds{
            engine::Random::Range(MinMaxRandomWaitTime.x, MinMaxRandomWaitTime.y)};
    }
}

template class PanMaterialOverTime<0>;
template class PanMaterialOverTime<2>;

}  // namespace episodes
