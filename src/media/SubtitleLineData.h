#pragma once

#include <string>

// One timed line of a subtitle track, in seconds on the subtitle player's clock.
struct SubtitleLineData {
    float StartTime = 0.0f;
    // 0 or less: the line never ends.
    float EndTime = 0.0f;
    std::string Text;

    // -1 before the line, 0 while it is up, 1 after it.
    int GetStateForTime(float time) const;
};
