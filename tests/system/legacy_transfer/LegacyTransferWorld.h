#pragma once

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/FileSystem.h"
#include "engine/NumberFormat.h"
#include "engine/testing/TestWorld.h"
#include "legacy_transfer/VTLLegacyLoadDiagnostics.h"
#include "serialization/TestData.h"

namespace legacy_test {

// A test world for the legacy transfer and the conversion on load: this edition's bundle scene table names
// scene n "CE Scene n" for n from 0 to 99 (its recorded path "Assets/Scenes/CE Scene n.unity"), the
// diagnostics start fresh and take their stamps from `now`.
class LegacyTransferWorld {
public:
    static constexpr int kTableSize = 100;

    LegacyTransferWorld() {
        std::string records;
        for (int n = 0; n < kTableSize; ++n) {
            const std::string name = SceneName(n);
            records += std::string(n == 0 ? "" : ",") + R"({"SceneName": ")" + name +
                       R"(", "OriginalBuildIndex": )" + engine::FormatInt(n) +
                       R"(, "OriginalScenePath": "Assets/Scenes/)" + name +
                       R"(.unity", "AssetBundleName": "ce"})";
        }
        world.WriteContent(
            "Resources/ABSceneDataManager.json",
            R"({"type": "ABSceneDataManager", "fields": {"AllSceneDataList": [)" + records + "]}}");
        // The diagnostics' folders and clock are class-level state: the world's end takes them back.
        VTL_123::VTLLegacyLoadDiagnostics::SetClockForTesting([this] { return now; });
    }
    LegacyTransferWorld(const LegacyTransferWorld&) = delete;
    LegacyTransferWorld& operator=(const LegacyTransferWorld&) = delete;

    static std::string SceneName(int number) { return "CE Scene " + engine::FormatInt(number); }

    std::string Data(const std::string& relative) const {
        return engine::FileSystem::Join(world.PersistentDataPath(), relative);
    }
    std::string Text(const std::string& relative) const {
        return engine::FileSystem::ReadText(Data(relative)).ValueOr("<none>");
    }
    // Files (not folders) below a folder of the data folder, as paths relative to it, sorted.
    std::vector<std::string> FilesBelow(const std::string& relative) const {
        std::vector<std::string> files;
        std::error_code ec;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Data(relative), ec)) {
            if (entry.is_regular_file()) {
                files.push_back(std::filesystem::relative(entry.path(), Data(relative)).string());
            }
        }
        std::sort(files.begin(), files.end());
        return files;
    }
    // The one load log written so far.
    std::string LoadLog() const {
        const auto logs = FilesBelow("LegacyDebug/Loads");
        return logs.size() == 1 ? Text("LegacyDebug/Loads/" + logs[0])
                                : "<" + engine::FormatInt(logs.size()) + " logs>";
    }
    // A moment of 26 Dec 2026, local time.
    static std::tm At(int hour, int minute, int second) {
        std::tm time{};
        time.tm_year = 2026 - 1900;
        time.tm_mon = 11;
        time.tm_mday = 26;
        time.tm_hour = hour;
        time.tm_min = minute;
        time.tm_sec = second;
        return time;
    }
    void SetTime(int hour, int minute, int second) { now = At(hour, minute, second); }

    engine::testing::TestWorld world;
    std::tm now = At(14, 30, 0);
};

// A recorded save of a separately sold episode ("ep2/VantrellE2_1.save") or its expected converted text.
inline std::optional<std::string> RecordedSave(const std::string& file, bool expected = false) {
    const std::string name = expected ? file.substr(0, 4) + "expected/" + file.substr(4) : file;
    return serialization::testing::ReadTestText("legacy_saves/" + name);
}

inline std::string RecordedFolder(const std::string& episodeFolder) {
    return (std::filesystem::path(VANTRELL_TESTDATA_DIR) / "legacy_saves" / episodeFolder).string();
}

}  // namespace legacy_test
