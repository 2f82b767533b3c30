#pragma once

#include "adventure/Episode04.h"
#include "framework_integration/ActionConversationExtended.h"

extern template class ActionConversationExtended<adventure::Ep<4>>;

namespace Qv_Episode04 {

// Episode 4's conversation step that shows the speaker's portrait first.
using ActionConversationExtended = ::ActionConversationExtended<adventure::Ep<4>>;

}  // namespace Qv_Episode04
