#pragma once

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "adventure/FrameworkLevelStorage.h"
#include "adventure/FrameworkOptions.h"
#include "adventure/FrameworkPlayer.h"
#include "adventure/FrameworkRuntimeInventory.h"
#include "adventure/FrameworkRuntimeVariables.h"
#include "adventure/FrameworkSaveFile.h"
#include "adventure/FrameworkSaveText.h"
#include "adventure/FrameworkSceneChanger.h"
#include "adventure/FrameworkSeams.h"
#include "adventure/FrameworkServiceLocator.h"
#include "adventure/FrameworkTextParts.h"
#include "adventure/FrameworkVariablesData.h"
#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/DateFormat.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/Time.h"

namespace adventure {

// The copy's save games: one text file per slot in the persistent-data folder, named by the
// copy's prefix, "_", the slot number and the extension of the save method; slot 0 is the
// autosave. Saves are written atomically, so a failed write leaves the old file whole.
template <class E>
class FrameworkSaveSystem : public engine::Component {
public:
    using SaveFile = FrameworkSaveText<E>;

    static constexpr std::array<std::string_view, 3> kExtensions{".save", ".savx", ".savj"};
    static constexpr int kAutosaveSlot = 0;

    // What a load restores; episodes 2 and 3 can leave the scenes' objects alone.
    struct SelectiveLoad {
        bool loadSceneObjects = true;
    };

    std::vector<FrameworkSaveFile<E>> foundSaveFiles;
    SelectiveLoad activeSelectiveLoad;
    // Set while a load changes to the saved scene, so that the scene does not run its start list.
    bool loadingGame = false;

    static std::string GetSaveFileName(int slot, std::string_view extension = kExtensions[0]) {
        return std::string(E::saveFilePrefix) + "_" + engine::FormatInt(slot) + std::string(extension);
    }
    static std::string GetSaveFolder() { return engine::Application::PersistentDataPath(); }
    static std::string GetSavePath(int slot, std::string_view extension = kExtensions[0]) {
        return engine::FileSystem::Join(GetSaveFolder(), GetSaveFileName(slot, extension));
    }
    static std::string GetDefaultLabel(int slot) {
        return slot == kAutosaveSlot ? "Autosave" : "Save " + engine::FormatInt(slot);
    }
    // The default label followed by the short date the file was last written, in brackets.
    static std::string GetDatedLabel(int slot, const std::string& path) {
        std::string label = GetDefaultLabel(slot);
        if (const auto written = engine::FileSystem::LastWriteTime(path)) {
            label += " (" + engine::FormatShortDate(*written) + ")";
        }
        return label;
    }

    // The file of a slot: the first of the extensions that exists.
    static std::optional<std::string> FindSaveFile(int slot) {
        for (std::string_view extension : kExtensions) {
            std::string path = GetSavePath(slot, extension);
            if (engine::FileSystem::IsFile(path)) {
                return path;
            }
        }
        return std::nullopt;
    }

    // Lists the slots that have a file (a slot with several extensions once, by the first
    // extension found) and labels them: the dated default label, unless the options name the slot.
    std::vector<FrameworkSaveFile<E>> GatherSaveFiles() {
        foundSaveFiles.clear();
        for (int slot = 0; slot <= MaxSaves(); ++slot) {
            if (std::optional<std::string> path = FindSaveFile(slot)) {
                FrameworkSaveFile<E> found;
                found.ID = slot;
                if constexpr (E::hasAutosaveFlag) {
                    found.isAutoSave = slot == kAutosaveSlot;
                }
                found.label = GetDatedLabel(slot, *path);
                found.fileName = *path;
                foundSaveFiles.push_back(found);
            }
        }
        LabelFromOptions();
        return foundSaveFiles;
    }

    static bool SaveAutoSave() {
        auto* saveSystem = FrameworkServiceLocator<E>::SaveSystem();
        return saveSystem != nullptr && saveSystem->SaveGame(kAutosaveSlot);
    }

