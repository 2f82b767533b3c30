#pragma once

#include "adventure/FrameworkActionList.h"
#include "engine/Component.h"

namespace adventure {

// Scene action lists as a whole: whether one runs, ending one, and the conversation-skip flag.
template <class E>
class FrameworkActionListManager : public engine::Component {
public:
    bool ignoreNextConversationSkip = false;

    bool IsListRunning(const FrameworkActionList<E>* list) const {
        return list != nullptr && list->IsRunning();
    }
    void EndList(FrameworkActionList<E>* list) {
        if (list != nullptr) {
            list->Kill();
        }
    }
};

}  // namespace adventure
