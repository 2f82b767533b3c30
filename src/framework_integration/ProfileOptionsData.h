#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "adventure/Ep.h"
#include "adventure/FrameworkOptionsValues.h"
#include "engine/NumberFormat.h"
#include "framework_integration/OptionsRecordCodec.h"

// The options record of the framework copies of episodes 2 to 4 (their `OptionsData`; the three copies
// are identical but for the namespace their class name carries): the player's options and the profile
// they belong to, kept as text in the key store.
template <int Episode>
class ProfileOptionsData : public adventure::FrameworkOptionsValues {
public:
    static_assert(Episode >= 2 && Episode <= 4, "episode 1's record has fields of its own");
    static inline const std::string ClassName =
        std::string(adventure::Ep<Episode>::namespacePrefix) + "OptionsData";

    ProfileOptionsData() = default;
    ProfileOptionsData(int _language, bool _showSubtitles, float _sfxVolume, float _musicVolume,
                       float _speechVolume, int _ID) {
        language = _language;
        showSubtitles = _showSubtitles;
        sfxVolume = _sfxVolume;
        musicVolume = _musicVolume;
        speechVolume = _speechVolume;
        label = ProfileLabel(_ID);
        ID = _ID;
    }
    // A copy of another profile's options for profile `_ID`, which starts without a last save.
    ProfileOptionsData(const ProfileOptionsData& other, int _ID) : FrameworkOptionsValues(other) {
        lastSaveID = FrameworkOptionsValues{}.lastSaveID;
        label = ProfileLabel(_ID);
        ID = _ID;
    }
    explicit ProfileOptionsData(const adventure::FrameworkOptionsValues& values)
        : FrameworkOptionsValues(values) {}

    // The stored text: the method's name, then the Base64 of the binary stream or the JSON object.
    std::string Serialize(OptionsRecordCodec::Method method) const {
        return OptionsRecordCodec::Serialize(method, ClassName, OptionsRecordCodec::Members(*this));
    }
    // A record read from its stored text; nothing, with the reason logged, for a text it cannot read.
    static std::optional<ProfileOptionsData> Deserialize(std::string_view text) {
        std::optional<OptionsRecordCodec::Values> values = OptionsRecordCodec::Deserialize(text, ClassName);
        if (!values) {
            return std::nullopt;
        }
        ProfileOptionsData record;
        OptionsRecordCodec::ReadMembers(*values, record);
        return record;
    }

    // The labels `saveFileNames` gives to save ids, in their order.
    std::vector<std::pair<int, std::string>> SaveFileLabels() const {
        return OptionsRecordCodec::ParseSaveFileNames(saveFileNames);
    }

    bool operator==(const ProfileOptionsData&) const = default;

private:
    static std::string ProfileLabel(int id) { return "Profile " + engine::FormatInt(id + 1); }
};
