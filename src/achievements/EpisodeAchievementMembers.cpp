/*
 * Gives an episode's number of achievements and a function from index to member name, so that
 * callers can walk four unrelated enumerations with the same loop.
 */
#include "achievements/EpisodeAchievementMembers.h"

#include "achievements/ep01/AchievementType.h"
#include "achievements/ep02/AchievementAPIName.h"
#include "achievements/ep03/AchievementAPIName.h"
#include "achievements/ep04/AchievementAPIName.h"

// The lambdas capture nothing and hide the enumeration's type behind a plain int. The cast checks
// no range, so callers must keep i from 0 to count - 1, as ResetList and AchievementTest do.
EpisodeAchievementMembers EpisodeAchievementMembers::Of(VTLEpisodeType episode) {
    switch (episode) {
        case VTLEpisodeType::Episode1:
            return {VTL_Episode01::AchievementTypeCount, [](int i) {
                        return VTL_Episode01::ToName(static_cast<VTL_Episode01::AchievementType>(i));
                    }};
        case VTLEpisodeType::Episode2:
            return {VTL_Episode02::AchievementAPINameCount, [](int i) {
                        return VTL_Episode02::ToName(static_cast<VTL_Episode02::AchievementAPIName>(i));
                    }};
        case VTLEpisodeType::Episode3:
            return {Qv_Episode03::AchievementAPINameCount, [](int i) {
                        return Qv_Episode03::ToName(static_cast<Qv_Episode03::AchievementAPIName>(i));
                    }};
        case VTLEpisodeType::Episode4:
            // Episode 4 uses the return below, which also gives the function a result for a value
            // outside the enumeration.
            break;
    }
    return {VTL_Episode04::AchievementAPINameCount,
            [](int i) { return VTL_Episode04::ToName(static_cast<VTL_Episode04::AchievementAPIName>(i)); }};
}
