#pragma once

#include "core/TargetPlatform.h"
#include "engine/Component.h"
#include "engine/EventList.h"
#include "engine/Ref.h"

class NavigableMenuInputManager;

// Changes a menu's contents with the kind of target platform (console or not; mobile counts as
// console here) and rebakes the navigation of the menu on its object when the kind changes.
class CrossPlatformMenuManager : public engine::Component {
public:
    engine::EventList<> OnConsolePlatform;
    engine::EventList<> OnNoNConsolePlatform;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnTargetPlatformChanged(TargetPlatform previous, TargetPlatform current);
    void RaiseFor(TargetPlatform platform);

    engine::Ref<NavigableMenuInputManager> _rebakeNavigableManagerReference;
    bool _subscribed = false;
};
