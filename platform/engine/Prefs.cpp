/*
 * Loads the preferences file into two maps when the store is built, and writes both maps back as
 * one JSON document. The static calls work on the store of the current runtime. A change marks the
 * store dirty, and only a successful write clears the mark. A file that was not read whole is kept
 * aside during loading; if that fails, the store goes on working in memory but refuses to write
 * for the rest of its life.
 */
#include "engine/Prefs.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/AsideCopy.h"
#include "engine/FileSystem.h"
#include "engine/JsonBounds.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/Runtime.h"
#include "engine/Utf8.h"

namespace engine {

Prefs::Prefs(std::string folder) : folder_(std::move(folder)) {
    path_ = FileSystem::Join(folder_, kFileName);
    Load();
}

Prefs& Prefs::Instance() {
    return Runtime::Current().GetPrefs();
}

void Prefs::Load() {
    // A link that leads nowhere or in a loop is something there that cannot be read, not an absent file.
    std::error_code ec;
    // symlink_status looks at the link itself, so a dangling link goes on to Read, while a plain
    // absent file leaves the store empty without a message.
    if (std::filesystem::symlink_status(path_, ec).type() == std::filesystem::file_type::not_found) {
        return;
    }
    // Read may fill the maps and still report a problem. Unchanged counts mean that nothing was
    // taken in, which decides the wording of the log line.
    const std::size_t intCount = ints_.size();
    const std::size_t stringCount = strings_.size();
    if (const std::string problem = Read(); !problem.empty()) {
        KeepAside(problem, ints_.size() == intCount && strings_.size() == stringCount);
    }
}

std::string Prefs::Read() {
    const std::optional<std::uintmax_t> size = FileSystem::Size(path_);
    if (!size) {
        return "not a readable file";
    }
    if (*size > kMaxFileBytes) {
        return "larger than " + FormatInt(static_cast<std::int64_t>(kMaxFileBytes)) + " bytes";
    }
    base::Result<std::string> text = FileSystem::ReadText(path_, kMaxFileBytes);
    if (!text) {
        return "cannot be read";
    }
    if (JsonBounds::NestsDeeperThan(*text, kMaxDepth)) {
        return "nested deeper than " + FormatInt(static_cast<std::int64_t>(kMaxDepth)) + " levels";
    }
    // With exceptions turned off, a syntax error comes back as a discarded value, tested next.
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded()) {
        return "malformed JSON";
    }
    // Either section may be missing: {"ints": {"a": 1}} is accepted, while a top-level array is
    // refused.
    const auto ints = doc.is_object() ? doc.find("ints") : doc.end();
    const auto strings = doc.is_object() ? doc.find("strings") : doc.end();
    if (!doc.is_object() || (ints != doc.end() && !ints->is_object()) ||
        (strings != doc.end() && !strings->is_object())) {
        return "not an object of \"ints\" and \"strings\"";
    }
    // A bad entry is skipped and the rest still load; only the first one is reported. With {"a":
    // 1, "b": "x"} under "ints", a is stored and b becomes the problem.
    std::string problem;
    if (ints != doc.end()) {
        for (const auto& [key, value] : ints->items()) {
            if (JsonBounds::IntegerFits<std::int32_t>(value)) {
                ints_[key] = value.get<int>();
            } else if (problem.empty()) {
                problem = "the value of int key '" + key + "' is not a 32-bit integer";
            }
        }
    }
    if (strings != doc.end()) {
        for (const auto& [key, value] : strings->items()) {
            if (value.is_string()) {
                strings_[key] = value.get<std::string>();
            } else if (problem.empty()) {
                problem = "the value of string key '" + key + "' is not a string";
            }
        }
    }
    return problem;
}

void Prefs::KeepAside(const std::string& problem, bool startedEmpty) {
    const std::string what = "Preferences file " + path_ + " is unreadable (" + problem + ")" +
                             (startedEmpty ? "; starting empty" : "; the rest of it is read");
    const base::Result<AsideCopy::Kept> kept = AsideCopy::OfFile(path_, path_ + ".bad");
    if (!kept) {
        // This text doubles as a flag: while it is not empty, Write returns it as an error and
        // leaves the file alone.
        keepFileBecause_ = what + " and could not be kept aside: " + kept.Message();
        Log::Error(keepFileBecause_ + "; it will not be overwritten");
        return;
    }
    Log::Error(what + ", the old file is kept as " + kept->path +
               (kept->earlier ? " (by an earlier start)" : ""));
}

