#pragma once

#include <memory>
#include <string>

#include "adventure/Episode04.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

// The film-reel scene of episode 4: while the player carries the reel's loose end, the framework's
// inventory is in click-to-release mode and two overlay canvases catch the menu buttons; every other
// moment it is in drag-and-drop mode.
class VTLSceneItemDragAndDropMechanics : public engine::Component {
public:
    std::string RightMouseClickAxisString = "Fire2";
    std::string InventoryHotkeyAxisString = "Inventory";
    std::string PauseHotkeyAxisString = "QuitMenu";
    engine::Ref<engine::GameObject> UnhandledAndWindowAreaCanvas;
    engine::Ref<engine::GameObject> PauseAndInventoryOverlayCanvas;
    engine::Ref<Qv_Episode04::FrameworkActionList> UseFilmReelThickEndOnWindowAL;
    std::shared_ptr<Qv_Episode04::FrameworkActionListAsset> LooseEndUnhandledInteractionAL;
    std::shared_ptr<Qv_Episode04::FrameworkActionListAsset> PauseBtnClickAL;
    std::shared_ptr<Qv_Episode04::FrameworkActionListAsset> InventoryBtnClickAL;
    std::shared_ptr<Qv_Episode04::FrameworkActionListAsset> RemoveLooseEndFromInventoryAL;

    static void RegisterType();

    void HandleLooseEndMissuse();
    void HandleLooseEndCustomPickup();
    void HandleUseFilmReelThickEndOnWindow();
    void HandlePauseUIBtnClick_WhileInCustomMode();
    void HandleInventoryUIBtnClick_WhileInClickToReleaseMode();
    void SwitchToInventoryDragAndDropMode();
    void SwitchToInventoryClickToReleaseMode();

    bool IsInventoryDragAndDropMode() const { return isInventoryDragAndDropMode; }

protected:
    void Update() override;

private:
    void SetMode(bool dragAndDrop);

    bool isInventoryDragAndDropMode = false;
};
