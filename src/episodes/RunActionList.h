#pragma once

#include "engine/Ref.h"

namespace episodes {

// Runs a scene action list of any framework copy when it is set; the caller does not wait for it.
template <class List>
void RunActionList(const engine::Ref<List>& list) {
    if (List* running = list.Get()) {
        running->Interact();
    }
}

}  // namespace episodes
