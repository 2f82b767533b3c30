/*
 * Finds an id's counterpart by a linear search through a fixed table built on first use.
 */
#include "legacy_transfer/VTLRememberIDMapper.h"

namespace VTL_123 {

const std::vector<StandaloneToCeIDMapPair>& VTLRememberIDMapper::StandaloneToCeIDMap() {
    static const std::vector<StandaloneToCeIDMapPair> map{
        {21542, 369162},  {1279450, 367894}, {3053574, 368104}, {46620, 364724},
        {50368, 364052},  {290374, 367232},  {748320, 367858},  {8866284, 368692},
        {765704, 369524}, {2168642, 238058}, {2858930, 238248}, {526022, 236442},
    };
    return map;
}

// For example, 21542 gives 369162. As -1 means "not in the table", no pair may use it as its
// CollectorsID.
int VTLRememberIDMapper::TryGetCeIDForStandaloneID(int saID) {
    for (const auto& pair : StandaloneToCeIDMap()) {
        if (pair.StandaloneID == saID) {
            return pair.CollectorsID;
        }
    }
    return -1;
}

}  // namespace VTL_123
