#pragma once

#include "adventure/Episode02.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "framework_integration/ep02/ObjectLocationCustomEnum.h"

namespace Qv_Episode02 {

// True when an object lies above (or left of) a marker; a point level with the marker is neither.
class CheckObjectRelativeToMarker : public FrameworkCheckAction {
public:
    engine::Ref<engine::GameObject> targetObject;
    int parameterID = -1;
    int constantID = 0;
    engine::Ref<FrameworkMarker> ReferentMarker;
    // Stored with the action; the marker is used as stored.
    int markerParameterID = -1;
    int markerID = 0;
    ObjectLocationCustomEnum ObjectLocation = ObjectLocationCustomEnum::UpFromMarker;

    CheckObjectRelativeToMarker();

    void AssignValues(Parameters& parameters) override;
    // False without an object or a marker.
    bool CheckCondition() override;
};

}  // namespace Qv_Episode02
