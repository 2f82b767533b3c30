/*
 * Places a time against a window that includes StartTime but excludes EndTime.
 */
#include "media/SubtitleLineData.h"

int SubtitleLineData::GetStateForTime(float time) const {
    if (time < StartTime) {
        return -1;
    }
    if (EndTime > 0.0f && time >= EndTime) {
        return 1;
    }
    return 0;
}
