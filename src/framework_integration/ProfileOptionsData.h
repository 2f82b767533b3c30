#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "adventure/Ep.h"
#include "engine/NumberFormat.h"
#include "framework_integration/OptionsRecordCodec.h"

// The options record of the framework copies of episodes 2 to 4 (their `OptionsData`; the three copies
// are identical but for the namespace their class name carries): the player's options and the profile
// they belong to, kept as text in the key store.
template <int Episode>
class ProfileOptionsData {
public:
    static_assert(Episode >= 2 && Episode <= 4, "episode 1's record has fields of its own");
    static inline const std::string ClassName =
        std::string(adventure::Ep<Episode>::namespacePrefix) + "OptionsData";

    ProfileOptionsData() = default;
    ProfileOptionsData(int _language, bool _showSubtitles, float _sfxVolume, float _musicVolume,
                       float _speechVolume, int _ID)
        : language(_language),
          showSubtitles(_showSubtitles),
          sfxVolume(_sfxVolume),
          musicVolume(_musicVolume),
          speechVolume(_speechVolume),
          label(ProfileLabel(_ID)),
          ID(_ID) {}
    // A copy of another profile's options for profile `_ID`, which starts without a last save.
    ProfileOptionsData(const ProfileOptionsData& other, int _ID)
        : language(other.language),
          showSubtitles(other.showSubtitles),
          sfxVolume(other.sfxVolume),
          musicVolume(other.musicVolume),
          speechVolume(other.speechVolume),
          linkedVariables(other.linkedVariables),
          saveFileNames(other.saveFileNames),
          label(ProfileLabel(_ID)),
          ID(_ID) {}

    // The stored text: the method's name, then the Base64 of the binary stream or the JSON object.
    std::string Serialize(OptionsRecordCodec::Method method) const {
        return OptionsRecordCodec::Serialize(method, ClassName, Members());
    }
    // A record read from its stored text; nothing, with the reason logged, for a text it cannot read.
    static std::optional<ProfileOptionsData> Deserialize(std::string_view text) {
        std::optional<OptionsRecordCodec::Values> values = OptionsRecordCodec::Deserialize(text, ClassName);
        if (!values) {
            return std::nullopt;
        }
        ProfileOptionsData record;
        OptionsRecordCodec::ReadOptions(*values, record);
        OptionsRecordCodec::Read(*values, "saveFileNames", record.saveFileNames);
        OptionsRecordCodec::Read(*values, "lastSaveID", record.lastSaveID);
        OptionsRecordCodec::Read(*values, "label", record.label);
        OptionsRecordCodec::Read(*values, "ID", record.ID);
        return record;
    }

    // The labels `saveFileNames` gives to save ids, in their order.
    std::vector<std::pair<int, std::string>> SaveFileLabels() const {
        return OptionsRecordCodec::ParseSaveFileNames(saveFileNames);
    }

    bool operator==(const ProfileOptionsData&) const = default;

    int language = 0;
    bool showSubtitles = false;
    float sfxVolume = 0.9f;
    float musicVolume = 0.6f;
    float speechVolume = 1.0f;
    std::string linkedVariables;
    std::string saveFileNames;
    int lastSaveID = -1;
    std::string label = ProfileLabel(0);
    int ID = 0;

private:
    static std::string ProfileLabel(int id) { return "Profile " + engine::FormatInt(id + 1); }

    OptionsRecordCodec::Values Members() const {
        OptionsRecordCodec::Values members = OptionsRecordCodec::OptionMembers(*this);
        members.emplace_back("saveFileNames", saveFileNames);
        members.emplace_back("lastSaveID", lastSaveID);
        members.emplace_back("label", label);
        members.emplace_back("ID", ID);
        return members;
    }
};
