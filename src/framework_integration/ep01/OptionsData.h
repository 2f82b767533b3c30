#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework_integration/OptionsRecordCodec.h"

namespace Qv_Episode01 {

// The options record of episode 1's framework copy: the player's options only, no profile. Stored as
// the bare Base64 of its binary stream.
class OptionsData {
public:
    static constexpr std::string_view ClassName = "Qv_Episode01.OptionsData";

    OptionsData() = default;
    OptionsData(int _language, bool _showSubtitles, float _sfxVolume, float _musicVolume,
                float _speechVolume);

    std::string ToText() const;
    // A record read from its stored text; nothing, with the reason logged, for a text it cannot read.
    static std::optional<OptionsData> FromText(std::string_view text);

    bool operator==(const OptionsData&) const = default;

    int language = 0;
    bool showSubtitles = false;
    float sfxVolume = 0.9f;
    float musicVolume = 0.6f;
    float speechVolume = 1.0f;
    std::string linkedVariables;
};

}  // namespace Qv_Episode01
