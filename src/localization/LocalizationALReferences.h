#pragma once

#include <memory>
#include <vector>

#include "adventure/FrameworkAction.h"
#include "adventure/FrameworkActionListAsset.h"
#include "adventure/FrameworkInteraction.h"
#include "adventure/FrameworkRunActionListAction.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

// Authoring aid of episodes 2 to 4: fills the framework interaction on its object with one run-action-list
// step per listed action-list asset (the lists that localize the interaction), or empties it. One copy per
// episode's framework (E is that copy's traits).
template <class E>
class LocalizationALReferences : public engine::Component {
public:
    std::vector<std::shared_ptr<adventure::FrameworkActionListAsset<E>>> ActionListsToLocalize;
    engine::Ref<adventure::FrameworkInteraction<E>> _ALReferencesInteraction;

    void UpdateReferences() {
        adventure::FrameworkInteraction<E>* interaction = Interaction();
        if (interaction == nullptr) {
            return;
        }
        interaction->actions.clear();
        for (const auto& asset : ActionListsToLocalize) {
            interaction->actions.push_back(CreateARAL(asset));
        }
    }

    void ClearReferences() {
        if (adventure::FrameworkInteraction<E>* interaction = Interaction()) {
            interaction->actions.clear();
        }
    }

    // A run-action-list step that starts the asset.
    static std::unique_ptr<adventure::FrameworkAction<E>> CreateARAL(
        const std::shared_ptr<adventure::FrameworkActionListAsset<E>>& actionListAsset) {
        auto action = std::make_unique<adventure::FrameworkRunActionListAction<E>>();
        action->listSource = adventure::FrameworkRunActionListAction<E>::ListSource::AssetFile;
        action->invActionList = actionListAsset;
        return action;
    }

private:
    adventure::FrameworkInteraction<E>* Interaction() {
        _ALReferencesInteraction = GetComponent<adventure::FrameworkInteraction<E>>();
        return _ALReferencesInteraction.Get();
    }
};
