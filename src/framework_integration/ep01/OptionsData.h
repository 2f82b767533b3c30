#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "adventure/FrameworkOptionsValues.h"
#include "framework_integration/OptionsRecordCodec.h"

namespace Qv_Episode01 {

// The options record of episode 1's framework copy: the player's options only, no profile. Stored as
// the bare Base64 of its binary stream.
class OptionsData : public adventure::FrameworkOptionsFields {
public:
    static constexpr std::string_view ClassName = "Qv_Episode01.OptionsData";

    OptionsData() = default;
    OptionsData(int _language, bool _showSubtitles, float _sfxVolume, float _musicVolume,
                float _speechVolume);
    explicit OptionsData(const adventure::FrameworkOptionsFields& fields) : FrameworkOptionsFields(fields) {}

    std::string ToText() const;
    // A record read from its stored text; nothing, with the reason logged, for a text it cannot read.
    static std::optional<OptionsData> FromText(std::string_view text);

    bool operator==(const OptionsData&) const = default;
};

}  // namespace Qv_Episode01
