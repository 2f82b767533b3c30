/*
 * Loads the setting asset on demand and keeps it in class state shared by later callers. Get
 * registers the asset types before it loads, and does so only while no instance is held.
 */
#include "devtools/DeveloperOptionPasswordSetting.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TypeBuilder.h"

DeveloperOptionPasswordSetting* DeveloperOptionPasswordSetting::Get() {
    if (_instance == nullptr) {
        RegisterTypes();
        _instance = engine::Resources::Load<DeveloperOptionPasswordSetting>(ResourcePath);
        if (_instance == nullptr) {
            engine::Log::Error("DeveloperOptionPasswordSetting could not be loaded");
        }
    }
    // The pointer is borrowed; _instance keeps the ownership.
    return _instance.get();
}

void DeveloperOptionPasswordSetting::RegisterTypes() {
    static bool registered = false;
    // After a failed load the next Get comes through here again, and the flag keeps the
    // registration to a single run.
    if (registered) {
        return;
    }
    registered = true;
    using engine::TypeRegistry;
    // The password type is registered ahead of the setting, whose Password field points to it.
    TypeRegistry::Asset<DeveloperOptionsPassword>("DeveloperOptionsPassword")
        .Field("PasswordKeyCodeList", &DeveloperOptionsPassword::PasswordKeyCodeList)
        .Field("StringPasswordToKeycodeList", &DeveloperOptionsPassword::StringPasswordToKeycodeList);
    TypeRegistry::Asset<DeveloperOptionPasswordSetting>("DeveloperOptionPasswordSetting")
        .Field("OverrideIsUnlocked", &DeveloperOptionPasswordSetting::OverrideIsUnlocked)
        .Field("ToggleKey", &DeveloperOptionPasswordSetting::ToggleKey)
        .Field("Password", &DeveloperOptionPasswordSetting::Password);
}
