#pragma once

#include <vector>

#include "legacy_transfer/StandaloneToCeIDMapPair.h"

namespace VTL_123 {

// The remember-component ids of episode 1's scene objects that changed between the separately sold
// build and this edition; no other episode's ids changed.
class VTLRememberIDMapper {
public:
    // This edition's id of a separately sold id, or -1 when the id did not change.
    static int TryGetCeIDForStandaloneID(int saID);

    static const std::vector<StandaloneToCeIDMapPair>& StandaloneToCeIDMap();
};

}  // namespace VTL_123
