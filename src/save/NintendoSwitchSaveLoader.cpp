/*
 * Turns each save into a number of write entries and passes changes of the write permission on to
 * a subscriber. Save builds the payload and charges its size to the counter that Setup creates,
 * then reports Success. CustomUpdate has to keep running, because it lets the counter drop old
 * entries and so give the permission back.
 */
#include "save/NintendoSwitchSaveLoader.h"

#include <cmath>

#include "engine/Log.h"
#include "serialization/BinaryWriter.h"

NintendoSwitchSaveLoader::~NintendoSwitchSaveLoader() {
    if (_didInitialize) {
        engine::Log::Error("Destructor called");
    }
}

// One subscriber is held: a later call replaces the earlier action.
void NintendoSwitchSaveLoader::SubscribeToWritePermissionChange(std::function<void(bool)> action) {
    _writePermissionChangeCallback = std::move(action);
}

void NintendoSwitchSaveLoader::Save(const std::string& key, const std::string& myData,
                                    std::function<void(SaveLoadResultType)> onDoneCallback) {
    InternalSave(key, myData);
    if (onDoneCallback) {
        onDoneCallback(SaveLoadResultType::Success);
    }
}

void NintendoSwitchSaveLoader::Load(const std::string&, std::function<void(std::optional<std::string>)>) {}

std::optional<std::string> NintendoSwitchSaveLoader::ForceLoad(const std::string&) {
    return std::nullopt;
}

void NintendoSwitchSaveLoader::Delete(const std::string&) {}

void NintendoSwitchSaveLoader::Clear() {}

void NintendoSwitchSaveLoader::Setup(std::function<void()> onInitializedDoneCallback,
                                     std::function<void(bool)>) {
    // A repeated Setup keeps the first counter with its entries and does not call the new
    // callback.
    if (_didInitialize) {
        return;
    }
    _didInitialize = true;
    WriteCounter = std::make_unique<NintendoSwitchWriteCounter>();
    WriteCounter->Initialize([this](bool permission) { CallbackOnWritePermissionChanged(permission); });
    if (onInitializedDoneCallback) {
        onInitializedDoneCallback();
    }
}

void NintendoSwitchSaveLoader::Unsetup() {}

void NintendoSwitchSaveLoader::CustomUpdate() {
    if (WriteCounter) {
        WriteCounter->CustomUpdate();
    }
}

// The version takes four bytes and a short text's length one, so a five-byte text gives 4 + 1 + 5
// = 10 bytes.
std::vector<std::uint8_t> NintendoSwitchSaveLoader::BuildPayload(const std::string& text) {
    serialization::BinaryWriter writer;
    writer.WriteInt32(saveDataVersion);
    writer.WriteString(text);
    return writer.Bytes();
}

std::string NintendoSwitchSaveLoader::GetFilePath(const std::string& mount, const std::string& keyFileName) {
    return mount + ":/" + keyFileName;
}

void NintendoSwitchSaveLoader::InternalSave(const std::string& key, const std::string& myData) {
    // The console storage is not part of this system: the path is formed as the storage would need it,
    // and only the write quota is kept.
    (void)GetFilePath(mountName, key);
    InternalWrite(BuildPayload(myData));
}

void NintendoSwitchSaveLoader::InternalWrite(const std::vector<std::uint8_t>& payload) {
    // Before Setup there is no counter, and a save is charged nothing.
    if (!WriteCounter) {
        return;
    }
    // The division is done in double so that ceil can round a part block up; integer division
    // would already have dropped it.
    const double blocks =
        std::ceil(static_cast<double>(payload.size()) / static_cast<double>(JOURNAL_FILE_SIZE));
    // Two entries come on top of the blocks: a 10-byte payload is 1 block and costs 3 entries, one
    // of 20938753 bytes is 2 blocks and costs 4.
    WriteCounter->AddWriteRequest(static_cast<int>(blocks) + 2);
}

void NintendoSwitchSaveLoader::CallbackOnWritePermissionChanged(bool writePermission) {
    // Stored before the callback runs, so a subscriber that asks GetSaveWritePermission gets the
    // new value.
    WritePermission = writePermission;
    if (_writePermissionChangeCallback) {
        _writePermissionChangeCallback(writePermission);
    }
}
