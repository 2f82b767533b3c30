#pragma once

#include <string>

#include "engine/Component.h"
#include "localization/ep01/LanguageData.h"

namespace VTL_Episode01 {

// Puts the locale's room name into a label of an episode-1 framework menu whenever the language changes.
class LocalizationRoomNameLabelUpdate : public engine::Component {
public:
    std::string Key = "room.name.";
    std::string MenuName = "RoomName";
    std::string ElementName = "Name";

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnLanguageChanged(LanguageData language);

    bool _subscribed = false;
};

}  // namespace VTL_Episode01
