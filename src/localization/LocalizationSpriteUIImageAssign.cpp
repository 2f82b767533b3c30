/*
 * Resolves a key to a sprite name through the runtime manager and puts it on the image, at setup
 * and at later redraws.
 */
#include "localization/LocalizationSpriteUIImageAssign.h"

#include "localization/LocalizationRuntimeManager.h"

void LocalizationSpriteUIImageAssign::SetupKeyAndLocalize(std::string newKey) {
    ContentKey = std::move(newKey);
    LastLanguageIndexAssigned = CurrentLanguageIndex();
    UpdateContent();
}

void LocalizationSpriteUIImageAssign::UpdateContent() {
    // Without an image the lookup is skipped, but the key stays for the next update.
    if (engine::Image* image = Image.Get()) {
        image->sprite = LocalizationRuntimeManager::Instance().GetCurrentLanguageSpriteForKey(ContentKey);
    }
}
