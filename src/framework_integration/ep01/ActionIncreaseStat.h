#pragma once

#include "achievements/ep01/AchievementType.h"
#include "adventure/Episode01.h"
#include "engine/EnumRange.h"

namespace Qv_Episode01 {

// Carries three authored fields of an achievement in progress and has no effect.
class ActionIncreaseStat : public FrameworkAction {
public:
    enum class IncreaseType { Incremental = 0, Unique = 1 };
    friend constexpr engine::EnumRange<IncreaseType> EnumRangeOf(IncreaseType) {
        return {IncreaseType::Incremental, IncreaseType::Unique};
    }

    IncreaseType Type = IncreaseType::Incremental;
    VTL_Episode01::AchievementType AchievementInProgress{};
    int ObjectID = 0;

    ActionIncreaseStat();

    float Run() override;
};

}  // namespace Qv_Episode01
