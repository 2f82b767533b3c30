#pragma once

#include <vector>

#include "adventure/FrameworkLevelData.h"
#include "adventure/FrameworkLocalVariables.h"
#include "adventure/FrameworkSeams.h"
#include "adventure/FrameworkVariablesData.h"
#include "engine/Component.h"

namespace adventure {

// The saved state of every scene visited, by scene number, kept while the game runs and
// written with each save.
template <class E>
class FrameworkLevelStorage : public engine::Component {
public:
    std::vector<FrameworkLevelData<E>> allLevelData;

    FrameworkLevelData<E>* GetLevelData(int sceneNumber) {
        for (auto& level : allLevelData) {
            if (level.sceneNumber == sceneNumber) {
                return &level;
            }
        }
        return nullptr;
    }

    // Stores the scene's variables under its number, replacing what was stored before.
    void StoreLevelData(int sceneNumber, const FrameworkLocalVariables<E>* localVariables) {
        FrameworkLevelData<E>* level = GetLevelData(sceneNumber);
        if (level == nullptr) {
            allLevelData.push_back({});
            level = &allLevelData.back();
            level->sceneNumber = sceneNumber;
        }
        level->localVariablesData =
            localVariables != nullptr ? FrameworkVariablesData::Create(localVariables->vars) : std::string();
    }

    // Applies the state stored under the number to the scene's variables.
    void ReturnLevelData(int sceneNumber, FrameworkLocalVariables<E>* localVariables) {
        const FrameworkLevelData<E>* level = GetLevelData(sceneNumber);
        if (level != nullptr && localVariables != nullptr) {
            FrameworkVariablesData::Apply(level->localVariablesData, localVariables->vars);
        }
        if constexpr (E::unloadsAssetsAfterLoads) {
            FrameworkSeams<E>::Get().unloadUnusedAssets();
        }
    }
};

}  // namespace adventure
