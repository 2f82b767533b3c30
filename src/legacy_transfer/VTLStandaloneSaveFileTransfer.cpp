/*
 * Converts the save texts found in an episode's own folder and swaps them into the persistent data
 * folder. InitializeImportPanel binds the confirm button to an outer routine, which runs the
 * import as an inner task, waits for it and shows its error. The import backs up, converts in
 * memory, stages and then renames, so a source file that cannot be converted stops it before a
 * save is replaced. TryFixOldMACSaveFiles is a second path, which moves and renumbers episode-1
 * files. Both paths signal failure by exceptions caught at their top, write to the transfer log,
 * and need the folders that Awake sets.
 */
#include "legacy_transfer/VTLStandaloneSaveFileTransfer.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <stdexcept>

#include "adventure/FrameworkSaveFile.h"
#include "engine/Application.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/Runtime.h"
#include "engine/Waits.h"
#include "legacy_transfer/BinarySerializationStreamAnalyzer.h"
#include "legacy_transfer/VTLDynamicLocalisation.h"
#include "legacy_transfer/VTLLegacyLoadDiagnostics.h"
#include "legacy_transfer/VTLSceneMapper.h"
#include "localization/UniversalOptions.h"
#include "save/SaveLoadUtility.h"
#include "serialization/Base64.h"
#include "serialization/BinaryReader.h"

