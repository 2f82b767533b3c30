#pragma once

#include <vector>

#include "adventure/FrameworkHelpers.h"
#include "adventure/FrameworkSpeechLog.h"
#include "adventure/FrameworkVariableSet.h"
#include "adventure/FrameworkVariablesManager.h"
#include "engine/Component.h"

namespace adventure {

// The copy's global variables as they stand in the game, and the log of spoken lines.
template <class E>
class FrameworkRuntimeVariables : public engine::Component, public FrameworkVariableSet {
public:
    std::vector<FrameworkSpeechLog> speechLines;

    void AddToSpeechLog(FrameworkSpeechLog line) { speechLines.push_back(std::move(line)); }

protected:
    // Starts from the variables manager's values.
    void Awake() override {
        const auto* references = FrameworkHelpers<E>::GetReferences();
        if (vars.empty() && references != nullptr && references->variablesManager) {
            vars = references->variablesManager->vars;
        }
    }
};

}  // namespace adventure
