/*
 * Connects a framework copy's options to the key store by filling hooks in that copy's
 * FrameworkSeams. Six hooks forward to SaveLoadUtility and two convert between option values and
 * text. Saving goes from values through a record to text and loading goes the other way, with an
 * empty optional when no record can be read.
 */
#include "framework_integration/FrameworkOptionsStore.h"

#include <type_traits>
#include "adventure/Episodes.h"

#include "framework_integration/ProfileOptionsData.h"
#include "framework_integration/ep01/OptionsData.h"
#include "save/SaveLoadUtility.h"

namespace {

template <int Episode>
using RecordOf = std::conditional_t<Episode == 1, Qv_Episode01::OptionsData, ProfileOptionsData<Episode>>;

template <int Episode>
OptionsRecordCodec::Method MethodOf() {
    // Binary is the default; Json needs the references, their settings manager and its flag. The
    // flag is read at each save, so a change applies to the next record written.
    const auto* references = adventure::FrameworkHelpers<adventure::Ep<Episode>>::GetReferences();
    const bool json = references != nullptr && references->settingsManager != nullptr &&
                      references->settingsManager->useJsonSerialization;
    return json ? OptionsRecordCodec::Method::Json : OptionsRecordCodec::Method::Binary;
}

}  // namespace

template <int Episode>
void FrameworkOptionsStore<Episode>::Install() {
    auto& seams = adventure::FrameworkSeams<adventure::Ep<Episode>>::Get();
    seams.hasKey = [](std::string_view key) { return SaveLoadUtility::HasKey(std::string(key)); };
    seams.getString = [](std::string_view key) {
        // An absent key reads as an empty string, just like a key holding empty text; hasKey tells
        // the two apart.
        return SaveLoadUtility::GetString(std::string(key), std::string()).value_or(std::string());
    };
    seams.setString = [](std::string_view key, std::string_view value) {
        SaveLoadUtility::SetString(std::string(key), std::string(value));
    };
    seams.deleteKey = [](std::string_view key) { SaveLoadUtility::DeleteKey(std::string(key)); };
    seams.getInt = [](std::string_view key) { return SaveLoadUtility::GetInt(std::string(key), 0); };
    seams.setInt = [](std::string_view key, int value) { SaveLoadUtility::SetInt(std::string(key), value); };
    seams.optionsToText = &FrameworkOptionsStore::ToText;
    seams.optionsFromText = &FrameworkOptionsStore::FromText;
}

template <int Episode>
std::string FrameworkOptionsStore<Episode>::ToText(const adventure::FrameworkOptionsValues& values) {
    if constexpr (Episode == 1) {
        return Qv_Episode01::OptionsData(values).ToText();
    } else {
        return RecordOf<Episode>(values).Serialize(MethodOf<Episode>());
    }
}

template <int Episode>
std::optional<adventure::FrameworkOptionsValues> FrameworkOptionsStore<Episode>::FromText(
    std::string_view text) {
    if constexpr (Episode == 1) {
        const std::optional<Qv_Episode01::OptionsData> record = Qv_Episode01::OptionsData::FromText(text);
        if (!record) {
            return std::nullopt;
        }
        adventure::FrameworkOptionsValues values;
        // Copies only the FrameworkOptionsFields part; whatever else the values hold keeps its
        // default.
        static_cast<adventure::FrameworkOptionsFields&>(values) = *record;
        return values;
    } else {
        // No method is passed, because the text itself names the one it was written with.
        const auto record = RecordOf<Episode>::Deserialize(text);
        if (!record) {
            return std::nullopt;
        }
        return static_cast<const adventure::FrameworkOptionsValues&>(*record);
    }
}

// The member definitions are visible only in this source file, so these lines supply the code that
// the header's extern declarations promise; dropping one would break linking for its users.
template class FrameworkOptionsStore<1>;
template class FrameworkOptionsStore<2>;
template class FrameworkOptionsStore<3>;
template class FrameworkOptionsStore<4>;
