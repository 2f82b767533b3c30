#pragma once

#include <memory>

#include "adventure/Episode02.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace VTL_Episode02 {

// Walks the player down to a marker when the player stands higher than it.
class DadizMCDHack : public engine::Component {
public:
    engine::Ref<Qv_Episode02::FrameworkMarker> TestMarker;
    std::shared_ptr<Qv_Episode02::FrameworkActionListAsset> DadizWalkToMarker1;

    static void RegisterType();

    void MovePlayerToMarker();
};

}  // namespace VTL_Episode02
