/*
 * Fills and steps through the resolution row of the older options menus. Awake builds the list of
 * labels and finds the entry that matches the screen, OnEnable returns the shown index to that
 * entry, and CycleResolution moves only the shown index. The two indexes are kept apart, so
 * stepping through the row never alters the selected one.
 */
#include "display/ResolutionManager.h"

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "input/RuntimeNavRebakeUtilities.h"

namespace display {

template <Copy C>
void OlderResolutionManager<C>::Awake() {
    const std::vector<engine::Resolution>& resolutions = engine::Screen::Resolutions();
    for (std::size_t i = 0; i < resolutions.size(); ++i) {
        // The loop does not stop at a match, so the last of several equal sizes wins: with
        // 1920x1080 at positions 3 and 4, the index becomes 4. With no match it stays 0.
        if (resolutions[i].height == engine::Screen::Height() &&
            resolutions[i].width == engine::Screen::Width()) {
            _selectedResolutionIndex = static_cast<int>(i);
        }
        // One label is added per reported resolution, repeats too, so that positions in both lists
        // agree.
        _supportedResolutions.push_back(std::to_string(resolutions[i].width) + "x" +
                                        std::to_string(resolutions[i].height));
    }
    UpdateDisplayUI();
    if constexpr (C != Copy::Episode01) {
        RuntimeNavRebakeUtilities::RecheckNavigationBelow(*GetGameObject());
    }
}

template <Copy C>
void OlderResolutionManager<C>::OnEnable() {
    // Steps made before the row was last disabled are dropped here.
    _cylceResolutionIndex = _selectedResolutionIndex;
    UpdateDisplayUI();
}

template <Copy C>
void OlderResolutionManager<C>::UpdateDisplayUI() {
    // Index 0 is no valid position in an empty list, so this test must come before the label is
    // set.
    if (_supportedResolutions.empty()) {
        return;
    }
    if (engine::Text* label = ResolutionClyceText.Get()) {
        label->text = _supportedResolutions[static_cast<std::size_t>(_selectedResolutionIndex)];
    }
    if (engine::Toggle* toggle = WindowedModeToggle.Get()) {
        toggle->SetIsOn(!engine::Screen::FullScreen());
    }
}

template <Copy C>
void OlderResolutionManager<C>::CycleResolution() {
    // The step wraps at the number of resolutions the screen reports now, which may differ from the list
    // made with the row; an index past the list shows nothing new.
    const int reported = static_cast<int>(engine::Screen::Resolutions().size());
    // With three resolutions, index 1 goes to 2, and index 2 goes back to 0 because 2 + 1 reaches
    // the count.
    _cylceResolutionIndex = _cylceResolutionIndex + 1 >= reported ? 0 : _cylceResolutionIndex + 1;
    if (_cylceResolutionIndex >= static_cast<int>(_supportedResolutions.size())) {
        return;
    }
    if (engine::Text* label = ResolutionClyceText.Get()) {
        label->text = _supportedResolutions[static_cast<std::size_t>(_cylceResolutionIndex)];
    }
}

template <Copy C>
void OlderResolutionManager<C>::ToggleWindowedMode() {
    // Flips only this component's flag; the toggle's own state is set in UpdateDisplayUI from the
    // screen.
    _isWindowedModeSelected = !_isWindowedModeSelected;
}

template <Copy C>
void OlderResolutionManager<C>::ApplyResolutionChanges() {
    if (engine::Button* back = BackButton.Get()) {
        back->onClick.Invoke();
    }
}

template class OlderResolutionManager<Copy::Episode01>;
template class OlderResolutionManager<Copy::Episode02>;
template class OlderResolutionManager<Copy::Framework03>;

}  // namespace display
