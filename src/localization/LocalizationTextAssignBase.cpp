/*
 * Enabling prepares the subclass's data before following the language; without a text component,
 * shown text is dropped.
 */
#include "localization/LocalizationTextAssignBase.h"

void LocalizationTextAssignBase::SetShownText(std::string text) {
    if (engine::Text* shown = Text.Get()) {
        shown->SetText(std::move(text));
    }
}

void LocalizationTextAssignBase::OnEnable() {
    PrepareOnEnable();
    if (ShouldSubscribeAndSetupInEnable) {
        FollowLanguage();
    }
}
