#pragma once

#include <vector>

#include "adventure/FrameworkActionList.h"
#include "adventure/FrameworkDialogueOption.h"
#include "adventure/FrameworkServiceLocator.h"
#include "adventure/FrameworkStateHandler.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/Ref.h"

namespace adventure {

// A set of dialogue options. Shown, it puts the game into its dialogue-options state; a chosen
// option runs its list, or, when a list's conversation step overrides the options, resumes
// that list at the step, whose end then follows the option.
template <class E>
class FrameworkConversation : public engine::Component {
public:
    std::vector<FrameworkDialogueOption> options;
    int lastOption = -1;

    void Interact() {
        overridingList_.Reset();
        Show();
    }
    // The list of the given step waits on the choice.
    void Interact(FrameworkAction<E>* overridingAction) {
        overridingList_.Reset();
        overridingIndex_ = -1;
        if (overridingAction != nullptr && overridingAction->parentList != nullptr) {
            auto& actions = overridingAction->parentList->ActiveActions();
            for (std::size_t i = 0; i < actions.size(); ++i) {
                if (actions[i].get() == overridingAction) {
                    overridingList_ = overridingAction->parentList;
                    overridingIndex_ = static_cast<int>(i);
                }
            }
        }
        Show();
    }

    bool IsActive() const { return active_; }

    // The index comes from the scene's binding: one the conversation does not have is reported.
    void RunOption(int index) {
        if (index < 0 || index >= static_cast<int>(options.size())) {
            engine::Log::Error("Conversation " + GetGameObject()->GetName() + ": option " +
                                   engine::FormatInt(index) + " is not one of its options",
                               GetGameObject());
            return;
        }
        if (!options[index].isOn) {
            return;
        }
        active_ = false;
        lastOption = index;
        if (auto* state = FrameworkServiceLocator<E>::StateHandler()) {
            state->SetGameState(FrameworkStateHandler<E>::GameState::Normal);
        }
        if (auto* list = overridingList_.Get()) {
            list->Interact(overridingIndex_, true);
            return;
        }
        if (auto* object = options[index].dialogueOption.Get()) {
            if (auto* list = object->GetComponent<FrameworkActionList<E>>()) {
                list->Interact();
            }
        }
    }

private:
    void Show() {
        active_ = true;
        if (auto* state = FrameworkServiceLocator<E>::StateHandler()) {
            state->SetGameState(FrameworkStateHandler<E>::GameState::DialogOptions);
        }
    }

    bool active_ = false;
    engine::Ref<FrameworkActionList<E>> overridingList_;
    int overridingIndex_ = -1;
};

}  // namespace adventure