    // The current game as a save text.
    typename SaveFile::Contents GatherContents() {
        typename SaveFile::Contents contents;
        auto& main = contents.saveData.mainData;
        main.timeScale = static_cast<float>(engine::Time::TimeScale());
        if (auto* variables = FrameworkServiceLocator<E>::RuntimeVariables()) {
            main.runtimeVariablesData = FrameworkVariablesData::Create(variables->vars);
        }
        auto* changer = FrameworkServiceLocator<E>::SceneChanger();
        FrameworkPlayerData<E> player;
        if (auto* playerComponent = FrameworkServiceLocator<E>::Player()) {
            player.playerID = playerComponent->ID;
            main.currentPlayerID = playerComponent->ID;
        }
        if (changer != nullptr) {
            const auto current = changer->GetCurrentSceneInfo();
            player.currentScene = current.number;
            player.currentSceneName = current.name;
            player.previousScene = changer->previousSceneInfo.number;
            player.previousSceneName = changer->previousSceneInfo.name;
        }
        if (auto* inventory = FrameworkServiceLocator<E>::RuntimeInventory()) {
            player.inventoryData = inventory->GetInventoryData();
        }
        contents.saveData.playerData.push_back(player);
        if (auto* storage = FrameworkServiceLocator<E>::LevelStorage()) {
            if (changer != nullptr) {
                storage->StoreLevelData(changer->GetCurrentSceneInfo().number,
                                        FrameworkServiceLocator<E>::LocalVariables());
            }
            contents.levels = storage->allLevelData;
        }
        return contents;
    }

    bool SaveGame(int slot) {
        const auto written = SaveFile::Write(GatherContents());
        if (!written.ok()) {
            engine::Log::Error("Could not save slot " + engine::FormatInt(slot) + ": " + written.error);
            return false;
        }
        const std::string path = GetSavePath(slot);
        const engine::Status status = engine::FileSystem::WriteText(path, written.text);
        if (!status) {
            engine::Log::Error("Could not save slot " + engine::FormatInt(slot) + ": " + status.Message());
            // The player is told: going on would leave an older save for the next continue.
            FrameworkSeams<E>::Get().saveFailed(path, written.text);
            return false;
        }
        return true;
    }

    // Saves into the slot and, in the releases that keep save labels in the options record,
    // relabels the slot (with the new label, or its dated default label when none is given) and stores
    // the labels and the slot as the last save in the current options.
    bool SaveGame(int slot, bool overwriteLabel, std::string_view newLabel) {
        if (!SaveGame(slot)) {
            return false;
        }
        if constexpr (E::keepsSaveLabelsInOptions) {
            GatherSaveFiles();
            if (overwriteLabel) {
                for (auto& file : foundSaveFiles) {
                    if (file.ID == slot) {
                        file.label =
                            newLabel.empty() ? GetDatedLabel(slot, file.fileName) : std::string(newLabel);
                    }
                }
            }
            if (auto* options = FrameworkServiceLocator<E>::Options()) {
                if (!options->optionsData) {
                    options->optionsData =
                        FrameworkOptions<E>::DefaultRecord(FrameworkOptions<E>::GetActiveProfileID());
                }
                options->optionsData->saveFileNames = SaveLabelsText();
                options->optionsData->lastSaveID = slot;
                options->SavePrefs();
            }
        }
        return true;
    }

    // Loads the slot's file: the one the last gathering listed for it, else the first extension
    // that exists.
    bool LoadGame(int slot) {
        std::optional<std::string> path;
        for (const auto& file : foundSaveFiles) {
            if (file.ID == slot && engine::FileSystem::IsFile(file.fileName)) {
                path = file.fileName;
                break;
            }
        }
        if (!path) {
            path = FindSaveFile(slot);
        }
        if (!path) {
            engine::Log::Error("No save file at " + GetSavePath(slot));
            return false;
        }
        const auto text = engine::FileSystem::ReadText(*path, kMaxSaveFileBytes);
        if (!text) {
            engine::Log::Error("The save file " + *path + " could not be read: " + text.Message());
            return false;
        }
        return LoadSaveGame(*text, *path);
    }

    // Loads a whole game from a save text and changes to its scene. Episodes 1 to 3 convert a
    // save that carries the transfer marker once its records are read.
    // `file` names the file the text came from, for the log.
    bool LoadSaveGame(std::string_view text, std::string_view file = {}) {
        auto& seams = FrameworkSeams<E>::Get();
        bool transferred = false;
        std::string saveText(text);
        if constexpr (E::convertsTransferredSaves) {
            const auto& marker = seams.transferMarker;
            if (!marker.empty() && saveText.size() >= marker.size() &&
                saveText.compare(saveText.size() - marker.size(), marker.size(), marker) == 0) {
                // The marker ends the text; the same letters can occur inside its Base64 data.
                saveText.resize(saveText.size() - marker.size());
                transferred = true;
            }
        }
        auto read = SaveFile::Read(saveText);
        if (!read.contents) {
            engine::Log::Error("The save file " + (file.empty() ? std::string() : std::string(file) + " ") +
                               "could not be loaded: " + read.error);
            return false;
        }
        auto& contents = *read.contents;
        const bool withLevels = !E::splitsRooms || activeSelectiveLoad.loadSceneObjects;
        if (transferred && withLevels) {
            seams.convertTransferredSave(contents.saveData.playerData, contents.levels);
            seams.transferredLoadFinished();
        }
        Apply(contents, withLevels);
        return true;
    }

