#pragma once

#include <memory>
#include <string>
#include <vector>

#include "adventure/FrameworkMenuElement.h"
#include "adventure/FrameworkSeams.h"
#include "engine/Asset.h"

namespace adventure {

// A menu element that lists the save slots by their labels.
template <class E>
class FrameworkMenuSavesList : public FrameworkMenuElement<E> {
public:
    std::vector<std::string> labels;
    // The image of a slot that holds no save; episode 3 keeps it outside its folder.
    std::shared_ptr<engine::Asset> emptySlotTexture;

    void SetImage() {
        if (!emptySlotTexture) {
            const std::string name(E::emptySlotName);
            emptySlotTexture = FrameworkSeams<E>::Get().resourcesLoad(
                E::looseSlotAndColliderPaths ? name : std::string(E::folder) + "/" + name);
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
