#pragma once

#include <vector>

#include "adventure/FrameworkMainData.h"
#include "adventure/FrameworkPlayerData.h"

namespace adventure {

// The main record of a save file: game-wide data and every player's record.
template <class E>
struct FrameworkSaveData {
    FrameworkMainData<E> mainData;
    std::vector<FrameworkPlayerData<E>> playerData;

    bool operator==(const FrameworkSaveData&) const = default;
};

}  // namespace adventure
