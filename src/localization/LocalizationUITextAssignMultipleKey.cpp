/*
 * Joins the pieces in list order into one string and sets it once, both at external setup and at
 * later redraws.
 */
#include "localization/LocalizationUITextAssignMultipleKey.h"

#include "localization/LocalizationRuntimeManager.h"

void LocalizationUITextAssignMultipleKey::ExternalSetup() {
    UpdateContent();
    if (ShouldSubscribeAndSetupOnFirstExternalSetup) {
        Subscribe();
    }
}

void LocalizationUITextAssignMultipleKey::UpdateContent() {
    LocalizationRuntimeManager& runtime = LocalizationRuntimeManager::Instance();
    std::string text;
    for (const LocalizationPiece& piece : Pieces) {
        // A raw piece is appended without a lookup, and its Params are ignored.
        if (!piece.IsKey) {
            text += piece.KeyOrRawValue;
        } else if (piece.Params.empty()) {
            // Without parameters the plain lookup is used, so placeholders in the text stay as
            // written.
            text += runtime.GetCurrentLanguageValueForKey(piece.KeyOrRawValue, this);
        } else {
            text += runtime.GetCurrentLanguageValueForKey(piece.KeyOrRawValue, this, piece.Params);
        }
    }
    SetShownText(std::move(text));
}
