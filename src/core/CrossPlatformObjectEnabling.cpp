/*
 * Turns the target platform into one of three archetypes and sets the listed objects active or
 * inactive to match. Awake subscribes to the application manager and applies the current platform
 * at once; later changes arrive through TargetPlatformChangeListener and take the same path. Each
 * pass ends by asking the navigation menu to rebake, as the set of active objects may have
 * changed.
 */
#include "core/CrossPlatformObjectEnabling.h"

#include <algorithm>

#include "core/ApplicationManager.h"
#include "core/SafeEventListener.h"
#include "core/TargetPlatformExtensions.h"
#include "core/TargetPlatformNames.h"
#include "engine/Log.h"
#include "input/NavigableMenuInputManager.h"

namespace {

using PlatformListener = Brindlemark::SafeEventListener<TargetPlatform, TargetPlatform>;

}  // namespace

CrossPlatformObjectEnabling::PlatformArchetype CrossPlatformObjectEnabling::GetPlatformArchetype(
    TargetPlatform tp) {
    if (TargetPlatformExtensions::IsStandalonePlatform(tp)) {
        return PlatformArchetype::Standalone;
    }
    if (TargetPlatformExtensions::IsConsolePlatform(tp)) {
        return PlatformArchetype::Console;
    }
    if (TargetPlatformExtensions::IsMobilePlatform(tp)) {
        return PlatformArchetype::Mobile;
    }
    engine::Log::Error("Unknown platform archetype: " + TargetPlatformNames::Of(tp) +
                       " returning Standalone");
    return PlatformArchetype::Standalone;
}

void CrossPlatformObjectEnabling::Awake() {
    ApplicationManager& application = ApplicationManager::Instance();
    application.OnTargetPlatformChanged.AddListener(
        PlatformListener::Bind<&CrossPlatformObjectEnabling::TargetPlatformChangeListener>(this));
    // The event only reports later assignments, so the present platform has to be applied by hand.
    SetupUIInteractability(GetPlatformArchetype(application.CurrentTargetPlatform()));
    if (!_myMenuInputManager) {
        _myMenuInputManager = GetGameObject()->GetComponentInChildren<NavigableMenuInputManager>(true);
    }
}

void CrossPlatformObjectEnabling::OnDestroy() {
    // Instance would create a manager if none were left, so during teardown its existence is
    // checked first. Binding the same method and object again names the listener added in Awake.
    if (ApplicationManager::HasRawInstance()) {
        ApplicationManager::Instance().OnTargetPlatformChanged.RemoveListener(
            PlatformListener::Bind<&CrossPlatformObjectEnabling::TargetPlatformChangeListener>(this));
    }
}

void CrossPlatformObjectEnabling::SetupUIInteractability(PlatformArchetype archetype) {
    const auto entry =
        std::find_if(ActiveObjectsPerArchetype.begin(), ActiveObjectsPerArchetype.end(),
                     [archetype](const ObjectsOnPlatformData& d) { return d.Archetype == archetype; });
    if (entry != ActiveObjectsPerArchetype.end()) {
        for (const engine::Ref<engine::GameObject>& relevant : AllRelevantObjects) {
            engine::GameObject* object = relevant.Get();
            // Dead references are skipped before the search below, where a null object would match
            // any dead entry of ObjectsActive.
            if (object == nullptr) {
                continue;
            }
            // With A, B and C relevant and only B listed for the archetype, B is switched on and A
            // and C off. An object listed there but absent from AllRelevantObjects is never
            // touched.
            const bool active =
                std::any_of(entry->ObjectsActive.begin(), entry->ObjectsActive.end(),
                            [object](const engine::Ref<engine::GameObject>& o) { return o.Get() == object; });
            if (object->ActiveSelf() != active) {
                object->SetActive(active);
            }
        }
    }
    NavigableMenuInputManager* menu = _myMenuInputManager.Get();
    // Reached even when no entry matched; a menu that is inactive in the hierarchy is not asked to
    // rebake.
    if (menu != nullptr && menu->GetGameObject()->ActiveInHierarchy()) {
        menu->StartRebakeAfterFrame();
    }
}

// May be called with an unchanged platform; objects already in the right state are then left
// alone.
void CrossPlatformObjectEnabling::TargetPlatformChangeListener(TargetPlatform, TargetPlatform newPlatform) {
    SetupUIInteractability(GetPlatformArchetype(newPlatform));
}
