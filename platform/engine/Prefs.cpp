#include "engine/Prefs.h"

#include <nlohmann/json.hpp>

#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace engine {

Prefs::Prefs(std::string folder) : folder_(std::move(folder)) {
    path_ = FileSystem::Join(folder_, kFileName);
    Load();
}

Prefs& Prefs::Instance() {
    return Runtime::Current().GetPrefs();
}

void Prefs::Load() {
    if (!FileSystem::IsFile(path_)) {
        return;
    }
    base::Result<std::string> text = FileSystem::ReadText(path_);
    nlohmann::json doc = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    const nlohmann::json ints =
        doc.is_object() ? doc.value("ints", nlohmann::json::object()) : nlohmann::json();
    const nlohmann::json strings =
        doc.is_object() ? doc.value("strings", nlohmann::json::object()) : nlohmann::json();
    const bool valid = ints.is_object() && strings.is_object();
    if (!valid) {
        // Kept aside so that the next save does not destroy what may still be recovered.
        const std::string aside = path_ + ".bad";
        const Status moved = FileSystem::Copy(path_, aside);
        Log::Error("Preferences file " + path_ + " is unreadable; starting empty" +
                   (moved ? ", the old file is kept as " + aside : std::string()));
        return;
    }
    for (const auto& [key, value] : ints.items()) {
        if (value.is_number_integer()) {
            ints_[key] = value.get<int>();
        }
    }
    for (const auto& [key, value] : strings.items()) {
        if (value.is_string()) {
            strings_[key] = value.get<std::string>();
        }
    }
}

void Prefs::SetInt(std::string_view key, int value) {
    Prefs& self = Instance();
    if (auto it = self.strings_.find(key); it != self.strings_.end()) {
        self.strings_.erase(it);
    }
    self.ints_.insert_or_assign(std::string(key), value);
    self.dirty_ = true;
}

int Prefs::GetInt(std::string_view key, int fallback) {
    const Prefs& self = Instance();
    auto it = self.ints_.find(key);
    return it == self.ints_.end() ? fallback : it->second;
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Prefs& self = Instance();
    if (auto it = self.ints_.find(key); it != self.ints_.end()) {
        self.ints_.erase(it);
    }
    self.strings_.insert_or_assign(std::string(key), std::string(value));
    self.dirty_ = true;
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
    nlohmann::json doc = {{"ints", nlohmann::json::object()}, {"strings", nlohmann::json::object()}};
    for (const auto& [key, value] : ints_) {
        doc["ints"][key] = value;
    }
    for (const auto& [key, value] : strings_) {
        doc["strings"][key] = value;
    }
    Status status = FileSystem::CreateFolder(folder_);
    if (status) {
        status = FileSystem::WriteText(
            path_, doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
    }
    if (!status) {
        // Returned, not logged: the caller reports the failure in its own words, once.
        return status;
    }
    dirty_ = false;
    return status;
}

}  // namespace engine