    const std::optional<typename SaveFile::Contents>& LastLoaded() const { return lastLoaded_; }

private:
    static int MaxSaves() {
        const auto* references = FrameworkHelpers<E>::GetReferences();
        return references != nullptr && references->settingsManager ? references->settingsManager->maxSaves
                                                                    : 5;
    }

    void LabelFromOptions() {
        auto* options = FrameworkServiceLocator<E>::Options();
        if constexpr (E::guardsGatherWithoutOptions) {
            if (options == nullptr || !options->optionsData) {
                engine::Log::Exception("Tarnwick Logged Exception: optionsData == null");
                return;
            }
        }
        if (options == nullptr || !options->optionsData) {
            return;
        }
        // Each part is split at ':'; its second piece labels the save of the id in the first.
        FrameworkTextParts::ForEach(options->optionsData->saveFileNames, '|', [this](std::string_view entry) {
            const auto colon = entry.find(':');
            int id = 0;
            if (colon == std::string_view::npos ||
                !FrameworkTextParts::ParseInt(entry.substr(0, colon), id)) {
                return;
            }
            const std::string_view rest = entry.substr(colon + 1);
            const std::string_view label = rest.substr(0, rest.find(':'));
            for (auto& file : foundSaveFiles) {
                if (file.ID == id) {
                    file.label = std::string(label);
                }
            }
        });
    }

    // "id:label" for each listed file, joined by '|'; the separators are taken out of the labels.
    std::string SaveLabelsText() const {
        std::string text;
        for (const auto& file : foundSaveFiles) {
            if (!text.empty()) {
                text += '|';
            }
            text += engine::FormatInt(file.ID) + ":";
            for (char c : file.label) {
                if (c != ':' && c != '|') {
                    text += c;
                }
            }
        }
        return text;
    }

    void Apply(const typename SaveFile::Contents& contents, bool withLevels) {
        lastLoaded_ = contents;
        const auto& main = contents.saveData.mainData;
        // A stored scale that is no number, or below 0, would stop or break the game's clock for good.
        if (std::isfinite(main.timeScale) && main.timeScale >= 0.0f) {
            engine::Time::SetTimeScale(main.timeScale);
        } else {
            engine::Log::Warning("The save's time scale " + engine::FormatFixed(main.timeScale, 3) +
                                 " is not usable, the game runs at time scale 1");
            engine::Time::SetTimeScale(1.0);
        }
        if (auto* variables = FrameworkServiceLocator<E>::RuntimeVariables()) {
            FrameworkVariablesData::Apply(main.runtimeVariablesData, variables->vars);
        }
        if (withLevels) {
            if (auto* storage = FrameworkServiceLocator<E>::LevelStorage()) {
                storage->allLevelData = contents.levels;
            }
        }
        const FrameworkPlayerData<E>* player = nullptr;
        for (const auto& record : contents.saveData.playerData) {
            if (record.playerID == main.currentPlayerID) {
                player = &record;
                break;
            }
        }
        if (player == nullptr) {
            return;
        }
        if (auto* inventory = FrameworkServiceLocator<E>::RuntimeInventory()) {
            inventory->SetInventoryData(player->inventoryData);
        }
        if constexpr (E::unloadsAssetsAfterLoads) {
            FrameworkSeams<E>::Get().unloadUnusedAssets();
        }
        if (auto* changer = FrameworkServiceLocator<E>::SceneChanger()) {
            loadingGame = true;
            changer->ChangeScene({player->currentSceneName, player->currentScene}, false, true);
            changer->previousSceneInfo = {player->previousSceneName, player->previousScene};
        }
    }

    std::optional<typename SaveFile::Contents> lastLoaded_;
};

}  // namespace adventure
