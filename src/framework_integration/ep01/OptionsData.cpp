/*
 * Converts episode 1's options record to and from text through the shared codec, which handles the
 * encoding while this class supplies its name and members.
 */
#include "framework_integration/ep01/OptionsData.h"

#include "adventure/Ep.h"
#include "adventure/FrameworkTypeBinder.h"

namespace Qv_Episode01 {

// The fields belong to the base class, so they are assigned in the body; a member initializer list
// cannot name them.
OptionsData::OptionsData(int _language, bool _showSubtitles, float _sfxVolume, float _musicVolume,
                         float _speechVolume) {
    language = _language;
    showSubtitles = _showSubtitles;
    sfxVolume = _sfxVolume;
    musicVolume = _musicVolume;
    speechVolume = _speechVolume;
}

std::string OptionsData::ToText() const {
    return OptionsRecordCodec::ToBinaryText(ClassName, OptionsRecordCodec::Members(*this));
}

std::optional<OptionsData> OptionsData::FromText(std::string_view text) {
    // A record stored by the separately sold episode names the published framework's class.
    std::optional<OptionsRecordCodec::Values> values = OptionsRecordCodec::FromBinaryText(
        text, ClassName, adventure::FrameworkTypeBinder<adventure::Ep<1>>::StoredNamesOf("OptionsData"));
    if (!values) {
        return std::nullopt;
    }
    // Starts from a default record, which the decoded values are then read into.
    OptionsData record;
    OptionsRecordCodec::ReadMembers(*values, record);
    return record;
}

}  // namespace Qv_Episode01
