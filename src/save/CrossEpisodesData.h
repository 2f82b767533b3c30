/*
 * Ties each story flag to its stored key and to the answer given while that key is absent. The
 * named readers all go through IsBoolValueTrue, while SaveBoolValue is the writing side and takes
 * the key from its caller.
 */
#pragma once

#include <string>

// The story flags carried from episodes 1 and 2 into later episodes, kept as 0 or 1 in the key store.
class CrossEpisodesData {
public:
    // These strings are the keys of stored data: if one is changed, a flag saved under the old key
    // reads as absent.
    static constexpr const char* EP01_IS_RIDIDU_DEAD = "EP01_Data_IsRididuDead";
    static constexpr const char* EP01_HAS_RED_CLOTH = "EP01_Data_HasRedCloth";
    static constexpr const char* EP01_HAS_SWORD = "EP01_Data_HasSword";
    static constexpr const char* EP02_DID_BURN_DOWN_DINE = "EP02_Data_DidBurnDownDine";
    static constexpr const char* EP02_DID_SNITCH_ON_ROVIZ = "EP02_Data_DidSnitchOnRoviz";
    static constexpr const char* EP02_DID_SNITCH_ON_MUGSHOTS = "EP02_Data_DidSnitchOnMugshots";
    static constexpr const char* EP02_DID_VUV_SHOOT_KING = "EP02_Data_DidVuvShootKing";

    // Only a stored 1 reads true; an absent key gives the default.
    static bool IsBoolValueTrue(const std::string& id, bool defaultValue);
    static void SaveBoolValue(const std::string& id, bool value);

    // Without a stored value the first two readers answer true and the other five false.
    static bool IsRididuDead() { return IsBoolValueTrue(EP01_IS_RIDIDU_DEAD, true); }
    static bool HasRedCloth() { return IsBoolValueTrue(EP01_HAS_RED_CLOTH, true); }
    static bool HasLvl6Sword() { return IsBoolValueTrue(EP01_HAS_SWORD, false); }
    static bool DidBurnDownDine() { return IsBoolValueTrue(EP02_DID_BURN_DOWN_DINE, false); }
    static bool DidSnitchOnRoviz() { return IsBoolValueTrue(EP02_DID_SNITCH_ON_ROVIZ, false); }
    static bool DidSnitchOnMugshots() { return IsBoolValueTrue(EP02_DID_SNITCH_ON_MUGSHOTS, false); }
    static bool DidVuvShootKing() { return IsBoolValueTrue(EP02_DID_VUV_SHOOT_KING, false); }
};
