#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/DataAsset.h"
#include "engine/Template.h"
#include "save/SaveLoadResultType.h"
#include "ui/MessageSystemMessageType.h"

// Settings of the keyed save manager, loaded from resources by its name.
class SaveLoadDataManager : public engine::DataAsset {
public:
    // The record types the save manager can parse a stored text into.
    enum class RecordType { Int, SaveLoadUtilitySave };

    static constexpr const char* RESOURCES_NAME = "SaveLoadDataManager";
    static constexpr const char* GLOBAL_SERIALIZATION_VERSION_NUMBER = "GLOBAL_SERIALIZATION_VERSION_NUMBER";
    static constexpr const char* SAVE_LOAD_UTILITY_SAVE_KEY = "SAVE_LOAD_UTILITY_SAVE_KEY";

    // The asset loaded once and kept; a failed load is tried again on the next call.
    static SaveLoadDataManager* Instance();
    static MessageSystemMessageType SaveLoadResultToMessageType(SaveLoadResultType result);

    bool UseUIWhileSaving = false;
    float SaveLoadUIDisplayTime = 1.0f;
    std::shared_ptr<engine::Template> SaveLoadUIDisplayTemplate;
    float PreQuitExtraTimeDelay = 2.0f;
    // Filled here and never from authored data: the keys the load-all pass reads, in this order.
    using KeyTypes = std::vector<std::pair<std::string, RecordType>>;
    static KeyTypes DefaultKeyTypeMap() {
        return {{GLOBAL_SERIALIZATION_VERSION_NUMBER, RecordType::Int},
                {SAVE_LOAD_UTILITY_SAVE_KEY, RecordType::SaveLoadUtilitySave}};
    }
    KeyTypes KeyTypeMap = DefaultKeyTypeMap();
};
