#pragma once

#include <string>

#include "adventure/EngineVersionHandler.h"
#include "adventure/FrameworkMenu.h"
#include "adventure/FrameworkPlayerInput.h"
#include "adventure/FrameworkPlayerMenus.h"
#include "adventure/FrameworkRuntimeInventory.h"
#include "adventure/FrameworkServiceLocator.h"
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// The hotspot label of an episode: shown while the interaction menu is open or an inventory item is
// selected, placed at the cursor or beside the open interaction menu, its text box kept inside the screen
// limits. Episode 1's form (HotspotLabelPositioner) always uses the main camera and has no scene offset;
// episode 2 adds an offset for one scene.
template <class E>
class HotspotUIPositioner : public engine::Component {
public:
    static constexpr bool kUsesCameraTag = E::episode != 1;
    static constexpr bool kHasSceneOffset = E::episode == 2;

    engine::Vector3 PositionOffset;
    std::string InteractionMenuName = "Interaction";
    engine::Vector3 InteractionAdditionalOffset;
    std::string CameraTag;
    engine::Vector3 SelectionAdditionalOffset;
    std::string RedGameplaySceneName;
    engine::Vector3 RedGameplayAdditionalOffset;
    engine::Ref<engine::RectTransform> ChildRectTransform;
    engine::Ref<engine::Text> ChildText;
    engine::Ref<engine::RectTransform> CanvasTransform;
    engine::Vector2 Limits{9.6f, 5.4f};

    void SetCamera() {
        if constexpr (kUsesCameraTag) {
            if (!CameraTag.empty()) {
                if (engine::GameObject* tagged = engine::GameObject::FindWithTag(CameraTag)) {
                    if (auto* camera = tagged->GetComponent<engine::Camera>()) {
                        _camera = camera;
                        return;
                    }
                }
            }
        }
        _camera = engine::Camera::Main();
    }

    void UpdateLabelPosition() { PlaceLabel(OpenInteractionMenu(), HasSelectedItem()); }

protected:
    using Menu = adventure::FrameworkMenu<E>;

    void Awake() override {
        Root();
        _canvasGroup = GetGameObject()->template GetComponent<engine::CanvasGroup>();
        InteractionMenu();
    }
    void Start() override { SetCamera(); }

    // The menu and the selection are looked up once a frame, for the opacity and the position both.
    void Update() override {
        const Menu* menu = OpenInteractionMenu();
        const bool selected = HasSelectedItem();
        if (engine::CanvasGroup* group = _canvasGroup.Get()) {
            group->alpha = menu != nullptr || selected ? 1.0f : 0.0f;
        }
        PlaceLabel(menu, selected);
        ClampTextBox();
    }

private:
    // openMenu: the interaction menu while it is enabled, else nothing.
    void PlaceLabel(const Menu* openMenu, bool selected) {
        if (!_camera) {
            SetCamera();
        }
        engine::Vector3 p;
        if (const engine::Camera* camera = _camera.Get()) {
            const auto* input = adventure::FrameworkServiceLocator<E>::PlayerInput();
            const engine::Vector2 mouse = input != nullptr ? input->GetMousePosition() : engine::Vector2{};
            p = camera->ScreenToWorldPoint({mouse.x, mouse.y, 0.0f});
        }
        if (openMenu != nullptr) {
            if (const engine::RectTransform* rect = openMenu->rectTransform.Get()) {
                const engine::Camera* main = engine::Camera::Main();
                p = rect->position -
                    (main != nullptr ? main->GetGameObject()->Position() : engine::Vector3{}) +
                    InteractionAdditionalOffset;
            }
        }
        if (selected) {
            p.x += SelectionAdditionalOffset.x;
            p.y += SelectionAdditionalOffset.y;
        }
        engine::RectTransform& root = Root();
        root.position = engine::Vector3{p.x, p.y, 0.0f} + PositionOffset;
        if constexpr (kHasSceneOffset) {
            if (!RedGameplaySceneName.empty() &&
                adventure::EngineVersionHandler<E>::GetCurrentSceneName() == RedGameplaySceneName) {
                root.position = root.position + RedGameplayAdditionalOffset;
            }
        }
    }

    // The label root: the component's own UI rectangle (one is added when the object has none).
    engine::RectTransform& Root() {
        if (engine::RectTransform* rect = _rectTransform.Get()) {
            return *rect;
        }
        auto* rect = GetGameObject()->template GetComponent<engine::RectTransform>();
        if (rect == nullptr) {
            rect = GetGameObject()->template AddComponent<engine::RectTransform>();
        }
        _rectTransform = rect;
        return *rect;
    }

    // Menus belong to the copy's menu asset, which the player references can swap: looked up by name.
    Menu* InteractionMenu() {
        auto* menus = adventure::FrameworkServiceLocator<E>::PlayerMenus();
        _interactionMenu = menus != nullptr ? menus->GetMenuWithName(InteractionMenuName) : nullptr;
        return _interactionMenu;
    }
    Menu* OpenInteractionMenu() {
        Menu* menu = InteractionMenu();
        return menu != nullptr && menu->IsEnabled() ? menu : nullptr;
    }

    static bool HasSelectedItem() {
        const auto* inventory = adventure::FrameworkServiceLocator<E>::RuntimeInventory();
        return inventory != nullptr && inventory->selectedItem.has_value();
    }

    // The right and top edges are tested first, so a box wider than the limits ends against the right.
    void ClampTextBox() {
        engine::RectTransform* child = ChildRectTransform.Get();
        const engine::RectTransform* canvas = CanvasTransform.Get();
        if (child == nullptr || canvas == nullptr) {
            return;
        }
        const engine::Vector3 s = canvas->GetGameObject()->LocalScale();
        const float hw = s.x * child->Width() * 0.5f;
        const float hh = s.y * child->Height() * 0.5f;
        float x = canvas->position.x;
        float y = canvas->position.y;
        if (x + hw > Limits.x) {
            x = Limits.x - hw;
        } else if (x - hw < -Limits.x) {
            x = -Limits.x + hw;
        }
        if (y + hh > Limits.y) {
            y = Limits.y - hh;
        } else if (y - hh < -Limits.y) {
            y = -Limits.y + hh;
        }
        child->position = {x, y, child->position.z};
    }

    engine::Ref<engine::RectTransform> _rectTransform;
    Menu* _interactionMenu = nullptr;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
};
