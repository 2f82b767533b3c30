#pragma once

namespace VTL_123 {

// A remember-component id of the separately sold episode 1 and the same object's id in this edition.
struct StandaloneToCeIDMapPair {
    int StandaloneID = 0;
    int CollectorsID = 0;
};

}  // namespace VTL_123