namespace {

// Runs before the setters touch the maps, so a refused call changes nothing. JSON text must be
// UTF-8, and Write would replace invalid bytes, so such a key would not read back as it was set.
bool RefusedAsNotUtf8(std::string_view key, std::string_view value) {
    if (!Utf8::IsValid(key)) {
        Log::Error("Preferences: a key that is not valid UTF-8 is refused");
        return true;
    }
    if (!Utf8::IsValid(value)) {
        Log::Error("Preferences: the value of key '" + std::string(key) +
                   "' is not valid UTF-8 and is refused");
        return true;
    }
    return false;
}

}  // namespace

bool Prefs::SetInt(std::string_view key, int value) {
    if (RefusedAsNotUtf8(key, {})) {
        return false;
    }
    Prefs& self = Instance();
    // Dropping the key from the other map keeps it to one kind of value. The map's transparent
    // comparison lets find take the view without building a string.
    if (auto it = self.strings_.find(key); it != self.strings_.end()) {
        self.strings_.erase(it);
    }
    self.ints_.insert_or_assign(std::string(key), value);
    self.dirty_ = true;
    return true;
}

int Prefs::GetInt(std::string_view key, int fallback) {
    const Prefs& self = Instance();
    auto it = self.ints_.find(key);
    // A key that holds a string counts as absent here: after SetString("a", "5"), GetInt("a", 7)
    // gives 7.
    return it == self.ints_.end() ? fallback : it->second;
}

bool Prefs::SetString(std::string_view key, std::string_view value) {
    if (RefusedAsNotUtf8(key, value)) {
        return false;
    }
    Prefs& self = Instance();
    if (auto it = self.ints_.find(key); it != self.ints_.end()) {
        self.ints_.erase(it);
    }
    self.strings_.insert_or_assign(std::string(key), std::string(value));
    self.dirty_ = true;
    return true;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    const Prefs& self = Instance();
    auto it = self.strings_.find(key);
    return it == self.strings_.end() ? std::string(fallback) : it->second;
}

bool Prefs::HasKey(std::string_view key) {
    const Prefs& self = Instance();
    return self.ints_.find(key) != self.ints_.end() || self.strings_.find(key) != self.strings_.end();
}

// Marks the store dirty only when something was removed, so deleting an unknown key causes no
// write in SaveIfDirty.
void Prefs::DeleteKey(std::string_view key) {
    Prefs& self = Instance();
    if (auto it = self.ints_.find(key); it != self.ints_.end()) {
        self.ints_.erase(it);
        self.dirty_ = true;
    }
    if (auto it = self.strings_.find(key); it != self.strings_.end()) {
        self.strings_.erase(it);
        self.dirty_ = true;
    }
}

void Prefs::DeleteAll() {
    Prefs& self = Instance();
    self.ints_.clear();
    self.strings_.clear();
    self.dirty_ = true;
}

Status Prefs::Save() {
    return Instance().Write();
}

Status Prefs::SaveIfDirty() {
    return dirty_ ? Write() : Status::Ok();
}

Status Prefs::Write() {
    if (!keepFileBecause_.empty()) {
        Log::Error("Preferences not saved: " + keepFileBecause_);
        return Status::Error(keepFileBecause_);
    }
    // Both sections start as empty objects, so an empty store still writes a document that Read
    // accepts.
    nlohmann::json doc = {{"ints", nlohmann::json::object()}, {"strings", nlohmann::json::object()}};
    for (const auto& [key, value] : ints_) {
        doc["ints"][key] = value;
    }
    for (const auto& [key, value] : strings_) {
        doc["strings"][key] = value;
    }
    Status status = FileSystem::CreateFolder(folder_);
    if (status) {
        // The replace handler makes dump substitute invalid UTF-8 instead of throwing.
        status = FileSystem::WriteText(
            path_, doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
    }
    if (!status) {
        // Returned, not logged: the caller reports the failure in its own words, once.
        return status;
    }
    // Reached only after a successful write, so a failed save stays dirty and the next SaveIfDirty
    // tries again.
    dirty_ = false;
    return status;
}

}  // namespace engine
