#pragma once

#include "adventure/FrameworkAction.h"
#include "adventure/FrameworkSaveSystem.h"
#include "adventure/FrameworkServiceLocator.h"
#include "engine/EnumRange.h"

namespace adventure {

// The step that saves the game: into the autosave slot, or into a given slot.
template <class E>
class FrameworkSaveAction : public FrameworkAction<E> {
public:
    enum class SaveHandling { Autosave = 0, OverwriteExistingSave = 1 };
    friend constexpr engine::EnumRange<SaveHandling> EnumRangeOf(SaveHandling) {
        return {SaveHandling::Autosave, SaveHandling::OverwriteExistingSave};
    }

    SaveHandling saveHandling = SaveHandling::Autosave;
    int saveID = 1;

    float Run() override {
        if (saveHandling == SaveHandling::Autosave) {
            FrameworkSaveSystem<E>::SaveAutoSave();
        } else if (auto* saveSystem = FrameworkServiceLocator<E>::SaveSystem()) {
            saveSystem->SaveGame(saveID);
        }
        return 0.0f;
    }
    // A skipped list does not save.
    void Skip() override {}
};

}  // namespace adventure
