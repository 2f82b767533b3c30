/*
 * Switches the inventory between drag-and-drop and click-to-release, and handles the events that
 * end the latter. The mode changes go through SetMode, which keeps the flag, the framework setting
 * and the two canvases in step. UI and action list events enter through the registered operations,
 * while Update polls the input axes for the right click and the hotkeys. Each way out of
 * click-to-release pairs the mode change with an action list that depends on the event.
 */
#include "episodes/puzzles/ep04/VTLSceneItemDragAndDropMechanics.h"

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"

namespace {

void Run(const std::shared_ptr<Qv_Episode04::FrameworkActionListAsset>& asset) {
    if (asset) {
        asset->Interact();
    }
}

}  // namespace

void VTLSceneItemDragAndDropMechanics::RegisterType() {
    using M = VTLSceneItemDragAndDropMechanics;
    engine::TypeRegistry::Component<M>("VTLSceneItemDragAndDropMechanics")
        .Field("RightMouseClickAxisString", &M::RightMouseClickAxisString)
        .Field("InventoryHotkeyAxisString", &M::InventoryHotkeyAxisString)
        .Field("PauseHotkeyAxisString", &M::PauseHotkeyAxisString)
        .Field("UnhandledAndWindowAreaCanvas", &M::UnhandledAndWindowAreaCanvas)
        .Field("PauseAndInventoryOverlayCanvas", &M::PauseAndInventoryOverlayCanvas)
        .Field("UseFilmReelThickEndOnWindowAL", &M::UseFilmReelThickEndOnWindowAL)
        .Field("LooseEndUnhandledInteractionAL", &M::LooseEndUnhandledInteractionAL)
        .Field("PauseBtnClickAL", &M::PauseBtnClickAL)
        .Field("InventoryBtnClickAL", &M::InventoryBtnClickAL)
        .Field("RemoveLooseEndFromInventoryAL", &M::RemoveLooseEndFromInventoryAL)
        .Operation("HandleLooseEndMissuse", &M::HandleLooseEndMissuse)
        .Operation("HandleLooseEndCustomPickup", &M::HandleLooseEndCustomPickup)
        .Operation("HandleUseFilmReelThickEndOnWindow", &M::HandleUseFilmReelThickEndOnWindow)
        .Operation("HandlePauseUIBtnClick_WhileInCustomMode", &M::HandlePauseUIBtnClick_WhileInCustomMode)
        .Operation("HandleInventoryUIBtnClick_WhileInClickToReleaseMode",
                   &M::HandleInventoryUIBtnClick_WhileInClickToReleaseMode)
        .Operation("SwitchToInventoryDragAndDropMode", &M::SwitchToInventoryDragAndDropMode)
        .Operation("SwitchToInventoryClickToReleaseMode", &M::SwitchToInventoryClickToReleaseMode);
}

// The canvases are active exactly when drag-and-drop is off. The flag and the canvases change even
// if no settings manager is available.
void VTLSceneItemDragAndDropMechanics::SetMode(bool dragAndDrop) {
    isInventoryDragAndDropMode = dragAndDrop;
    if (auto* settings = Qv_Episode04::FrameworkServiceLocator::SettingsManager()) {
        settings->inventoryDragDrop = dragAndDrop;
    }
    for (const auto& canvas : {UnhandledAndWindowAreaCanvas, PauseAndInventoryOverlayCanvas}) {
        if (engine::GameObject* object = canvas.Get()) {
            object->SetActive(!dragAndDrop);
        }
    }
}

void VTLSceneItemDragAndDropMechanics::SwitchToInventoryDragAndDropMode() {
    SetMode(true);
}

void VTLSceneItemDragAndDropMechanics::SwitchToInventoryClickToReleaseMode() {
    SetMode(false);
}

void VTLSceneItemDragAndDropMechanics::HandleLooseEndMissuse() {
    engine::Log::Info("HandleLooseEndMissuse");
    // The mode is restored first, so the list starts with drag-and-drop already in force and the
    // canvases hidden.
    SetMode(true);
    Run(LooseEndUnhandledInteractionAL);
}

void VTLSceneItemDragAndDropMechanics::HandleLooseEndCustomPickup() {
    engine::Log::Info("HandleLooseEndCustomPickup");
    // Leaving drag-and-drop also makes Update start polling the axes.
    SetMode(false);
}

void VTLSceneItemDragAndDropMechanics::HandleUseFilmReelThickEndOnWindow() {
    engine::Log::Info("RunWindowActionList");
    // Here the list is started before the mode changes, the reverse of the order in
    // HandleLooseEndMissuse.
    if (auto* list = UseFilmReelThickEndOnWindowAL.Get()) {
        list->Interact();
    }
    SetMode(true);
}

void VTLSceneItemDragAndDropMechanics::HandlePauseUIBtnClick_WhileInCustomMode() {
    engine::Log::Info("HandleSettingsClickWhileInCustomMode");
    SetMode(true);
    Run(PauseBtnClickAL);
}

void VTLSceneItemDragAndDropMechanics::HandleInventoryUIBtnClick_WhileInClickToReleaseMode() {
    engine::Log::Info("HandleInventoryClickWhileInCustomMode");
    SetMode(true);
    Run(InventoryBtnClickAL);
}

void VTLSceneItemDragAndDropMechanics::Update() {
    // The flag starts out false, so polling is active from the first frame until something calls
    // SetMode(true).
    if (isInventoryDragAndDropMode) {
        return;
    }
    // At most one branch runs per frame, with the right click ahead of pause and pause ahead of
    // inventory. Each branch ends in drag-and-drop mode, so an axis held down for several frames
    // acts once: the next Update returns at the check above.
    if (engine::Input::GetAxis(RightMouseClickAxisString) != 0.0f) {
        engine::Log::Info("HandleRightMouseClick_WhileInClickToReleaseMode");
        Run(RemoveLooseEndFromInventoryAL);
        SetMode(true);
    } else if (engine::Input::GetAxis(PauseHotkeyAxisString) != 0.0f) {
        engine::Log::Info("HandlePauseHotkey_WhileInClickToReleaseMode");
        // The hotkey runs the list that removes the loose end, as the right click does, whereas
        // the pause button's handler runs PauseBtnClickAL.
        Run(RemoveLooseEndFromInventoryAL);
        SetMode(true);
    } else if (engine::Input::GetAxis(InventoryHotkeyAxisString) != 0.0f) {
        // The inventory hotkey shares the button's handler, so it runs InventoryBtnClickAL and not
        // the removal list used by the other two branches.
        HandleInventoryUIBtnClick_WhileInClickToReleaseMode();
        SetMode(true);
        engine::Log::Info("HandleInventoryHotkey_WhileInClickToReleaseMode");
    }
}
