#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/NumberFormat.h"
#include "engine/Time.h"
#include "engine/testing/TestWorld.h"
#include "save/AbstractSaveLoader.h"
#include "system/ui/MessageBoxContent.h"

namespace save_test {

// A storage back-end that keeps texts in memory and lets a test set each write's result and the
// write permission, and see every write with the frame it happened in.
class FakeSaveLoader : public AbstractSaveLoader {
public:
    struct WriteEntry {
        std::string key;
        std::string text;
        std::int64_t frame;
        bool hadCallback;
    };

    bool UseSaveWritePermission() override { return usePermission; }
    bool GetSaveWritePermission() override {
        ++permissionQueries;
        return permission;
    }
    void SubscribeToWritePermissionChange(std::function<void(bool)> action) override {
        permissionListener = std::move(action);
    }
    void Save(const std::string& key, const std::string& data,
              std::function<void(SaveLoadResultType)> onDoneCallback) override {
        writes.push_back({key, data, engine::Time::FrameCount(), static_cast<bool>(onDoneCallback)});
        SaveLoadResultType result = SaveLoadResultType::Success;
        if (!results.empty()) {
            result = results.front();
            results.erase(results.begin());
        }
        if (result == SaveLoadResultType::Success) {
            stored[key] = data;
        }
        if (onDoneCallback) {
            onDoneCallback(result);
        }
    }
    void Load(const std::string& key,
              std::function<void(std::optional<std::string>)> onDoneCallback) override {
        onDoneCallback(ForceLoad(key));
    }
    std::optional<std::string> ForceLoad(const std::string& key) override {
        auto found = stored.find(key);
        return found == stored.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    void Delete(const std::string& key) override { stored.erase(key); }
    void Clear() override { stored.clear(); }

    void SetPermission(bool value) {
        permission = value;
        if (permissionListener) {
            permissionListener(value);
        }
    }

    std::map<std::string, std::string> stored;
    std::vector<WriteEntry> writes;
    // Results of the next writes, in order; Success once they run out.
    std::vector<SaveLoadResultType> results;
    bool usePermission = false;
    bool permission = true;
    int permissionQueries = 0;
    std::function<void(bool)> permissionListener;
};

// The save settings a test runs with, written as the content's data asset.
inline void WriteSaveSettings(engine::testing::TestWorld& world, double preQuitExtraTimeDelay = 2.0,
                              bool useUi = false) {
    world.WriteContent(
        "Resources/SaveLoadDataManager.json",
        std::string("{\"type\": \"SaveLoadDataManager\", \"fields\": {\"UseUIWhileSaving\": ") +
            (useUi ? "true" : "false") +
            ", \"PreQuitExtraTimeDelay\": " + engine::FormatShortest(preQuitExtraTimeDelay) + "}}");
}

// Message entries with both buttons for the save-error kinds, so a test can answer them.
inline void WriteSaveMessages(engine::testing::TestWorld& world) {
    message_box_test::WriteMessageBox(world, R"([
        {"Type": 1, "Title": "t", "Message": "m", "YesString": "yes", "NoString": "no"},
        {"Type": 2, "Title": "t", "Message": "m", "YesString": "yes", "NoString": "no"}])");
}

}  // namespace save_test
