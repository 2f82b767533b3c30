#pragma once

#include "achievements/PlayerStatsJSON.h"

// A desktop store's user-statistics answer; no operation of this build reads or writes one.
struct SteamUserStatsJSON {
    PlayerStatsJSON playerstats;
};
