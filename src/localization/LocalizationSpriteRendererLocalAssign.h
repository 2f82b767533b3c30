#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"
#include "localization/LocalizationAssignBase.h"

// Gives a sprite renderer the sprite of the current language index from its own list.
class LocalizationSpriteRendererLocalAssign : public LocalizationAssignBase {
public:
    engine::Ref<engine::SpriteRenderer> SpriteRenderer;
    // One sprite per language index; indices past the list take its last sprite.
    std::vector<std::string> Sprites;

protected:
    void OnEnable() override { FollowLanguage(); }
    void UpdateContent() override;
};
