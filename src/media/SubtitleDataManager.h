#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ClassState.h"
#include "engine/DataAsset.h"

// The delimiters of the subtitle text format.
class SubtitleDataManager : public engine::DataAsset {
public:
    static constexpr std::string_view ResourcePath = "SubtitleDataManager";

    // A line that begins with it is a comment.
    std::string CommentLineDelimiter = "#";
    // Every character of it separates the fields of a line.
    std::string SplitDelimiter = "$";
    // Stands for a line break inside a subtitle text.
    std::string NewlineDelimiter = "_n_";

    // Loaded by its name on first use and held; while it is missing every use logs an error and tries again.
    static SubtitleDataManager* Instance();
    static void RegisterType();

private:
    static inline engine::ClassState<std::shared_ptr<SubtitleDataManager>> _instance;
};
