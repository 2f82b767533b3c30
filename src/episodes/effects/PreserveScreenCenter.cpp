/*
 * Places an effect's centre either at ReferenceTransform as seen by ReferenceCamera or, without
 * UseTransform, from the centre and screen size stored by CacheCenter. The two switching
 * operations choose a new ReferenceTransform from TransformReferences and then call UpdateCenter,
 * which does the placing. Missing references and empty lists are logged and leave the effect where
 * it is.
 */
#include "episodes/effects/PreserveScreenCenter.h"

#include <algorithm>
#include <cstddef>

#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/Screen.h"

void PreserveScreenCenter::OnEnable() {
    // The main camera only stands in when none was set, and once found it is kept for later
    // enables.
    if (ReferenceCamera.Get() == nullptr) {
        ReferenceCamera = engine::Camera::Main();
    }
    if (CacheOnEnable && !UseTransform) {
        CacheCenter();
    }
    if (UseTransform) {
        UpdateCenter();
    }
}

void PreserveScreenCenter::CacheCenter() {
    PostProcessingCenterableEffectAbstract* effect = CenterableEffect.Get();
    if (effect == nullptr) {
        engine::Log::Error("PreserveScreenCenter: no effect to take the centre of", GetGameObject());
        return;
    }
    CachedCenter = effect->GetCenter();
    // The size is stored together with the centre because UpdateCenter scales one by the other.
    ScreenSize = {static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
}

void PreserveScreenCenter::UpdateCenter() {
    PostProcessingCenterableEffectAbstract* effect = CenterableEffect.Get();
    if (effect == nullptr) {
        engine::Log::Error("PreserveScreenCenter: no effect to centre", GetGameObject());
        return;
    }
    if (!UseTransform) {
        effect->SetCenter({static_cast<float>(engine::Screen::Width()) * CachedCenter.x / ScreenSize.x,
                           static_cast<float>(engine::Screen::Height()) * CachedCenter.y / ScreenSize.y});
        return;
    }
    const engine::GameObject* target = ReferenceTransform.Get();
    const engine::Camera* camera = ReferenceCamera.Get();
    if (target == nullptr || camera == nullptr) {
        engine::Log::Error("PreserveScreenCenter: no target or no camera to centre the effect by",
                           GetGameObject());
        return;
    }
    // The camera sees the whole screen: its viewport point is the screen point over the screen's size.
    const engine::Vector2 screen = camera->WorldToScreenPoint(target->Position());
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    // A target at x = 480 on a screen 1920 wide gives 0.25. A screen dimension of zero would
    // divide by zero, so that axis falls back to the middle.
    effect->SetCenter({width > 0.0f ? screen.x / width : 0.5f, height > 0.0f ? screen.y / height : 0.5f});
}

void PreserveScreenCenter::SwitchToNextTarget() {
    if (TransformReferences.empty()) {
        engine::Log::Error("PreserveScreenCenter: no targets to switch between", GetGameObject());
        return;
    }
    const auto current =
        std::find(TransformReferences.begin(), TransformReferences.end(), ReferenceTransform);
    // A current target that is not in the list counts as -1, so the switch goes to entry 0. With 3
    // targets, index 2 leads to 3 % 3 = 0. The search stops at the first match, so the cycle
    // relies on the entries being distinct.
    const std::ptrdiff_t i =
        current != TransformReferences.end() ? current - TransformReferences.begin() : -1;
    ReferenceTransform = TransformReferences[static_cast<std::size_t>(i + 1) % TransformReferences.size()];
    // The new target moves the effect only while UseTransform is set; otherwise the stored centre
    // is applied again.
    UpdateCenter();
}

void PreserveScreenCenter::GoToTargetAtIndex(int index) {
    if (TransformReferences.empty()) {
        engine::Log::Error("PreserveScreenCenter: no targets to go to", GetGameObject());
        return;
    }
    const int count = static_cast<int>(TransformReferences.size());
    // A negative index counts on from the end rather than reading before the list.
    const int j = ((index % count) + count) % count;
    // With 3 targets, index 4 becomes 1 and index -1 becomes 2. The changed index is logged, yet
    // the move still goes ahead.
    if (j != index) {
        engine::Log::Error("Invalid index, using the valid, modded one " + engine::FormatInt(j),
                           GetGameObject());
    }
    ReferenceTransform = TransformReferences[static_cast<std::size_t>(j)];
    UpdateCenter();
}
