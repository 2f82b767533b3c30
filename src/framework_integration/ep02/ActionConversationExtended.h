#pragma once

#include "adventure/Episode02.h"
#include "framework_integration/ActionConversationExtended.h"

extern template class ActionConversationExtended<adventure::Ep<2>>;

namespace Qv_Episode02 {

// Episode 2's conversation step that shows the speaker's portrait first.
using ActionConversationExtended = ::ActionConversationExtended<adventure::Ep<2>>;

}  // namespace Qv_Episode02
