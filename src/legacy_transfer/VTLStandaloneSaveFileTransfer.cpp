#include "legacy_transfer/VTLStandaloneSaveFileTransfer.h"

#include "serialization/Base64.h"
#include "serialization/BinaryWriter.h"

namespace VTL_123 {

std::optional<std::string> VTLStandaloneSaveFileTransfer::GetStringToWrite(
    CEepisodeIDenum episode, std::span<const std::uint8_t> streamMainData,
    const std::vector<CutRelatedInformation>& CutListMain) {
    serialization::BinaryWriter out;
    out.Reserve(streamMainData.size() + 11 * CutListMain.size());
    std::int64_t cursor = 0;
    const auto size = static_cast<std::int64_t>(streamMainData.size());
    for (const auto& cut : CutListMain) {
        if (cut.ReplaceFrom < cursor || cut.ReplaceTo < cut.ReplaceFrom || cut.ReplaceTo > size) {
            return std::nullopt;
        }
        out.WriteBytes(streamMainData.subspan(static_cast<std::size_t>(cursor),
                                              static_cast<std::size_t>(cut.ReplaceFrom - cursor)));
        out.WriteString(AdjustNamespaceString(cut.StringToReplace, episode));
        cursor = cut.ReplaceTo;
    }
    out.WriteBytes(streamMainData.subspan(static_cast<std::size_t>(cursor)));
    return serialization::Base64::Encode(out.Bytes());
}

std::string VTLStandaloneSaveFileTransfer::AdjustNamespaceString(const std::string& name,
                                                                 CEepisodeIDenum episode) {
    const char* replacement = nullptr;
    switch (episode) {
        case CEepisodeIDenum::Ep1:
            replacement = "Qv_Episode01.";
            break;
        case CEepisodeIDenum::Ep2:
            replacement = "Qv_Episode02.";
            break;
        case CEepisodeIDenum::Ep3:
            replacement = "Qv_Episode03.";
            break;
    }
    if (!replacement) {
        return name;
    }
    static constexpr std::string_view kOld = "Qv.";
    std::string result;
    result.reserve(name.size() + 10);
    std::size_t from = 0;
    for (auto at = name.find(kOld); at != std::string::npos; at = name.find(kOld, from)) {
        result.append(name, from, at - from);
        result.append(replacement);
        from = at + kOld.size();
    }
    result.append(name, from);
    return result;
}

}  // namespace VTL_123
