/*
 * Registers the click at start but reads the save text, episode number and callback only when
 * clicked, so the loader can fill them in after the button exists.
 */
#include "devtools/DeveloperOptionGameSaveButton.h"

void DeveloperOptionGameSaveButton::Start() {
    if (engine::Button* button = UIButton.Get()) {
        button->onClick.AddListener([this] { OnButtonClicked(); });
    }
}

void DeveloperOptionGameSaveButton::OnButtonClicked() {
    if (OnClickCallback) {
        OnClickCallback(SaveContent, EpisodeNumber);
    }
}
