#pragma once

#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "localization/LocalizationAssignBase.h"

// Base of the three text assigners: the text they fill and when they start following the language.
class LocalizationTextAssignBase : public LocalizationAssignBase {
public:
    engine::Ref<engine::Text> Text;
    // Draw and subscribe when enabled.
    bool ShouldSubscribeAndSetupInEnable = true;
    // Subscribe at the first external setup instead.
    bool ShouldSubscribeAndSetupOnFirstExternalSetup = false;

    void ClearText() { SetShownText({}); }

protected:
    // Runs first when the component becomes enabled.
    virtual void PrepareOnEnable() {}
    void SetShownText(std::string text);

    void OnEnable() override;
};
