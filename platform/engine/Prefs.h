#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/Status.h"

namespace engine {

// The preferences store: string and integer values under string keys, kept in memory and written
// as one file, "prefs.json" in the persistent-data folder, on Save and at quit. A key holds one
// kind of value; setting the other kind replaces it.
class Prefs {
public:
    static constexpr std::string_view kFileName = "prefs.json";

    explicit Prefs(std::string folder);

    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int fallback = 0);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the file atomically; on failure the old file stays whole and the error, naming the file, is
    // returned for the caller to report.
    static Status Save();

    const std::string& FilePath() const { return path_; }
    bool IsDirty() const { return dirty_; }
    Status SaveIfDirty();

private:
    static Prefs& Instance();
    void Load();
    Status Write();

    std::string folder_;
    std::string path_;
    std::map<std::string, int, std::less<>> ints_;
    std::map<std::string, std::string, std::less<>> strings_;
    bool dirty_ = false;
};

}  // namespace engine
