#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "localization/ep01/LanguageData.h"

namespace VTL_Episode01 {

// Shows the locale's text of a key on a user-interface text and redraws it on every language change, and
// when it is shown again after one.
class LocalizationUITextAssign : public engine::Component {
public:
    engine::Ref<engine::Text> UIText;
    std::string Name = "menus.";

    // The key's text in the locale's current language.
    std::string Value() const;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Redraw();
    void OnLanguageChanged(LanguageData language);

    bool _started = false;
};

}  // namespace VTL_Episode01