namespace VTL_123 {

using engine::FileSystem;

namespace {

// The frame-stepped task type, as the import's first and last log lines name it.
constexpr std::string_view kTaskTypeName = "YieldingRoutine";
// A save text is laid out as an optional "Binary" tag, the main stream in Base64, "||", the level
// stream in Base64, and, once converted, the marker at the end.
constexpr std::string_view kBinaryTag = "Binary";
constexpr std::string_view kSeparator = "||";

// The helpers below turn a failed status or an empty result into an exception, so the steps of an
// import read in sequence and the first failure ends them all.
[[noreturn]] void Raise(const std::string& message) {
    throw std::runtime_error(message);
}

void Check(const engine::Status& status) {
    if (!status) {
        Raise(status.Message());
    }
}

// A log line that cannot be written raises too, and so ends the import or repair. The catch blocks
// call WriteTransferLog directly and drop its status instead, so that reporting one error cannot
// throw another.
void TransferLog(const std::string& line) {
    Check(VTLLegacyLoadDiagnostics::WriteTransferLog(line, false));
}
void TransferError(const std::string& line) {
    Check(VTLLegacyLoadDiagnostics::WriteTransferLog(line, true));
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// A backslash is a character of a name here, not a separator: "..\\x.save" is that whole name.
std::string LeafName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The transfer stages its converted files under this prefix in the transfer folder.
constexpr std::string_view kStagedPrefix = "Converted_";

// Takes off one marker at the very end and leaves a text without it unchanged. ConvertSaveText
// appends the marker again, so converting a converted text does not pile up markers.
std::string_view StripMarker(std::string_view text) {
    const std::string_view marker = VTLSceneMapper::STANDALONEMARKERSTRING;
    if (text.size() >= marker.size() && text.substr(text.size() - marker.size()) == marker) {
        text.remove_suffix(marker.size());
    }
    return text;
}

// A save text's two streams as bytes, and whether the main part carried the tag.
struct SaveStreams {
    bool tagged = false;
    std::vector<std::uint8_t> main;
    std::vector<std::uint8_t> levels;
};

// Example: "BinaryQUJD||REVG" gives tagged = true, main = the bytes of "ABC" and levels = the
// bytes of "DEF". Without the tag the streams are the same and tagged stays false.
SaveStreams ReadSaveStreams(std::string_view text) {
    // A file converted before ends with the marker, which is no part of the level stream.
    text = StripMarker(text);
    SaveStreams streams;
    if (text.substr(0, kBinaryTag.size()) == kBinaryTag) {
        streams.tagged = true;
        text.remove_prefix(kBinaryTag.size());
    }
    // The bar is not in the Base64 alphabet, so the first "||" cannot lie inside the main stream.
    const std::size_t separator = text.find(kSeparator);
    if (separator == std::string_view::npos) {
        Raise("the save text has no \"||\" between its main and its level data");
    }
    auto main = serialization::Base64::Decode(text.substr(0, separator));
    auto levels = serialization::Base64::Decode(text.substr(separator + kSeparator.size()));
    if (!main || !levels) {
        Raise("the save text is not valid Base64");
    }
    streams.main = std::move(*main);
    streams.levels = std::move(*levels);
    return streams;
}

// Lists the places in a stream that have to be rewritten. An empty list means there is nothing to
// rewrite, which IsCollectorsSaveFile relies on; a stream that cannot be read raises instead, so
// the two cases stay apart.
std::vector<CutRelatedInformation> Analyse(const std::vector<std::uint8_t>& bytes) {
    serialization::BinaryReader stream(bytes);
    BinarySerializationStreamAnalyzer analyzer;
    if (!analyzer.Read(stream)) {
        Raise(analyzer.Error()->message);
    }
    return analyzer.Analyze();
}

// The cuts must come from Analyse on these same bytes, because they describe places in that one
// stream.
std::string Rewrite(CEepisodeIDenum episode, const std::vector<std::uint8_t>& bytes,
                    const std::vector<CutRelatedInformation>& cuts) {
    auto text = VTLStandaloneSaveFileTransfer::GetStringToWrite(episode, bytes, cuts);
    if (!text) {
        Raise("the stream's names could not be rewritten");
    }
    return std::move(*text);
}

// The reverse of the cast in InitializeImportPanel: the player sees episodes 1 to 3, the enum
// holds 0 to 2.
int EpisodeNumber(CEepisodeIDenum episode) {
    return static_cast<int>(episode) + 1;
}

// The identifiers are searched for anywhere in a file name, so none may occur within another.
// "VantrellE2_1.save" does not contain "Vantrell_", because an "E" follows the "l" there.
std::string_view Identifier(CEepisodeIDenum episode) {
    switch (episode) {
        case CEepisodeIDenum::Ep1:
            return VTLStandaloneSaveFileTransfer::EP1IDENTIFIER;
        case CEepisodeIDenum::Ep2:
            return VTLStandaloneSaveFileTransfer::EP2IDENTIFIER;
        case CEepisodeIDenum::Ep3:
            return VTLStandaloneSaveFileTransfer::EP3IDENTIFIER;
    }
    return {};
}

// The slot of an episode-1 save-file name: the number after the last "_" of its part before the first ".".
int SlotOf(const std::string& name) {
    // Example: "Vantrell_12.save" has the stem "Vantrell_12", the digits "12" and so slot 12.
    // "Vantrell_.save" leaves no digits and raises.
    const std::string stem = name.substr(0, name.find('.'));
    const std::size_t underscore = stem.rfind('_');
    int slot = 0;
    const std::string digits = underscore == std::string::npos ? std::string() : stem.substr(underscore + 1);
    // from_chars stops at the first character that is not part of the number without calling it an
    // error, so the end pointer is compared as well: "1a" is refused. A number too large for an
    // int comes back as an error.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), slot);
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) {
        Raise("the save file name \"" + name + "\" has no slot number");
    }
    return slot;
}

}  // namespace

// The first panel to wake becomes the shared instance. A later one destroys its own game object
// and returns before it sets a folder or touches staged files.
void VTLStandaloneSaveFileTransfer::Awake() {
    if (instance_ && instance_.Get() != this) {
        engine::Object::Destroy(GetGameObject());
        return;
    }
    // Must be set before RemoveStagedFiles, which builds the transfer folder's path from it.
    _collectorsEditionSavepath = engine::Application::PersistentDataPath();
    std::string* folders[] = {&_ep1StandaloneSavePath, &_ep2StandaloneSavePath, &_ep3StandaloneSavePath};
    for (std::size_t i = 0; i < 3; ++i) {
        // A folder set on the panel itself wins; the shared settings only fill in an empty one.
        if (folders[i]->empty()) {
            *folders[i] = StandaloneSavePathSettings[i];
        }
    }
    instance_ = this;
    // This runs before the panel can start an import of its own, so the sweep does not take files
    // that its own import still needs.
    RemoveStagedFiles();
}

// Looks one level deep: each folder directly under the transfers folder is one place where files
// may be staged. Only names with the staging prefix are deleted, so the backups and logs beside
// them stay.
void VTLStandaloneSaveFileTransfer::RemoveStagedFiles() const {
    namespace fs = std::filesystem;
    const fs::path transfers = fs::path(_collectorsEditionSavepath) /
                               VTLLegacyLoadDiagnostics::kLegacyDebugFolder /
                               VTLLegacyLoadDiagnostics::kTransfersFolder;
    std::error_code ec;
    // With an error code the iterator does not throw: if the transfers folder does not exist yet,
    // ec is set and the loop ends at once.
    for (fs::directory_iterator it(transfers, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code statusError;
        // symlink_status does not follow links, so a link to a folder does not count as a folder
        // here and nothing behind it is deleted.
        if (!fs::is_directory(it->symlink_status(statusError))) {
            continue;
        }
        const std::string pattern = std::string(kStagedPrefix) + "*";
        for (const std::string& staged : FileSystem::List(it->path().string(), pattern)) {
            // A file that cannot be deleted is passed over without a log line and is found again
            // by the next Awake.
            if (FileSystem::Delete(staged)) {
                engine::Log::Warning("Removed " + staged + ", staged by an import that did not finish");
            }
        }
    }
}

// Fills the messages in the current language. Until this has run, the panel's texts are whatever
// its fields already held.
void VTLStandaloneSaveFileTransfer::Start() {
    if (instance_.Get() == this) {
        GetDynamicLocalisation(UniversalOptions::CurrentUniversalOptions()->Language);
    }
}

// A duplicate that Awake destroyed also gets here, and must not clear the reference to the panel
// that is still in use.
void VTLStandaloneSaveFileTransfer::OnDestroy() {
    if (instance_.Get() == this) {
        instance_.Reset();
    }
}

// The texts come in pairs because InitializeImportPanel puts the episode number between part 1 and
// part 2, which lets each language place the number inside its sentence.
void VTLStandaloneSaveFileTransfer::GetDynamicLocalisation(int languageID) {
    const auto text = [languageID](int id) {
        return VTLDynamicLocalisation::GetLocalisedText(id, languageID);
    };
    _warningMsg_part1 = text(1) + "\n" + text(2);
    _warningMsg_part2 = text(3);
    _withoutWarningMsg_part1 = text(4);
    _withoutWarningMsg_part2 = text(5);
    _noFilesToLoad_part1 = text(6);
    _noFilesToLoad_part2 = text(7);
    _episodeFolderNotFound_part1 = text(8);
    _episodeFolderNotFound_part2 = text(9);
    _importingInProgressMsg = text(10);
    _importingSucessMsg = text(11);
    _importErrorMsg = text(12);
}

// Returns a reference to the panel's own field, so a later change of the field shows through it.
// Values other than Ep2 and Ep3 get the folder of episode 1.
const std::string& VTLStandaloneSaveFileTransfer::SourceFolder(CEepisodeIDenum episode) const {
    switch (episode) {
        case CEepisodeIDenum::Ep2:
            return _ep2StandaloneSavePath;
        case CEepisodeIDenum::Ep3:
            return _ep3StandaloneSavePath;
        case CEepisodeIDenum::Ep1:
            break;
    }
    return _ep1StandaloneSavePath;
}

// A button shows in exactly one layout and is hidden in the others. NoButtons matches none of the
// three, so the player cannot press anything while an import runs. A button that is not assigned
// is skipped.
void VTLStandaloneSaveFileTransfer::ShowLayout(Layout layout) {
    const auto show = [](const engine::Ref<engine::Button>& button, bool shown) {
        if (auto* b = button.Get()) {
            b->GetGameObject()->SetActive(shown);
        }
    };
    show(OKButton, layout == Layout::Acknowledge);
    show(BackButton, layout == Layout::Confirm);
    show(YESButton, layout == Layout::Confirm);
}

void VTLStandaloneSaveFileTransfer::SetInfoMessage(const std::string& text) {
    if (auto* message = InfoMessage.Get()) {
        message->SetText(text);
    }
}

void VTLStandaloneSaveFileTransfer::InitializeImportPanel(int epID) {
    if (auto* yes = YESButton.Get()) {
        // Comes before the range check. Opening the panel again would otherwise stack listeners
        // and start several imports with one press, and an episode number out of range must leave
        // the button without an import.
        yes->onClick.RemoveAllListeners();
    }
    _episodeID = epID;
    if (epID < 1 || epID > 3) {
        return;
    }
    const auto episode = static_cast<CEepisodeIDenum>(epID - 1);
    if (auto* yes = YESButton.Get()) {
        // The episode is captured by value, so the button keeps the one the panel was prepared
        // for.
        yes->onClick.AddListener([this, episode] { StartImport(episode); });
    }
    const std::string& folder = SourceFolder(episode);
    const bool folderExists = !folder.empty() && FileSystem::IsFolder(folder);
    std::string part1;
    std::string part2;
    // Passes false so that merely opening the panel writes no refused names to the transfer log;
    // the import itself lists the folder again and reports them.
    if (folderExists && !GetStandaloneSaveFilesForEpisode(folder, Identifier(episode), false).empty()) {
        // The warning is chosen when this edition already holds saves of the episode, since the
        // import replaces or deletes them.
        const bool replaces = !GetCollectorsSaveFilesForEpisode(Identifier(episode)).empty();
        part1 = replaces ? _warningMsg_part1 : _withoutWarningMsg_part1;
        part2 = replaces ? _warningMsg_part2 : _withoutWarningMsg_part2;
        ShowLayout(Layout::Confirm);
    } else {
        part1 = folderExists ? _noFilesToLoad_part1 : _episodeFolderNotFound_part1;
        part2 = folderExists ? _noFilesToLoad_part2 : _episodeFolderNotFound_part2;
        ShowLayout(Layout::Acknowledge);
    }
    // For episode 2 this gives part 1, a space, "2", a space and part 2.
    SetInfoMessage(part1 + " " + engine::FormatInt(epID) + " " + part2);
}

void VTLStandaloneSaveFileTransfer::ImportFromEpisode1() {
    StartImport(CEepisodeIDenum::Ep1);
}
void VTLStandaloneSaveFileTransfer::ImportFromEpisode2() {
    StartImport(CEepisodeIDenum::Ep2);
}
void VTLStandaloneSaveFileTransfer::ImportFromEpisode3() {
    StartImport(CEepisodeIDenum::Ep3);
}

// The routine takes its strings by value. It outlives this call, so it must hold its own copies
// and not the view or the reference passed here.
void VTLStandaloneSaveFileTransfer::StartImport(CEepisodeIDenum episode) {
    StartRoutine(
        ImportFromEpisodeWithErrorHandling(episode, std::string(Identifier(episode)), SourceFolder(episode)));
}

// Runs the import as a routine of its own and polls until that has stopped. Only then is the
// result read, inside the try, where a failure of the import is caught and shown to the player.
engine::Routine VTLStandaloneSaveFileTransfer::ImportFromEpisodeWithErrorHandling(
    CEepisodeIDenum episode, std::string episodeFileNameIdentifier, std::string episodeSavePat) {
    // The wait's lambda holds a copy of this shared pointer, so the task lives as long as it is
    // being polled.
    const auto task = StartValueTask<std::string>(
        *this, ImportFromEpisode(episode, episodeFileNameIdentifier, episodeSavePat));
    // A named wait: g++ 12 destroys a braced temporary holding a capturing lambda wrongly across a co_await.
    const engine::WaitWhile importRunning{
        [task] { return engine::Runtime::Current().Routines().IsRunning(task->task); }};
    co_await importRunning;
    try {
        // The import yields no text, so the line is empty; the import closed its transfer, so the line
        // opens a transfer folder of its own, which the next import in this run goes on in.
        const std::string value = task->Value().value_or(std::string());
        (void)VTLLegacyLoadDiagnostics::WriteTransferLog(value, false);
        engine::Log::Info(value);
    } catch (const std::exception& error) {
        // The transfer stays open: a retry goes on in its folder and log, its copies under free names.
        (void)VTLLegacyLoadDiagnostics::WriteTransferLog(std::string("EXCEPTION: ") + error.what(), true);
        SetInfoMessage(_importErrorMsg);
        // The import had hidden all buttons, so without this the player could not leave the panel
        // after an error.
        ShowLayout(Layout::Acknowledge);
        engine::Log::Error(_importErrorMsg + " " + error.what());
    }
}

// All file work happens before the only co_yield, in one step, so no other routine runs between
// the listing of the files and their replacement. Any failure on the way raises and leaves the
// rest undone.
YieldingRoutine VTLStandaloneSaveFileTransfer::ImportFromEpisode(CEepisodeIDenum episode,
                                                                 std::string episodeFileNameIdentifier,
                                                                 std::string episodeSavePath) {
    TransferLog(std::string(kTaskTypeName) + " ImportFromEpisode STARTED");
    ShowLayout(Layout::NoButtons);
    TransferLog("Created legacy debug log txt file");
    SetInfoMessage(_importingInProgressMsg);

    const std::vector<std::string> replaced = GetCollectorsSaveFilesForEpisode(episodeFileNameIdentifier);
    // The backup comes before any change, and a backup that fails ends the import.
    Check(VTLLegacyLoadDiagnostics::WriteBackupFiles(replaced));

    const std::vector<std::string> sources =
        GetStandaloneSaveFilesForEpisode(episodeSavePath, episodeFileNameIdentifier, true);
    Check(VTLLegacyLoadDiagnostics::WritStandaloneSaveFilesForDebuggingPurposes(episodeSavePath, sources));
    // The folder may have changed since the panel was prepared, and ImportFromEpisode1 to 3 can
    // start an import without it. The code below also takes sources.back(), which needs at least
    // one name.
    if (sources.empty()) {
        Raise("no save file of episode " + engine::FormatInt(EpisodeNumber(episode)) + " in \"" +
              episodeSavePath + "\"");
    }

    // Every file is converted before any of this edition's files is touched.
    std::vector<std::pair<std::string, std::string>> converted;
    for (const auto& name : sources) {
        // The size limit keeps an oversized file from being read into memory; it counts as a
        // failed read and ends the import.
        const auto text =
            FileSystem::ReadText(FileSystem::Join(episodeSavePath, name), adventure::kMaxSaveFileBytes);
        if (!text) {
            Raise(text.Message());
        }
        try {
            converted.emplace_back(name, ConvertSaveText(episode, *text));
        } catch (const std::exception& error) {
            // Puts the file's name in front, because the errors from the conversion do not say
            // which file they concern. One bad file fails the whole import.
            Raise(name + ": " + error.what());
        }
    }
    // Slot 0 is the autosave. If the source has none, the last file in listing order doubles as
    // it: "VantrellE2_3.save" is cut to "VantrellE2_3", then to "VantrellE2_", and its converted
    // text is added as "VantrellE2_0.save".
    if (!DoAutosaveFileExists(sources)) {
        const std::string& last = sources.back();
        std::string stem = last.substr(0, last.find('.'));
        stem = stem.substr(0, stem.rfind('_') + 1);
        converted.emplace_back(stem + "0.save", converted.back().second);
    }
    ReplaceCollectorsSaveFiles(replaced, converted);

    // The files are already in place here. Only the success message, the button and the list
    // refresh wait, so the progress message stays readable.
    co_yield engine::WaitForSeconds{3.0};

    SetInfoMessage(_importingSucessMsg);
    ShowLayout(Layout::Acknowledge);
    if (auto* saveList = LauncherLoadUIManager.Get()) {
        // Has to follow the replacement, or the list would show the old saves.
        saveList->FetchLoadData();
    }
    TransferLog(std::string(kTaskTypeName) + " ImportFromEpisode FINISHED");
    // Comes last, so that a failure at any earlier step leaves the transfer open for a retry.
    Check(VTLLegacyLoadDiagnostics::MarkTransferFinished());
}

std::vector<std::string> VTLStandaloneSaveFileTransfer::GetSaveFileNamesInFolder(const std::string& url) {
    std::vector<std::string> names;
    for (const auto& path : FileSystem::List(url)) {
        std::string name = LeafName(path);
        // The extension may stand anywhere in the name, so "Vantrell_1.save.bak" is listed as
        // well.
        if (Contains(name, SAVEFILEEXTENSION)) {
            names.push_back(std::move(name));
        }
    }
    return names;
}

// The names are later joined to the save folder to be overwritten or deleted, so a name that is
// not a plain file name is dropped here.
std::vector<std::string> VTLStandaloneSaveFileTransfer::GetCollectorsSaveFilesForEpisode(
    std::string_view episodeFileNameIdentifier) const {
    std::vector<std::string> names;
    for (auto& name : GetSaveFileNamesInFolder(_collectorsEditionSavepath)) {
        if (Contains(name, episodeFileNameIdentifier) && VTLLegacyLoadDiagnostics::IsPlainFileName(name)) {
            names.push_back(std::move(name));
        }
    }
    return names;
}

std::vector<std::string> VTLStandaloneSaveFileTransfer::GetStandaloneSaveFilesForEpisode(
    const std::string& folder, std::string_view episodeFileNameIdentifier, bool reportRefused) const {
    std::vector<std::string> names;
    // An empty path means no source folder is set for the episode, and gives an empty list without
    // a listing.
    if (folder.empty()) {
        return names;
    }
    for (auto& name : GetSaveFileNamesInFolder(folder)) {
        if (!Contains(name, episodeFileNameIdentifier)) {
            continue;
        }
        if (!VTLLegacyLoadDiagnostics::IsPlainFileName(name)) {
            if (reportRefused) {
                TransferError("Refused save file name \"" + name + "\"");
            }
            continue;
        }
        names.push_back(std::move(name));
    }
    return names;
}

bool VTLStandaloneSaveFileTransfer::DoAutosaveFileExists(const std::vector<std::string>& fileNames) {
    for (const auto& name : fileNames) {
        // The underscore belongs to the match: "Vantrell_10.save" contains "0.save" but not
        // "_0.save", so slot 10 is not taken for the autosave.
        if (Contains(name, "_0.save")) {
            return true;
        }
    }
    return false;
}

// Both streams are decoded and analysed before any output is built. Each is rewritten with its own
// cuts, and the parts are joined in the layout that ReadSaveStreams expects, so the result can be
// read again.
std::string VTLStandaloneSaveFileTransfer::ConvertSaveText(CEepisodeIDenum episode, std::string_view text) {
    const SaveStreams streams = ReadSaveStreams(text);
    const auto mainCuts = Analyse(streams.main);
    const auto levelCuts = Analyse(streams.levels);
    std::string result = streams.tagged ? std::string(kBinaryTag) : std::string();
    result += Rewrite(episode, streams.main, mainCuts);
    result += kSeparator;
    result += Rewrite(episode, streams.levels, levelCuts);
    result += VTLSceneMapper::STANDALONEMARKERSTRING;
    return result;
}

bool VTLStandaloneSaveFileTransfer::IsCollectorsSaveFile(const std::string& fileUrl) {
    const auto text = FileSystem::ReadText(fileUrl, adventure::kMaxSaveFileBytes);
    if (!text) {
        Raise(text.Message());
    }
    const SaveStreams streams = ReadSaveStreams(*text);
    // The level stream is analysed only when the main stream has something to rewrite, so a main
    // stream without cuts settles the answer alone.
    return Analyse(streams.main).empty() || Analyse(streams.levels).empty();
}

// Works in three phases: write all new files to the staging folder, rename them over the targets,
// then delete old files that got no successor. A failure in the first two undoes what they did and
// raises.
void VTLStandaloneSaveFileTransfer::ReplaceCollectorsSaveFiles(
    const std::vector<std::string>& replaced,
    const std::vector<std::pair<std::string, std::string>>& converted) {
    // Staged beside the backups first: a full disk fails here, before any of the player's files changes.
    const std::optional<std::string> staging = VTLLegacyLoadDiagnostics::CurrentTransferFolder();
    if (!staging) {
        Raise("the transfer folder could not be made");
    }
    // Filled in the order of converted, so staged[i] is the file for converted[i]; the rename loop
    // depends on that.
    std::vector<std::string> staged;
    const auto dropStaged = [&staged] {
        for (const auto& path : staged) {
            (void)FileSystem::Delete(path);
        }
    };
    for (const auto& [name, text] : converted) {
        const std::string path = FileSystem::Join(*staging, std::string(kStagedPrefix) + name);
        if (const engine::Status status = FileSystem::WriteText(path, text); !status) {
            dropStaged();
            Raise(status.Message());
        }
        staged.push_back(path);
    }
    // Renames replace the player's files one by one; what was replaced is put back if one fails.
    std::vector<std::pair<std::string, std::optional<std::string>>> done;
    for (std::size_t i = 0; i < converted.size(); ++i) {
        const std::string target = FileSystem::Join(_collectorsEditionSavepath, converted[i].first);
        // Nothing when there was no file: putting it back then deletes what the rename left.
        std::optional<std::string> old;
        // The old text is kept in memory until every rename has succeeded, since the rename itself
        // overwrites the file.
        if (base::Result<std::string> text = FileSystem::ReadText(target)) {
            old = std::move(*text);
        }
        if (const engine::Status status = FileSystem::Move(staged[i], target); !status) {
            // Holds only targets whose rename succeeded; the one that just failed is not among
            // them. A target that had a file gets its old text back, and one that had none is
            // deleted.
            for (const auto& [path, text] : done) {
                (void)(text ? FileSystem::WriteText(path, *text) : FileSystem::Delete(path));
            }
            // Files already renamed are no longer in the staging folder, so deleting them does
            // nothing, and the result is ignored.
            dropStaged();
            Raise(status.Message());
        }
        done.emplace_back(target, std::move(old));
    }
    // Example: with slots 0 to 3 in this edition and slots 0 and 1 imported, the files of slots 2
    // and 3 are stale. Left in place, they would mix an old playthrough with the imported one.
    std::vector<std::string> stale;
    for (const auto& name : replaced) {
        bool written = false;
        for (const auto& file : converted) {
            written = written || file.first == name;
        }
        if (!written) {
            stale.push_back(name);
        }
    }
    // Only reached once every new file is in place, so no old save is deleted for an import whose
    // renames failed.
    DeleteCollectorsSaveFilesForEpisode(stale);
}

void VTLStandaloneSaveFileTransfer::DeleteCollectorsSaveFilesForEpisode(
    const std::vector<std::string>& fileNames) {
    for (const auto& name : fileNames) {
        const std::string path = FileSystem::Join(_collectorsEditionSavepath, name);
        // A file that is already gone counts as deleted and does not end the import.
        if (FileSystem::Exists(path)) {
            Check(FileSystem::Delete(path));
        }
    }
    TransferLog("DeleteCollectorsSaveFilesForEpisode FINISHED");
}

bool VTLStandaloneSaveFileTransfer::GetMACFixMarkerFromPrefs() const {
    // A key that was never written reads as 0, so the repair counts as not done.
    return SaveLoadUtility::GetInt(_MACFixMarkerPrefsKey, 0) != 0;
}

void VTLStandaloneSaveFileTransfer::SaveMACFixMarkerToPrefs() {
    SaveLoadUtility::SetInt(_MACFixMarkerPrefsKey, 1);
}

// Does not look at the stored marker itself; a caller that wants the repair to run once asks
// GetMACFixMarkerFromPrefs first. Exceptions end here and go to the log, so the caller learns of a
// failure only through the marker staying unset.
void VTLStandaloneSaveFileTransfer::TryFixOldMACSaveFiles() {
    try {
        TransferLog("=================[ THIS IS MAC FIX TRANSFER LOG FILE] ==================");
        TransferLog("_ep1StandaloneSavePath: " + _ep1StandaloneSavePath);
        TransferLog("_ep2StandaloneSavePath: " + _ep2StandaloneSavePath);
        TransferLog("_ep3StandaloneSavePath: " + _ep3StandaloneSavePath);
        // The list is completed before the first move, so an episode-1 file that cannot be read
        // raises while all files are still where they were.
        std::vector<std::string> misplaced;
        for (const auto& name : GetSaveFileNamesInFolder(_ep1StandaloneSavePath)) {
            if (!VTLLegacyLoadDiagnostics::IsPlainFileName(name)) {
                continue;
            }
            // A name of episode 2 or 3 is enough, since neither belongs in this folder. Episode-1
            // names are the same in both editions, so only those files are opened and judged by
            // their content.
            if (Contains(name, EP2IDENTIFIER) || Contains(name, EP3IDENTIFIER) ||
                (Contains(name, EP1IDENTIFIER) &&
                 IsCollectorsSaveFile(FileSystem::Join(_ep1StandaloneSavePath, name)))) {
                misplaced.push_back(name);
            }
        }
        for (const auto& name : misplaced) {
            const std::string source = FileSystem::Join(_ep1StandaloneSavePath, name);
            const std::string target = FileSystem::Join(_collectorsEditionSavepath, name);
            // A save already in this edition's folder is not overwritten; the misplaced one then
            // stays where it is and the repair goes on.
            if (FileSystem::Exists(target)) {
                TransferLog(
                    "TryFixOldMACSaveFiles, file already exists in collectors folder, left as it is: " +
                    target);
                if (FileSystem::Exists(source)) {
                    TransferLog("TryFixOldMACSaveFiles, standalone file left in place: " + source);
                }
                continue;
            }
            // Copies first and deletes second, so a copy that fails leaves the only file
            // untouched.
            Check(FileSystem::Copy(source, target));
            Check(FileSystem::Delete(source));
            TransferLog("TryFixOldMACSaveFiles!s, copyed file from url " + source + "  TO URL: " + target +
                        " ALSO DELETED THIS FILE!");
        }
        // Follows the moves, because they take files out of one folder and add them to the other,
        // which changes the numbering of both.
        AdjustMACSaveFilesIDs();
        // Reached only if nothing raised before, so a repair that failed can run again.
        SaveMACFixMarkerToPrefs();
        Check(VTLLegacyLoadDiagnostics::MarkTransferFinished());
    } catch (const std::exception& error) {
        (void)VTLLegacyLoadDiagnostics::WriteTransferLog(
            std::string("EXCEPTION! FAILED TO TryFixOldMACSaveFiles, exception message: ") + error.what(),
            true);
    }
}

void VTLStandaloneSaveFileTransfer::AdjustMACSaveFilesIDs() {
    AdjustEp1StandaoneSaveFilesMACFix();
    AdjustCollectorsEp1SaveFilesMACFix();
}

void VTLStandaloneSaveFileTransfer::AdjustEp1StandaoneSaveFilesMACFix() {
    RenumberEp1SaveFiles(_ep1StandaloneSavePath, false);
}

void VTLStandaloneSaveFileTransfer::AdjustCollectorsEp1SaveFilesMACFix() {
    RenumberEp1SaveFiles(_collectorsEditionSavepath, true);
}

// Gives each episode-1 file its position in the listing as its slot. Example: files 0, 2 and 3,
// listed in that order, become 0, 1 and 2: the 2 moves to the free 1, which frees 2 for the 3.
void VTLStandaloneSaveFileTransfer::RenumberEp1SaveFiles(const std::string& folder, bool collectors) {
    const std::string operation =
        collectors ? "AdjustCollectorsEp1SaveFilesMACFix" : "AdjustEp1StandaoneSaveFilesMACFix";
    const std::string which = collectors ? "Collectors" : "Standalone";
    const std::string lower = collectors ? "collectors" : "standalone";
    TransferLog(operation + " START");
    std::vector<std::string> names;
    for (auto& name : GetSaveFileNamesInFolder(folder)) {
        if (Contains(name, EP1IDENTIFIER) && VTLLegacyLoadDiagnostics::IsPlainFileName(name)) {
            names.push_back(std::move(name));
        }
    }
    const std::string autosave = std::string(EP1IDENTIFIER) + "0.save";
    // With no files there is nothing to copy, and the loop below does nothing either. Otherwise
    // the last file listed is copied to slot 0.
    if (!names.empty() && std::find(names.begin(), names.end(), autosave) == names.end()) {
        const std::string path = FileSystem::Join(folder, autosave);
        Check(FileSystem::Copy(FileSystem::Join(folder, names.back()), path));
        // The new autosave goes to the front to take position 0. With files 1 and 2 the list
        // becomes 0, 1, 2 and all are in place; without the insertion, file 1 would be sent to
        // slot 0, which is now taken.
        names.insert(names.begin(), autosave);
        TransferLog("Auto save file for ep1 " + lower + " does not exits, creating new one");
        TransferLog("Created new autosave file: " + path);
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int index = static_cast<int>(i);
        // A name without a slot number raises here and ends the whole repair; files renamed before
        // it keep their new names.
        const int slot = SlotOf(names[i]);
        if (slot == index) {
            if (collectors) {
                TransferLog("Collectors ep1 save file index after fix copy is allready good: " + names[i]);
            }
            continue;
        }
        const std::string source = FileSystem::Join(folder, names[i]);
        const std::string target =
            FileSystem::Join(folder, std::string(EP1IDENTIFIER) + engine::FormatInt(index) + ".save");
        const std::string change = which + " ep1 save file index after fix copy ";
        // A taken slot is not overwritten: the file keeps its old number, and the loop goes on
        // with the next position.
        if (FileSystem::Exists(target) || !FileSystem::Exists(source)) {
            TransferLog(change + "SHOULD have been changed from: " + engine::FormatInt(slot) + " TO " +
                        engine::FormatInt(index) +
                        " BUT! Save file with that index already exists, if my calculations are correct, "
                        "everything should still work, file indexes wont have a gap, no index will be "
                        "missing, its just the order of the save slots might be changed, which should not be "
                        "a problem for anyone, might confuse a user a bit but cost of handling all that is "
                        "big and downside is not really big");
            continue;
        }
        Check(FileSystem::Move(source, target));
        TransferLog(change + "is beeing changed from: " + engine::FormatInt(slot) + " TO " +
                    engine::FormatInt(index));
        TransferLog("Old file name: " + source);
        TransferLog("New file name: " + target);
    }
    TransferLog(operation + " FINISH");
}

}  // namespace VTL_123
