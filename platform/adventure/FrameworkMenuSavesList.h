#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "adventure/FrameworkMenuElement.h"
#include "adventure/FrameworkSaveSystem.h"
#include "adventure/FrameworkSeams.h"
#include "adventure/FrameworkServiceLocator.h"
#include "engine/Asset.h"

namespace adventure {

// A menu element that lists the save slots by their labels.
template <class E>
class FrameworkMenuSavesList : public FrameworkMenuElement<E> {
public:
    // The shown labels of slots 1, 2, ...: a save's label as GetDisplayLabel gives it, else newSaveText.
    std::vector<std::string> labels;
    std::string newSaveText = "New save";
    // The image of a slot that holds no save; episode 3 keeps it outside its folder.
    std::shared_ptr<engine::Asset> emptySlotTexture;

    void SetImage() {
        if (!emptySlotTexture) {
            const std::string name(E::emptySlotName);
            emptySlotTexture = FrameworkSeams<E>::Get().resourcesLoad(
                E::looseSlotAndColliderPaths ? name : std::string(E::folder) + "/" + name);
        }
    }

    // Gathers the copy's save files again and labels the first slotCount slots from slot 1 on.
    void Refresh(std::size_t slotCount) {
        labels.assign(slotCount, newSaveText);
        auto* saveSystem = FrameworkServiceLocator<E>::SaveSystem();
        if (saveSystem == nullptr) {
            return;
        }
        for (const auto& file : saveSystem->GatherSaveFiles()) {
            if (file.ID >= 1 && static_cast<std::size_t>(file.ID) <= slotCount) {
                labels[static_cast<std::size_t>(file.ID) - 1] = GetDisplayLabel(file.label);
            }
        }
    }

    // The label as shown: episode 1 first puts its own words for "Autosave" and "Save", then
    // the system's translation.
    std::string GetDisplayLabel(const std::string& label) const {
        std::string text = label;
        auto& seams = FrameworkSeams<E>::Get();
        if constexpr (E::hasStudioLocalization) {
            // Only a leading word is one of the framework's own; a player's label can hold it anywhere.
            if (text.starts_with("Autosave")) {
                text.replace(0, 8, seams.localeText("autosave"));
            } else if (text.starts_with("Save")) {
                text.replace(0, 4, seams.localeText("save"));
            }
        }
        return seams.translateSaveLabel(text);
    }
};

}  // namespace adventure
