/*
 * Runs a walk action list if the player is above a marker at the moment of the call. The
 * comparison is strict: with the marker at y 1, a player at 3 is moved and one at 1 is not.
 */
#include "episodes/placement/ep02/DadizMCDHack.h"

#include "engine/TypeBuilder.h"

namespace VTL_Episode02 {

void DadizMCDHack::RegisterType() {
    engine::TypeRegistry::Component<DadizMCDHack>("VTL_Episode02.DadizMCDHack")
        .Field("TestMarker", &DadizMCDHack::TestMarker)
        .Field("DadizWalkToMarker1", &DadizMCDHack::DadizWalkToMarker1)
        .Operation("MovePlayerToMarker", &DadizMCDHack::MovePlayerToMarker);
}

void DadizMCDHack::MovePlayerToMarker() {
    const auto* player = Qv_Episode02::FrameworkServiceLocator::Player();
    const auto* marker = TestMarker.Get();
    // A missing player, marker or list makes the call do nothing.
    if (player == nullptr || marker == nullptr || !DadizWalkToMarker1) {
        return;
    }
    if (player->GetGameObject()->Position().y > marker->GetGameObject()->Position().y) {
        DadizWalkToMarker1->Interact();
    }
}

}  // namespace VTL_Episode02
