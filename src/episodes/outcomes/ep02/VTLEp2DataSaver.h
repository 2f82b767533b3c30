#pragma once

#include "engine/Component.h"

namespace VTL_Episode02 {

// Writes all seven story flags from episode 2: the episode-1 outcomes as they stand in episode 2, and
// the diner, the two snitchings and the King.
class VTLEp2DataSaver : public engine::Component {
public:
    static void RegisterType();

    void SaveEpisode2Data();
};

}  // namespace VTL_Episode02
