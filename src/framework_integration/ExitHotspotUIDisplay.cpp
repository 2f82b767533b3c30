/*
 * Shows a name and an icon at a clicked hotspot and clears both on the next mouse press or scene
 * load. Awake claims the static instance and subscribes to the interact events of episodes 2 to 4.
 * A click runs from a delegate overload to Remember, which stores the copy's active hotspot and
 * decides whether to show it; ShowExitHotspotUI then asks the copies in order, and ShowFrom fills
 * the label from the remembered hotspot. Hiding empties the text and sets the icon's alpha to 0,
 * without deactivating the object.
 */
#include "framework_integration/ExitHotspotUIDisplay.h"

#include "adventure/Episodes.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/ui/Canvas.h"

namespace {

template <int N>
using Locator = adventure::FrameworkServiceLocator<adventure::Ep<N>>;

}  // namespace

void ExitHotspotUIDisplay::Awake() {
    // A second label destroys its own object and returns before it subscribes to anything, so the
    // first one stays the only listener.
    if (instance_ && instance_.Get() != this) {
        engine::Object::Destroy(GetGameObject());
        return;
    }
    instance_ = this;
    engine::Object::KeepAcrossLoads(GetGameObject());
    // This listener captures the object itself, unlike the hotspot handlers below, so OnDestroy
    // has to remove it.
    sceneLoaded_ = engine::SceneManager::SceneLoaded().AddListener(
        [this](engine::Scene&, engine::LoadSceneMode) { OnSceneLoaded(); });
    auto* rect = GetComponent<engine::RectTransform>();
    _transform = rect != nullptr ? rect : GetGameObject()->AddComponent<engine::RectTransform>();
    HideExitHotpotUI();
    // Handlers go through the instance, so a label that is gone is never called.
    hotspotInteract_[0] = adventure::FrameworkEventManager<adventure::Ep<2>>::OnHotspotInteract().AddListener(
        [](Hotspot<2>& hotspot, const adventure::FrameworkButton& button) {
            if (auto* display = Instance()) {
                display->OnHotspotInteractDelegate(hotspot, button);
            }
        });
    hotspotInteract_[1] = adventure::FrameworkEventManager<adventure::Ep<3>>::OnHotspotInteract().AddListener(
        [](Hotspot<3>& hotspot, const adventure::FrameworkButton& button) {
            if (auto* display = Instance()) {
                display->OnHotspotInteractDelegate(hotspot, button);
            }
        });
    hotspotInteract_[2] = adventure::FrameworkEventManager<adventure::Ep<4>>::OnHotspotInteract().AddListener(
        [](Hotspot<4>& hotspot, const adventure::FrameworkButton& button) {
            if (auto* display = Instance()) {
                display->OnHotspotInteractDelegate(hotspot, button);
            }
        });
}

void ExitHotspotUIDisplay::OnDestroy() {
    // A duplicate turned away by Awake never subscribed and its listener ids are still 0.
    // Returning here also keeps it from clearing the instance that the surviving label holds.
    if (instance_.Get() != this) {
        return;
    }
    engine::SceneManager::SceneLoaded().RemoveListener(sceneLoaded_);
    adventure::FrameworkEventManager<adventure::Ep<2>>::OnHotspotInteract().RemoveListener(
        hotspotInteract_[0]);
    adventure::FrameworkEventManager<adventure::Ep<3>>::OnHotspotInteract().RemoveListener(
        hotspotInteract_[1]);
    adventure::FrameworkEventManager<adventure::Ep<4>>::OnHotspotInteract().RemoveListener(
        hotspotInteract_[2]);
    instance_.Reset();
}

void ExitHotspotUIDisplay::Update() {
    // The pointer position is not checked, so a press anywhere clears the label.
    if (engine::Input::GetMouseButtonDown(0)) {
        HideExitHotpotUI();
    }
}

// Remembered hotspots may belong to the scene that was left, so all four are dropped and ShowFrom
// finds none until the next click. The listener ignores the load mode, so every kind of load ends
// up here.
void ExitHotspotUIDisplay::OnSceneLoaded() {
    _activeHotspotEp01.Reset();
    _activeHotspotEp02.Reset();
    _activeHotspotEp03.Reset();
    _activeHotspotEp04.Reset();
    HideExitHotpotUI();
}

// Picks the field at compile time. The four fields have different types, so a plain if would not
// compile: the other branches would not match the return type.
template <int N>
engine::Ref<ExitHotspotUIDisplay::Hotspot<N>>& ExitHotspotUIDisplay::Remembered() {
    if constexpr (N == 1) {
        return _activeHotspotEp01;
    } else if constexpr (N == 2) {
        return _activeHotspotEp02;
    } else if constexpr (N == 3) {
        return _activeHotspotEp03;
    } else {
        return _activeHotspotEp04;
    }
}

