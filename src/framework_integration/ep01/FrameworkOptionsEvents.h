#pragma once

#include "core/SafeEvent.h"
#include "engine/ClassState.h"

namespace Qv_Episode01 {

// What episode 1's framework options announce to the system: a change of the copy's language number.
class FrameworkOptionsEvents {
public:
    // (old language number, new language number); raised only when the number really changes.
    static inline engine::ClassState<Brindlemark::SafeEvent<int, int>> OnLanguageNumberChanged;
};

}  // namespace Qv_Episode01
