#pragma once

#include <string>
#include <vector>

#include "adventure/Episode01.h"
#include "engine/Collider2D.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace VTL_Episode01 {

// Runs an episode-1 action list when a collider with an allowed tag enters its object's 2D trigger.
class TriggerEnterActionListInteract : public engine::Component {
public:
    engine::Ref<Qv_Episode01::FrameworkActionList> ActionList;
    bool IsUsingTags = true;
    std::vector<std::string> AllowedTags{"Player"};

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace VTL_Episode01
