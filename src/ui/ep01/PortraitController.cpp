/*
 * Picks the image's sprite on each enabling by comparing the active scene's name with SceneName.
 */
#include "ui/ep01/PortraitController.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace VTL_Episode01 {

void PortraitController::Awake() {
    engine::Image* image = GetComponent<engine::Image>();
    _portraitImage = image;
    // Taken in Awake, before OnEnable can replace the sprite, or the original would be lost.
    _originalPortrait = image != nullptr ? image->sprite : std::string();
}

void PortraitController::OnEnable() {
    engine::Image* image = _portraitImage.Get();
    if (image == nullptr) {
        return;
    }
    const engine::Scene* active = engine::SceneManager::GetActiveScene();
    image->sprite = active != nullptr && active->Name() == SceneName ? Portrait : _originalPortrait;
}

}  // namespace VTL_Episode01
