#pragma once

#include "engine/Component.h"

namespace VTL_Episode01 {

// Writes episode 1's story outcomes (red cloth, level-6 sword, Rididu) into the flags that later
// episodes read; the scene runs it once the outcomes are settled.
class VTLEpisode1DataSaver : public engine::Component {
public:
    static void RegisterType();

    void SaveEpisode1Data();
};

}  // namespace VTL_Episode01
