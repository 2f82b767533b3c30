#pragma once

#include "core/TargetPlatform.h"
#include "engine/Component.h"
#include "engine/Ref.h"

class NavigableMenuInputManager;

// Hides the language option of a menu on an Xbox target and shows it elsewhere, rebaking the menu's
// navigation when it changed.
class XboxLanguageOptionDisable : public engine::Component {
public:
    // A component on the language option's object.
    engine::Ref<engine::Component> _toDisable;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnTargetPlatformChanged(TargetPlatform previous, TargetPlatform current);
    void Apply(TargetPlatform platform);

    engine::Ref<NavigableMenuInputManager> _myMenuInputManager;
    bool _subscribed = false;
};
