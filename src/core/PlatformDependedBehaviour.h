#pragma once

#include <vector>

#include "core/TargetPlatform.h"
#include "engine/Component.h"
#include "engine/EventList.h"

// Raises one of two scene-bound events by whether the application's target platform is one of a list of
// consoles, at creation and whenever a change of target platform crosses into or out of the list.
class PlatformDependedBehaviour : public engine::Component {
public:
    std::vector<TargetPlatform> ConsolePlatforms;
    engine::EventList<> OnConsolePlatformsActiveEvent;
    engine::EventList<> OnConsolePlatformsDeactiveEvent;
    TargetPlatform _currentPlatform = TargetPlatform::Unknown;

    void SwitchPlatformMode(TargetPlatform targetPlatform);
    void TargetPlatformChangeListener(TargetPlatform oldPlatform, TargetPlatform newPlatform);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool IsConsole(TargetPlatform platform) const;
};
