#pragma once

#include <string_view>
#include <vector>

#include "engine/DataAsset.h"
#include "engine/TextAsset.h"
#include "media/SubtitleLineData.h"

// A subtitle track: its lines in the order they are shown.
class SubtitleData : public engine::DataAsset {
public:
    std::vector<SubtitleLineData> Lines;

    // Replaces the lines with those of a text in the subtitle format: per line a start time, an end time
    // and the text, split by the subtitle data asset's delimiters, times as minutes:seconds,fraction.
    // Malformed lines are reported and skipped; without the subtitle data asset nothing is read.
    void ParseFromTextAsset(const engine::TextAsset& textAsset);

    static void RegisterType();
};
