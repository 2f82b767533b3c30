#pragma once

#include "engine/EnumRange.h"

namespace adventure {

// What follows a finished action step: go on, stop the list, or jump to another step.
template <class E>
struct FrameworkActionEnd {
    enum class ResultAction { Continue = 0, Stop = 1, Skip = 2, RunCutscene = 3 };
    friend constexpr engine::EnumRange<ResultAction> EnumRangeOf(ResultAction) {
        return {ResultAction::Continue, ResultAction::RunCutscene};
    }

    ResultAction resultAction = ResultAction::Continue;
    int skipAction = -1;

    static FrameworkActionEnd Continue() { return {}; }
    static FrameworkActionEnd Stop() { return {ResultAction::Stop, -1}; }
    static FrameworkActionEnd SkipTo(int index) { return {ResultAction::Skip, index}; }
};

}  // namespace adventure
