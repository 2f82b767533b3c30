#pragma once

#include <string>

#include "adventure/Episode04.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SpriteRenderer.h"
#include "engine/Vector3.h"
#include "input/InputModeManager.h"

// A cable jack the player drags by pointer or gamepad into a socket; it stands for an inventory item
// of episode 4's framework and goes back to its start when no socket takes it.
class JackHotspot : public engine::Component {
public:
    // Set whenever a jack returns to its start.
    static constexpr int kReturnedVariable = 55;

    int InventoryItemID = 0;
    std::string PluggedOutSprite;
    int PluggedOutSortingOrder = 0;
    std::string PluggedInSprite;
    int PluggedInSortingOrder = 0;
    engine::Ref<Qv_Episode04::FrameworkActionList> PickUpInteraction;

    static void RegisterType();

    void SetSpriteAndSortingOrder(bool isPluggedIn);
    void ResetJack();
    bool IsDragged() const { return _shouldFollowCursor; }
    Qv_Episode04::FrameworkHotspot* Hotspot() const { return _hotspot.Get(); }

protected:
    void Awake() override;
    void Update() override;
    void OnMouseDown() override { PickUp(); }
    void OnMouseUp() override { Drop(); }

private:
    void PickUp();
    void Drop();
    engine::Routine RunPickUpInteractionLater();

    engine::Ref<engine::GameObject> _transform;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Ref<Qv_Episode04::FrameworkHotspot> _hotspot;
    engine::Vector3 _startPosition;
    bool _shouldFollowCursor = false;
    int _dragSortingOrder = 5;
    engine::Ref<InputModeManager> _inputModeManager;
};
