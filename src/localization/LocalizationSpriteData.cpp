/*
 * Finds a language's sprite name by searching the asset's entries in order, and registers the
 * entry struct and the asset under the names that content uses.
 */
#include "localization/LocalizationSpriteData.h"

#include "engine/Log.h"
#include "engine/TypeBuilder.h"

std::string LocalizationSpriteData::GetSprite(std::string_view languageID) const {
    for (const LanguageSpriteData& entry : LanguageSpriteDataList) {
        // The comparison is exact, so an entry "EN" does not serve a request for "en".
        if (entry.LanguageID == languageID) {
            return entry.Sprite;
        }
    }
    engine::Log::Error(
        "No sprite found for language \"" + std::string(languageID) + "\" in asset " + std::string(Name()),
        this);
    // An asset without entries gives an empty name, because front() on an empty vector is
    // undefined.
    return LanguageSpriteDataList.empty() ? std::string() : LanguageSpriteDataList.front().Sprite;
}

void LocalizationSpriteData::RegisterType() {
    using engine::TypeRegistry;
    TypeRegistry::Struct<LanguageSpriteData>("LocalizationSpriteData.LanguageSpriteData")
        .Field("LanguageID", &LanguageSpriteData::LanguageID)
        .Field("Sprite", &LanguageSpriteData::Sprite);
    TypeRegistry::Asset<LocalizationSpriteData>("LocalizationSpriteData")
        .Field("Key", &LocalizationSpriteData::Key)
        .Field("LanguageSpriteDataList", &LocalizationSpriteData::LanguageSpriteDataList);
}
