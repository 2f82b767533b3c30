#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "legacy_transfer/CEepisodeIDenum.h"
#include "legacy_transfer/CutRelatedInformation.h"

namespace VTL_123 {

// The rewrite of a separately sold episode's stream into this edition's type names. It needs nothing
// but the codecs, so that it links without the transfer panel (the stream fuzzer links it alone).
class StandaloneStreamRewrite {
public:
    // The stream with every cut replaced by its name in the episode's namespace (as a
    // length-prefixed string), in standard Base64. Nothing when a cut does not lie within
    // the stream in order, which a list made by the analyser for this stream never does.
    static std::optional<std::string> GetStringToWrite(CEepisodeIDenum episode,
                                                       std::span<const std::uint8_t> streamMainData,
                                                       const std::vector<CutRelatedInformation>& CutListMain);
    // Every "Qv." in `name` becomes "Qv_Episode01." to "Qv_Episode03."; another episode
    // value leaves the name as it is.
    static std::string AdjustNamespaceString(const std::string& name, CEepisodeIDenum episode);
};

}  // namespace VTL_123
