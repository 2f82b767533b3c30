/*
 * Keeps a list of screen sizes as text, the index of the one shown, and the visibility of the
 * controls that present them. Awake subscribes to platform changes and runs the first setup; later
 * changes reach the same SetupUIInteractability through the listener. On a standalone platform
 * that method rebuilds the list and the index together, which keeps the index valid for the label.
 * Cycling and toggling change only this component's own state and label.
 */
#include "display/ep04/ResolutionManager.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

#include "core/ApplicationManager.h"
#include "core/SafeEventListener.h"
#include "core/TargetPlatformExtensions.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "input/NavigableMenuInputManager.h"
#include "input/RuntimeNavRebakeUtilities.h"

namespace VTL_Episode04 {

namespace {

using PlatformListener = Brindlemark::SafeEventListener<TargetPlatform, TargetPlatform>;

// The whole text must be one decimal integer that fits an int: "1080" gives 1080, while an empty
// text, "1080p" or a number too large gives nothing.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Width and height of an entry "W<delimiter>H"; nothing for an entry of another shape.
std::optional<std::pair<int, int>> ParseEntry(std::string_view entry, char delimiter) {
    // "1920x1080" splits at position 4 into "1920" and "1080". A second delimiter would end up in
    // the height part and make its parse fail.
    const std::size_t at = entry.find(delimiter);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<int> width = ParseInt(entry.substr(0, at));
    const std::optional<int> height = ParseInt(entry.substr(at + 1));
    if (!width || !height) {
        return std::nullopt;
    }
    return std::pair{*width, *height};
}

void ShowObject(engine::Component* component, bool shown) {
    if (component != nullptr) {
        component->GetGameObject()->SetActive(shown);
    }
}

}  // namespace

void ResolutionManager::Awake() {
    ApplicationManager& application = ApplicationManager::Instance();
    application.OnTargetPlatformChanged.AddListener(
        PlatformListener::Bind<&ResolutionManager::TargetPlatformChangeListener>(this));
    SetupUIInteractability(
        TargetPlatformExtensions::IsStandalonePlatform(application.CurrentTargetPlatform()));
    // Fetched after the first setup, which therefore finds no menu and starts no rebake; later
    // platform changes do.
    _myMenuInputManager = GetComponent<NavigableMenuInputManager>();
}

void ResolutionManager::OnEnable() {
    // Shows the stored index again without searching for the current size, so a choice made by
    // cycling survives disabling and enabling.
    UpdateDisplayUI();
}

void ResolutionManager::OnDestroy() {
    // Instance is asked for only while an application manager exists, so that teardown does not
    // depend on one. The listener is bound to the same method and object as in Awake.
    if (ApplicationManager::HasRawInstance()) {
        ApplicationManager::Instance().OnTargetPlatformChanged.RemoveListener(
            PlatformListener::Bind<&ResolutionManager::TargetPlatformChangeListener>(this));
    }
}

void ResolutionManager::TargetPlatformChangeListener(TargetPlatform, TargetPlatform newPlatform) {
    SetupUIInteractability(TargetPlatformExtensions::IsStandalonePlatform(newPlatform));
}

void ResolutionManager::SetupUIInteractability(bool standalone) {
    if (standalone) {
        _supportedResolutions = GetResolutionList();
        // Must follow the new list: an index from an older, longer list could point past the end
        // of this one.
        _cylceResolutionIndex = GetIndexForCurrentlyActiveResolution(_supportedResolutions);
        ShowObject(ResolutionCycleButton.Get(), true);
        ShowObject(WindowedModeToggle.Get(), true);
        UpdateDisplayUI();
    } else {
        ShowObject(ResolutionCycleButton.Get(), false);
        ShowObject(WindowedModeToggle.Get(), false);
    }
    NavigableMenuInputManager* menu = _myMenuInputManager.Get();
    // Showing or hiding the controls changes what the menu can navigate to, so an active menu is
    // asked to rebake after the frame.
    if (menu != nullptr && menu->GetGameObject()->ActiveInHierarchy()) {
        menu->StartRebakeAfterFrame();
    }
}

std::vector<std::string> ResolutionManager::GetResolutionList() const {
    std::vector<std::string> list;
    for (const engine::Resolution& resolution : engine::Screen::Resolutions()) {
        std::string entry = std::to_string(resolution.width) + _delimiter + std::to_string(resolution.height);
        // A size the screen reports more than once gives the same text, and only its first
        // occurrence is kept.
        if (std::find(list.begin(), list.end(), entry) == list.end()) {
            list.push_back(std::move(entry));
        }
    }
    return list;
}

int ResolutionManager::GetIndexForCurrentlyActiveResolution(const std::vector<std::string>& list) const {
    // Makes this more than a lookup: finding the index also rechecks the navigation below this
    // object.
    RuntimeNavRebakeUtilities::RecheckNavigationBelow(*GetGameObject());
    int index = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::optional<std::pair<int, int>> size = ParseEntry(list[i], _delimiter);
        // With "1280x720" and "1920x1080" listed, a 1920 by 1080 screen gives 1. A window size
        // that is not in the list leaves 0, so the label then shows the first entry.
        if (size && size->first == engine::Screen::Width() && size->second == engine::Screen::Height()) {
            index = static_cast<int>(i);
        }
    }
    return index;
}

void ResolutionManager::UpdateDisplayUI() {
    // Index 0 is not valid in an empty list, which is what remains until a standalone platform has
    // been set up. The toggle is left alone then too.
    if (_supportedResolutions.empty()) {
        return;
    }
    if (engine::Text* label = ResolutionClyceText.Get()) {
        label->text = _supportedResolutions[static_cast<std::size_t>(_cylceResolutionIndex)];
    }
    if (engine::Toggle* toggle = WindowedModeToggle.Get()) {
        toggle->SetIsOn(!engine::Screen::FullScreen());
    }
}

void ResolutionManager::CycleResolution() {
    if (_supportedResolutions.empty()) {
        return;
    }
    // Wraps at the end: with three entries the index runs 0, 1, 2 and back to 0.
    _cylceResolutionIndex = _cylceResolutionIndex + 1 >= static_cast<int>(_supportedResolutions.size())
                                ? 0
                                : _cylceResolutionIndex + 1;
    if (engine::Text* label = ResolutionClyceText.Get()) {
        label->text = _supportedResolutions[static_cast<std::size_t>(_cylceResolutionIndex)];
    }
}

void ResolutionManager::ToggleWindowedMode() {
    // Flips the stored choice alone; neither the toggle nor the screen is read or changed here.
    _isWindowedModeSelected = !_isWindowedModeSelected;
}

void ResolutionManager::ApplyResolutionChanges() {}

}  // namespace VTL_Episode04