// Stores the copy's active hotspot, or null without a player interaction, replacing the earlier
// one even if nothing is shown. A hotspot with a use and no look shows the label; one with both
// leaves the label as it is.
template <int N>
void ExitHotspotUIDisplay::Remember() {
    auto* interaction = Locator<N>::PlayerInteraction();
    Hotspot<N>* hotspot = interaction != nullptr ? interaction->GetActiveHotspot() : nullptr;
    Remembered<N>() = hotspot;
    if (hotspot != nullptr && hotspot->HasContextUse() && !hotspot->HasContextLook()) {
        ShowExitHotspotUI();
    }
}

void ExitHotspotUIDisplay::OnHotspotInteractDelegate(Hotspot<1>&, const adventure::FrameworkButton&) {
    Remember<1>();
}
void ExitHotspotUIDisplay::OnHotspotInteractDelegate(Hotspot<2>&, const adventure::FrameworkButton&) {
    Remember<2>();
}
void ExitHotspotUIDisplay::OnHotspotInteractDelegate(Hotspot<3>&, const adventure::FrameworkButton&) {
    Remember<3>();
}
void ExitHotspotUIDisplay::OnHotspotInteractDelegate(Hotspot<4>&, const adventure::FrameworkButton&) {
    Remember<4>();
}

// Shows the hotspot remembered for episode N when that copy has a player interaction; false otherwise.
template <int N>
bool ExitHotspotUIDisplay::ShowFrom() {
    if (Locator<N>::PlayerInteraction() == nullptr) {
        return false;
    }
    // From here on the answer is true, even when no hotspot is remembered: name and sprite then
    // stay empty and the later copies are not asked.
    const Hotspot<N>* hotspot = Remembered<N>().Get();
    std::string name;
    std::string sprite;
    if (hotspot != nullptr) {
        name = hotspot->GetName(adventure::FrameworkOptions<adventure::Ep<N>>::GetLanguage());
        const auto* button = hotspot->GetFirstUseButton();
        const auto* cursors = Locator<N>::CursorManager();
        // The icon is found through the first use button's icon ID in the copy's cursor manager. A
        // missing button, manager, icon or texture only leaves the sprite empty; the name is still
        // shown.
        const auto* icon =
            button != nullptr && cursors != nullptr ? cursors->GetCursorIconFromID(button->iconID) : nullptr;
        if (icon != nullptr && icon->texture) {
            sprite = std::string(icon->texture->Name());
        }
    }
    if (auto* text = ExitLabelText.Get()) {
        text->SetText(name);
    }
    PlaceAt(hotspot != nullptr ? hotspot->GetGameObject()->Position() : engine::Vector3{});
    if (auto* image = ExitIconImage.Get()) {
        image->sprite = sprite;
        // Undoes the zero alpha set by HideExitHotpotUI; without it the new icon would stay
        // invisible.
        image->color.a = 1.0f;
    }
    return true;
}

// The label's canvas is drawn through the camera of the room it stands in.
void ExitHotspotUIDisplay::PlaceAt(engine::Vector3 world) {
    if (engine::RectTransform* rect = _transform.Get()) {
        rect->position = world;
    }
    if (auto* canvas = GetComponent<engine::Canvas>()) {
        // Fetched at each placement because this object outlives scenes, and a camera kept from an
        // earlier room could be gone.
        canvas->worldCamera = engine::Camera::Main();
    }
}

void ExitHotspotUIDisplay::ShowExitHotspotUI() {
    // The first copy with a player interaction wins. If only episode 3 has one, the first two
    // calls return false, the third fills the label and the fourth is never made.
    if (ShowFrom<1>() || ShowFrom<2>() || ShowFrom<3>() || ShowFrom<4>()) {
        return;
    }
    if (auto* text = ExitLabelText.Get()) {
        text->SetText("Exit Label");
    }
    PlaceAt({});
    if (auto* image = ExitIconImage.Get()) {
        image->sprite.clear();
        image->color.a = 1.0f;
    }
}

// Leaves the remembered hotspots alone and can be repeated without further effect.
void ExitHotspotUIDisplay::HideExitHotpotUI() {
    if (auto* text = ExitLabelText.Get()) {
        text->SetText(std::string());
    }
    if (auto* image = ExitIconImage.Get()) {
        image->sprite.clear();
        image->color.a = 0.0f;
    }
}
