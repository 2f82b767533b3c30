#pragma once

#include <string>
#include <string_view>

#include "adventure/FrameworkSeams.h"
#include "localization/LocalizationRuntimeManager.h"
#include "localization/UniversalOptions.h"
#include "save/FailedSaveFile.h"

// The seams every framework copy shares with the system beyond loading: after each save of its options
// the universal options follow it into the other episodes, and its save-slot labels are translated by the
// localization runtime; a save file it could not write is shown to the player. `Record` is the copy's
// options record.
template <class E, class Record>
class FrameworkSystemSeams {
public:
    static void Install() {
        auto& seams = adventure::FrameworkSeams<E>::Get();
        seams.optionsSaved = [](const adventure::FrameworkOptionsValues& values) {
            UniversalOptions::SaveUniversalOptions(RecordOf(values));
        };
        seams.translateSaveLabel = [](std::string_view label) {
            return LocalizationRuntimeManager::Instance().TranslateSaveLabel(label, nullptr);
        };
        seams.saveFailed = &FailedSaveFile::Report;
    }

private:
    static Record RecordOf(const adventure::FrameworkOptionsValues& values) {
        Record record;
        record.language = values.language;
        record.showSubtitles = values.showSubtitles;
        record.sfxVolume = values.sfxVolume;
        record.musicVolume = values.musicVolume;
        record.speechVolume = values.speechVolume;
        record.linkedVariables = values.linkedVariables;
        return record;
    }
};
