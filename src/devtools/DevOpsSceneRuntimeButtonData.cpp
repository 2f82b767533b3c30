/*
 * Wires up one list button: Setup shows and stores the scene name, keeps the callback and
 * registers the click, and OnClick passes the stored name on. Each Setup call adds another click
 * listener, so a button should get just one.
 */
#include "devtools/DevOpsSceneRuntimeButtonData.h"

void DevOpsSceneRuntimeButtonData::Setup(const std::string& sceneName,
                                         std::function<void(const std::string&)> callback) {
    if (engine::Text* text = Text.Get()) {
        text->SetText(sceneName);
    }
    SceneName = sceneName;
    _callback = std::move(callback);
    if (engine::Button* button = Button.Get()) {
        button->onClick.AddListener([this] { OnClick(); });
    }
}

void DevOpsSceneRuntimeButtonData::OnClick() {
    if (_callback) {
        _callback(SceneName);
    }
}
