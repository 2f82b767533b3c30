#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "localization/ep01/LanguageData.h"

namespace VTL_Episode01 {

// Keeps active only the object of the locale's current language (objects by language index).
class LocalizationObjectEnable : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> Objects;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Apply();
    void OnLanguageChanged(LanguageData language);
};

}  // namespace VTL_Episode01
