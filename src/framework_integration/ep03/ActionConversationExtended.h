#pragma once

#include "adventure/Episode03.h"
#include "framework_integration/ActionConversationExtended.h"

extern template class ActionConversationExtended<adventure::Ep<3>>;

namespace Qv_Episode03 {

// Episode 3's conversation step that shows the speaker's portrait first.
using ActionConversationExtended = ::ActionConversationExtended<adventure::Ep<3>>;

}  // namespace Qv_Episode03
