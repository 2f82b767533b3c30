#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "KeyStoreFile.h"
#include "RunnerFixture.h"
#include "engine/DateFormat.h"
#include "engine/FileSystem.h"

namespace vantrell::acceptance {

inline constexpr const char* kContinue = "Launcher/LauncherManager/Canvas/ContinueScreen/";
// The episode's framework engine object, kept across its scenes, with the canvases of its menus.
inline constexpr const char* kEngine = "KeptAcrossLoads/PersistentEngine/";
inline constexpr const char* kOptions = "KeptAcrossLoads/PersistentEngine/OptionsMenu/";
inline constexpr const char* kBox = "KeptAcrossLoads/MessageDisplay/Box/";

// Runs of the episodes' pause, save and options menus, and what their pictures, save files and options
// records show afterwards.
class EpisodeMenusTest : public RunnerTest {
protected:
    // Each run starts from an empty data folder.
    int RunScript(const std::string& script, const std::string& options = "") {
        std::filesystem::remove_all(Path("data"));
        Write("script.txt", script);
        return Run("--content '" + DemoContent() + "' --script '" + Path("script.txt") + "' " + options);
    }
    std::string Log() const { return Read("log.txt"); }

    // The lines of the picture drawn at that time ("9.700"), each from its "| " on.
    std::vector<std::string> PictureAt(const std::string& time) const {
        std::vector<std::string> lines;
        const std::string log = Log();
        const std::string prefix = "t=" + time + " ";
        for (std::size_t at = log.find(prefix); at != std::string::npos; at = log.find(prefix, at + 1)) {
            const std::string line = log.substr(at, log.find('\n', at) - at);
            if (const std::size_t bar = line.find("| "); bar != std::string::npos) {
                lines.push_back(line.substr(bar));
            }
        }
        return lines;
    }
    // The text that picture shows at the path: what stands between the quotes of its text line.
    std::string ShownAt(const std::string& time, const std::string& path) const {
        const std::string wanted = "text " + path + " \"";
        for (const std::string& line : PictureAt(time)) {
            if (const std::size_t at = line.find(wanted); at != std::string::npos) {
                const std::size_t from = at + wanted.size();
                return line.substr(from, line.rfind('"') - from);
            }
        }
        return "(not shown at " + time + ")";
    }
    // A slot's word followed by the short date its file in the data folder was last written.
    std::string Dated(const std::string& word, const std::string& file) const {
        const auto written = engine::FileSystem::LastWriteTime(Path("data/" + file));
        return written ? word + " (" + engine::FormatShortDate(*written) + ")" : word + " (no " + file + ")";
    }
    template <int Episode>
    adventure::FrameworkOptionsValues StoredOptions(const char* key) const {
        const auto record = ReadOptionsRecord<Episode>(Read("data/prefs.json"), key);
        EXPECT_TRUE(record.has_value()) << key;
        return record.value_or(adventure::FrameworkOptionsValues{});
    }
};

}  // namespace vantrell::acceptance
