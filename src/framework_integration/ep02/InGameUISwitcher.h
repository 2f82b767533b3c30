#pragma once

#include <memory>
#include <string>
#include <vector>

#include "adventure/Episode02.h"
#include "engine/Component.h"

namespace VTL_Episode02 {

// Decides by per-scene lists whether episode 2's in-game menus are switched on or off when its scene
// starts; the menus themselves are switched by the two action-list assets it runs.
class InGameUISwitcher : public engine::Component {
public:
    std::vector<std::string> ScenesWhereTurnOff;
    std::vector<std::string> ScenesWhereNOTurnOn;
    std::string InGameMenuName1 = "InGame01";
    std::string InGameMenuName2 = "InGame02";
    std::shared_ptr<Qv_Episode02::FrameworkActionListAsset> turnOnMenusAL;
    std::shared_ptr<Qv_Episode02::FrameworkActionListAsset> turnOffMenusAL;

    void CheckSceneListsContainErrors() const;
    void SwitchInGameUIOnOff() const;

protected:
    void Awake() override;
};

}  // namespace VTL_Episode02
