#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/Status.h"

namespace engine {

// The preferences store: string and integer values under string keys, kept in memory and written
// as one file, "prefs.json" in the persistent-data folder, on Save and at quit. A key holds one
// kind of value; setting the other kind replaces it. Keys and strings are UTF-8, stored as given.
// A file that cannot be read whole (too large, nested too deep, malformed, a value of the wrong
// kind or outside 32 bits) is copied aside as "prefs.json.bad" (then ".bad.1", ".bad.2", ...,
// every earlier copy kept; an earlier copy of the same bytes is enough) before anything can overwrite
// it. A link that leads nowhere is such a file, not an absent one.
class Prefs {
public:
    static constexpr std::string_view kFileName = "prefs.json";
    static constexpr std::uintmax_t kMaxFileBytes = 16u * 1024 * 1024;
    // The file is an object of two objects of values.
    static constexpr std::size_t kMaxDepth = 2;

    explicit Prefs(std::string folder);

    // A key or text that is not UTF-8 is refused (logged, false) and the store keeps what it had.
    static bool SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int fallback = 0);
    static bool SetString(std::string_view key, std::string_view value);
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
    // Reads the file into the store; the text says why it was not read whole.
    std::string Read();
    void KeepAside(const std::string& problem, bool startedEmpty);
    Status Write();

    std::string folder_;
    std::string path_;
    // Set when an unreadable file could not be kept aside: it is then never overwritten.
    std::string keepFileBecause_;
    std::map<std::string, int, std::less<>> ints_;
    std::map<std::string, std::string, std::less<>> strings_;
    bool dirty_ = false;
};

}  // namespace engine
