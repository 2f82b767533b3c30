#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/ValueTask.h"
#include "core/YieldingRoutine.h"
#include "engine/ClassState.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "launcher/LauncherLoadUIManager.h"
#include "legacy_transfer/CEepisodeIDenum.h"
#include "legacy_transfer/CutRelatedInformation.h"
#include "legacy_transfer/StandaloneStreamRewrite.h"

namespace VTL_123 {

// The launcher's panel through which the player imports the save games of one separately sold episode
// (1 to 3) into this edition's save folder: each file's stored type names are rewritten into the
// episode's framework namespace and the file is marked, so that the episode's framework copy converts its
// scene numbers when it is loaded. Every step goes to a transfer log, with copies of the files replaced.
// An import converts every file in memory before it touches this edition's files, and puts them back when
// writing fails, so a failed import leaves the player's saves as they were.
class VTLStandaloneSaveFileTransfer : public engine::Component {
public:
    static constexpr std::string_view EP1IDENTIFIER = "Vantrell_";
    static constexpr std::string_view EP2IDENTIFIER = "VantrellE2_";
    static constexpr std::string_view EP3IDENTIFIER = "VTL_Episode_3_";
    static constexpr std::string_view SAVEFILEEXTENSION = ".save";
    // Names of the separately sold episodes' own save folders.
    static constexpr std::string_view _ep1SaveFolderName = "Vantrell";
    static constexpr std::string_view _ep2SaveFolderName = "VTL Episode 2";
    static constexpr std::string_view _ep3SaveFolderName = "VTL Episode 3";

    // The source folders of episodes 1 to 3 that a panel takes when its scene leaves its own empty; empty
    // by default, as on the Android target, where no separately sold episode can be installed.
    static inline engine::ClassState<std::array<std::string, 3>> StandaloneSavePathSettings;

    engine::Ref<engine::Text> InfoMessage;
    engine::Ref<engine::Button> YESButton;
    engine::Ref<engine::Button> BackButton;
    engine::Ref<engine::Button> OKButton;
    // The launcher's continue list, refreshed after an import.
    engine::Ref<::LauncherLoadUIManager> LauncherLoadUIManager;

    std::string _warningMsg_part1;
    std::string _warningMsg_part2;
    std::string _withoutWarningMsg_part1;
    std::string _withoutWarningMsg_part2;
    std::string _noFilesToLoad_part1;
    std::string _noFilesToLoad_part2;
    std::string _episodeFolderNotFound_part1;
    std::string _episodeFolderNotFound_part2;
    std::string _importingInProgressMsg;
    std::string _importingSucessMsg;
    std::string _importErrorMsg;

    std::string _ep1StandaloneSavePath;
    std::string _ep2StandaloneSavePath;
    std::string _ep3StandaloneSavePath;
    std::string _collectorsEditionSavepath;
    int _episodeID = 0;
    std::string _MACFixMarkerPrefsKey = "IsMacSaveFileFixDone";

    static VTLStandaloneSaveFileTransfer* Instance() { return instance_.Get(); }

    void GetDynamicLocalisation(int languageID);
    // Prepares the panel for episode 1, 2 or 3: binds the confirm button to its import and tells the
    // player what it will do, or why there is nothing to import.
    void InitializeImportPanel(int epID);
    void ImportFromEpisode1();
    void ImportFromEpisode2();
    void ImportFromEpisode3();

    // Wraps a frame-stepped task in a value-returning task, started as a routine of the owner.
    template <typename T>
    static std::shared_ptr<ValueTask<T>> StartValueTask(engine::Component& owner, YieldingRoutine routine) {
        auto task = std::make_shared<ValueTask<T>>();
        task->task = owner.StartRoutine(task->InternalRoutine(std::move(routine)));
        return task;
    }

    // The names (without folder) of the files of a folder that contain ".save", in listing order.
    static std::vector<std::string> GetSaveFileNamesInFolder(const std::string& url);
    // This edition's save-file names that contain the identifier.
    std::vector<std::string> GetCollectorsSaveFilesForEpisode(
        std::string_view episodeFileNameIdentifier) const;
    static bool DoAutosaveFileExists(const std::vector<std::string>& fileNames);
    // Whether a save file already names this edition's types (either stream has nothing to rewrite).
    // Raises an error for a file that cannot be read as a save text.
    static bool IsCollectorsSaveFile(const std::string& fileUrl);

    // The stream rewritten into the episode's namespace (StandaloneStreamRewrite).
    static std::optional<std::string> GetStringToWrite(
        CEepisodeIDenum episode, std::span<const std::uint8_t> streamMainData,
        const std::vector<CutRelatedInformation>& CutListMain) {
        return StandaloneStreamRewrite::GetStringToWrite(episode, streamMainData, CutListMain);
    }
    static std::string AdjustNamespaceString(const std::string& name, CEepisodeIDenum episode) {
        return StandaloneStreamRewrite::AdjustNamespaceString(name, episode);
    }
    // The text this edition keeps for a separately sold episode's save text: tag kept on the main part,
    // both streams rewritten, the transfer marker at the end. Raises an error naming what is wrong.
    static std::string ConvertSaveText(CEepisodeIDenum episode, std::string_view text);

    // The desktop repair of old save files: this edition's files that an older build wrote into the
    // separately sold episode 1's folder move into this edition's folder, both folders' episode-1 files
    // are renumbered without gaps, and the key store records that the repair ran.
    void TryFixOldMACSaveFiles();
    void AdjustMACSaveFilesIDs();
    bool GetMACFixMarkerFromPrefs() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    enum class Layout { Acknowledge, Confirm, NoButtons };

    const std::string& SourceFolder(CEepisodeIDenum episode) const;
    void ShowLayout(Layout layout);
    void SetInfoMessage(const std::string& text);
    void StartImport(CEepisodeIDenum episode);
    engine::Routine ImportFromEpisodeWithErrorHandling(CEepisodeIDenum episode,
                                                       std::string episodeFileNameIdentifier,
                                                       std::string episodeSavePat);
    YieldingRoutine ImportFromEpisode(CEepisodeIDenum episode, std::string episodeFileNameIdentifier,
                                      std::string episodeSavePath);
    // The names of the episode's save files in the source folder; names that could reach outside the
    // folder are left out, with an error line in the transfer log when asked.
    std::vector<std::string> GetStandaloneSaveFilesForEpisode(const std::string& folder,
                                                              std::string_view episodeFileNameIdentifier,
                                                              bool reportRefused) const;
    // The converted files that an import stopped midway (the game was killed) left staged in the
    // transfer folders.
    void RemoveStagedFiles() const;
    // Puts the converted files in place of this edition's files of the episode (`replaced`), all or none.
    void ReplaceCollectorsSaveFiles(const std::vector<std::string>& replaced,
                                    const std::vector<std::pair<std::string, std::string>>& converted);
    void DeleteCollectorsSaveFilesForEpisode(const std::vector<std::string>& fileNames);
    void SaveMACFixMarkerToPrefs();
    void AdjustEp1StandaoneSaveFilesMACFix();
    void AdjustCollectorsEp1SaveFilesMACFix();
    void RenumberEp1SaveFiles(const std::string& folder, bool collectors);

    static inline engine::Ref<VTLStandaloneSaveFileTransfer> instance_;
};

}  // namespace VTL_123
