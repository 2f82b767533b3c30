/*
 * Groups the manager assets behind one data asset, which the runtime classes reach through
 * FrameworkHelpers::GetReferences, testing both it and the manager they need for null.
 */
#pragma once

#include <memory>

#include "engine/DataAsset.h"

namespace adventure {

// Forward declarations suffice for shared_ptr members; code that dereferences a manager must
// include its own header.
template <class E>
class FrameworkSettingsManager;
template <class E>
class FrameworkInventoryManager;
template <class E>
class FrameworkMenuManager;
template <class E>
class FrameworkSpeechManager;
template <class E>
class FrameworkCursorManager;
template <class E>
class FrameworkVariablesManager;

// The copy's references asset ("VTL_EpisodeNN/References"): its manager assets.
template <class E>
class FrameworkReferences : public engine::DataAsset {
public:
    // When null, the save system uses 5 as its highest slot.
    std::shared_ptr<FrameworkSettingsManager<E>> settingsManager;
    std::shared_ptr<FrameworkInventoryManager<E>> inventoryManager;
    std::shared_ptr<FrameworkMenuManager<E>> menuManager;
    std::shared_ptr<FrameworkSpeechManager<E>> speechManager;
    std::shared_ptr<FrameworkCursorManager<E>> cursorManager;
    std::shared_ptr<FrameworkVariablesManager<E>> variablesManager;
};

}  // namespace adventure
