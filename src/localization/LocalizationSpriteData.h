#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/DataAsset.h"

// One localized sprite: its key and the sprite of each language (sprites by name).
class LocalizationSpriteData : public engine::DataAsset {
public:
    struct LanguageSpriteData {
        std::string LanguageID;
        std::string Sprite;
    };

    std::string Key;
    std::vector<LanguageSpriteData> LanguageSpriteDataList;

    // The sprite of the first entry of that language; without one, the first entry's sprite with an error
    // naming this asset.
    std::string GetSprite(std::string_view languageID) const;
    static void RegisterType();
};
