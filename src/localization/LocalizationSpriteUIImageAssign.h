#pragma once

#include <string>

#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "localization/LocalizationAssignBase.h"

// Puts the current language's sprite of a key on a user-interface image and follows the language.
class LocalizationSpriteUIImageAssign : public LocalizationAssignBase {
public:
    std::string ContentKey;
    engine::Ref<engine::Image> Image;

    // Takes a new key and draws it; never subscribes.
    void SetupKeyAndLocalize(std::string newKey);

protected:
    void OnEnable() override { FollowLanguage(); }
    void UpdateContent() override;
};
