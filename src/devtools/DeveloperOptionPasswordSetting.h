#pragma once

#include <memory>
#include <string_view>

#include "devtools/DeveloperOptionsPassword.h"
#include "engine/ClassState.h"
#include "engine/DataAsset.h"
#include "engine/KeyCode.h"

// How the developer save loader is opened: its key sequence, whether it starts open, and the key that
// then shows and hides it.
class DeveloperOptionPasswordSetting : public engine::DataAsset {
public:
    static constexpr std::string_view ResourcePath = "DeveloperOptionPasswordSetting";

    bool OverrideIsUnlocked = false;
    engine::KeyCode ToggleKey = engine::KeyCode::F6;
    std::shared_ptr<DeveloperOptionsPassword> Password;

    // The asset, loaded on first use; when it cannot be loaded, nothing (with an error), and the next use
    // tries again.
    static DeveloperOptionPasswordSetting* Get();
    static void RegisterTypes();

private:
    static inline engine::ClassState<std::shared_ptr<DeveloperOptionPasswordSetting>> _instance;
};
