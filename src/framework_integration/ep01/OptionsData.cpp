#include "framework_integration/ep01/OptionsData.h"

namespace Qv_Episode01 {

OptionsData::OptionsData(int _language, bool _showSubtitles, float _sfxVolume, float _musicVolume,
                         float _speechVolume)
    : language(_language),
      showSubtitles(_showSubtitles),
      sfxVolume(_sfxVolume),
      musicVolume(_musicVolume),
      speechVolume(_speechVolume) {}

std::string OptionsData::ToText() const {
    return OptionsRecordCodec::ToBinaryText(ClassName, {{"language", language},
                                                        {"showSubtitles", showSubtitles},
                                                        {"sfxVolume", sfxVolume},
                                                        {"musicVolume", musicVolume},
                                                        {"speechVolume", speechVolume},
                                                        {"linkedVariables", linkedVariables}});
}

std::optional<OptionsData> OptionsData::FromText(std::string_view text) {
    std::optional<OptionsRecordCodec::Values> values = OptionsRecordCodec::FromBinaryText(text, ClassName);
    if (!values) {
        return std::nullopt;
    }
    OptionsData record;
    OptionsRecordCodec::Read(*values, "language", record.language);
    OptionsRecordCodec::Read(*values, "showSubtitles", record.showSubtitles);
    OptionsRecordCodec::Read(*values, "sfxVolume", record.sfxVolume);
    OptionsRecordCodec::Read(*values, "musicVolume", record.musicVolume);
    OptionsRecordCodec::Read(*values, "speechVolume", record.speechVolume);
    OptionsRecordCodec::Read(*values, "linkedVariables", record.linkedVariables);
    return record;
}

}  // namespace Qv_Episode01
