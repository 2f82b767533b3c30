/*
 * Builds the rewritten stream without patching it in place: the new names go into one buffer, then
 * a list of views alternates untouched stream bytes with those names, and the whole list is
 * encoded to Base64 in one pass. The views point into the caller's stream and the local buffer, so
 * both must stay unchanged until the encoding is done.
 */
#include "legacy_transfer/StandaloneStreamRewrite.h"

#include <string_view>

#include "serialization/Base64.h"
#include "serialization/BinaryWriter.h"

namespace VTL_123 {

std::optional<std::string> StandaloneStreamRewrite::GetStringToWrite(
    CEepisodeIDenum episode, std::span<const std::uint8_t> streamMainData,
    const std::vector<CutRelatedInformation>& CutListMain) {
    // The new names, each with its length prefix, written one after another.
    serialization::BinaryWriter names;
    // End offsets rather than views, because the buffer still grows while names are added.
    std::vector<std::size_t> nameEnds;
    nameEnds.reserve(CutListMain.size());
    for (const auto& cut : CutListMain) {
        names.WriteString(AdjustNamespaceString(cut.StringToReplace, episode));
        nameEnds.push_back(names.Size());
    }
    // The stream's bytes between the cuts and the new names, in order, encoded as one.
    std::vector<std::span<const std::uint8_t>> pieces;
    // Each cut adds the gap before it and its new name, and the tail adds one more: two cuts give
    // five pieces.
    pieces.reserve(2 * CutListMain.size() + 1);
    const std::span<const std::uint8_t> nameBytes(names.Bytes());
    std::int64_t cursor = 0;
    std::size_t nameStart = 0;
    const auto size = static_cast<std::int64_t>(streamMainData.size());
    for (std::size_t i = 0; i < CutListMain.size(); ++i) {
        const auto& cut = CutListMain[i];
        // The cursor is the end of the previous cut, so overlapping or unsorted cuts are refused
        // while touching ones pass. With cuts 10 to 20 and 15 to 30, the second fails as 15 < 20.
        // This also keeps the unsigned casts below from seeing a negative number.
        if (cut.ReplaceFrom < cursor || cut.ReplaceTo < cut.ReplaceFrom || cut.ReplaceTo > size) {
            return std::nullopt;
        }
        pieces.push_back(streamMainData.subspan(static_cast<std::size_t>(cursor),
                                                static_cast<std::size_t>(cut.ReplaceFrom - cursor)));
        pieces.push_back(nameBytes.subspan(nameStart, nameEnds[i] - nameStart));
        nameStart = nameEnds[i];
        cursor = cut.ReplaceTo;
    }
    pieces.push_back(streamMainData.subspan(static_cast<std::size_t>(cursor)));
    return serialization::Base64::EncodePieces(pieces);
}

std::string StandaloneStreamRewrite::AdjustNamespaceString(const std::string& name, CEepisodeIDenum episode) {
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
    // A replacement is 10 characters longer than "Qv.", so this makes room for one match; more
    // matches let the string grow.
    result.reserve(name.size() + 10);
    std::size_t from = 0;
    // The search goes on in the original name, past the match, so inserted text is never scanned.
    // For Ep2, "Qv.A[Qv.B]" becomes "Qv_Episode02.A[Qv_Episode02.B]".
    for (auto at = name.find(kOld); at != std::string::npos; at = name.find(kOld, from)) {
        result.append(name, from, at - from);
        result.append(replacement);
        from = at + kOld.size();
    }
    result.append(name, from);
    return result;
}

}  // namespace VTL_123
