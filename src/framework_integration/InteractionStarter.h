#pragma once

#include "adventure/FrameworkInteraction.h"
#include "engine/Component.h"

// Runs a framework interaction handed to it by a scene binding (episodes 2 to 4).
template <class E>
class InteractionStarter : public engine::Component {
public:
    void StartInteraction(adventure::FrameworkInteraction<E>* interaction) {
        if (interaction != nullptr) {
            interaction->Interact();
        }
    }
};
