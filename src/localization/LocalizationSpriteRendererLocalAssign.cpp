/*
 * Sets the renderer's sprite by language index and does nothing without a renderer or sprites.
 */
#include "localization/LocalizationSpriteRendererLocalAssign.h"

#include <algorithm>

void LocalizationSpriteRendererLocalAssign::UpdateContent() {
    engine::SpriteRenderer* renderer = SpriteRenderer.Get();
    if (renderer == nullptr || Sprites.empty()) {
        return;
    }
    // With three sprites, index -1 gives the first and 5 the third; the empty check above keeps
    // last from becoming -1.
    const int last = static_cast<int>(Sprites.size()) - 1;
    renderer->sprite = Sprites[static_cast<std::size_t>(std::clamp(CurrentLanguageIndex(), 0, last))];
}
