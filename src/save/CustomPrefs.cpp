/*
 * Maps an episode number to its key and reads, sets or deletes that episode's flag through
 * SaveLoadUtility. Number checks sit in KeyOf, so the getter and both setters treat an unknown
 * episode alike: a warning is logged and the store is not touched.
 */
#include "save/CustomPrefs.h"

#include <charconv>

#include "core/BuildSettings.h"
#include "engine/Log.h"
#include "save/SaveLoadUtility.h"

namespace {

// The episode number with at least two digits, sign first: 4 gives "04", -1 gives "-01".
std::string TwoDigits(int number) {
    char digits[16];
    // Negating after the cast to unsigned also works for the lowest int, whose negation as an int
    // would overflow.
    const unsigned magnitude =
        number < 0 ? 0u - static_cast<unsigned>(number) : static_cast<unsigned>(number);
    auto end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
    std::string text(digits, end);
    if (text.size() < 2) {
        text.insert(0, 2 - text.size(), '0');
    }
    return number < 0 ? "-" + text : text;
}

// Without build settings, or for a number outside 1 to 3, nothing is overridden.
bool OverrideOf(int episode) {
    const Tarnwick::Data::BuildSettings* settings = Tarnwick::Data::BuildSettings::Instance();
    if (settings == nullptr) {
        return false;
    }
    switch (episode) {
        case 1:
            return settings->OverridePassedEpisode1;
        case 2:
            return settings->OverridePassedEpisode2;
        case 3:
            return settings->OverridePassedEpisode3;
        default:
            return false;
    }
}

}  // namespace

const char* CustomPrefs::KeyOf(int episode) {
    switch (episode) {
        case 1:
            return Episode01CompletedKey;
        case 2:
            return Episode02CompletedKey;
        case 3:
            return Episode03CompletedKey;
        default:
            engine::Log::Warning("Episode " + TwoDigits(episode) + " does not exist.");
            return nullptr;
    }
}

bool CustomPrefs::GetEpisodeCompleted(int episode) {
    const char* key = KeyOf(episode);
    if (key == nullptr) {
        return false;
    }
    // The override is asked first and wins over the stored flag: with it on, an episode stored as
    // 0 still reads completed.
    return OverrideOf(episode) || SaveLoadUtility::GetInt(key, 0) == 1;
}

// Neither setter asks for a save; ForceSave is a separate call.
void CustomPrefs::SetEpisodeCompleted(int episode) {
    if (const char* key = KeyOf(episode)) {
        SaveLoadUtility::SetInt(key, 1);
    }
}

void CustomPrefs::SetEpisodeNotCompleted(int episode) {
    if (const char* key = KeyOf(episode)) {
        SaveLoadUtility::SetInt(key, 0);
    }
}

void CustomPrefs::DeleteAll() {
    SaveLoadUtility::DeleteKey(Episode01CompletedKey);
    SaveLoadUtility::DeleteKey(Episode02CompletedKey);
    SaveLoadUtility::DeleteKey(Episode03CompletedKey);
}

void CustomPrefs::ForceSave() {
    SaveLoadUtility::ForceSave();
}
