/*
 * Unlocks the display controls each time the component is enabled while the last scene in the
 * scene manager's list is the one named in MainMenuSceneName.
 */
#include "display/ep01/SpecialButtonsManager.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace VTL_Episode01 {

void SpecialButtonsManager::OnEnable() {
    const std::size_t count = engine::SceneManager::SceneCount();
    // With no scenes, count - 1 would wrap round, as the type is unsigned; the test for 0 gives
    // null instead.
    const engine::Scene* last = count > 0 ? engine::SceneManager::GetSceneAt(count - 1) : nullptr;
    if (last == nullptr || last->Name() != MainMenuSceneName) {
        return;
    }
    constexpr engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    // Each reference is checked on its own, so a missing control does not hold back the others.
    if (engine::Button* button = ResolutionButton.Get()) {
        button->interactable = true;
    }
    if (engine::Toggle* toggle = WindowModeToggle.Get()) {
        toggle->interactable = true;
    }
    for (engine::Text* text : {ResolutionText.Get(), WindowModeText.Get()}) {
        if (text != nullptr) {
            text->color = white;
        }
    }
    if (engine::Image* image = WindowModeImage.Get()) {
        image->color = white;
    }
    if (engine::Button* apply = ApplyButton.Get()) {
        apply->GetGameObject()->SetActive(true);
    }
}

}  // namespace VTL_Episode01
