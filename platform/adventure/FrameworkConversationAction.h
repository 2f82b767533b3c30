/*
 * Opens a conversation from a running action list and later turns the option picked there into the
 * list's next step, with the conversation's lastOption carrying the choice from RunOption to End.
 */
#pragma once

#include <vector>

#include "adventure/FrameworkAction.h"
#include "adventure/FrameworkConversation.h"
#include "engine/Ref.h"

namespace adventure {

// The step that shows a conversation's options; with overrideOptions the chosen option decides
// which step follows (one ending per option).
template <class E>
class FrameworkConversationAction : public FrameworkAction<E> {
public:
    using typename FrameworkAction<E>::ActionEnd;
    using typename FrameworkAction<E>::Actions;
    using typename FrameworkAction<E>::Parameters;

    int parameterID = -1;
    int constantID = 0;
    engine::Ref<FrameworkConversation<E>> conversation;
    bool overrideOptions = false;
    std::vector<ActionEnd> endings;

    void AssignValues(Parameters& parameters) override {
        conversation = this->AssignFile(parameters, parameterID, constantID, conversation.Get());
    }

    float Run() override {
        if (auto* c = conversation.Get()) {
            overrideOptions ? c->Interact(this) : c->Interact();
        }
        return 0.0f;
    }

    ActionEnd End(const Actions& actions) override {
        (void)actions;
        if (auto* c = conversation.Get()) {
            const int chosen = c->lastOption;
            // Taking the choice also resets it, so an End with no new choice falls through to the
            // stop ending.
            c->lastOption = -1;
            // With two endings, option 1 gives endings[1], while option 2 has no ending and falls
            // through to the stop.
            if (chosen >= 0 && overrideOptions && chosen < static_cast<int>(endings.size())) {
                return endings[chosen];
            }
        }
        return this->GenerateStopActionEnd();
    }
};

}  // namespace adventure
