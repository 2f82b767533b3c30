/*
 * Applies every platform entry on enable, so an entry for another platform is switched the
 * opposite way rather than left alone.
 */
#include "core/PerPlatformObjectEnabling.h"

namespace {

void SetAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const engine::Ref<engine::GameObject>& object : objects) {
        if (engine::GameObject* o = object.Get()) {
            o->SetActive(active);
        }
    }
}

}  // namespace

void PerPlatformObjectEnabling::PerPlatformObjectData::SetActive(bool value) const {
    SetAll(Objects, value);
    SetAll(ObjectsToDisable, !value);
}

void PerPlatformObjectEnabling::OnEnable() {
    const engine::RuntimePlatform platform = engine::Application::Platform();
    // Entries run in list order, so for an object named in two entries the later one decides.
    for (const PerPlatformObjectData& entry : PerPlatformDataList) {
        entry.SetActive(entry.Platform == platform);
    }
}
