#pragma once

#include <array>
#include <string_view>

namespace adventure {

// Where a copy looks for a line's audio that is not in the speaker's own folder.
enum class SpeechFallback {
    None,           // nowhere else
    SharedFolder,   // "Speech/<file>", outside the episode's folder
    EpisodeFolder,  // "<folder>/Speech/<file>"
};

// What sets one episode's copy of the framework apart from the others. The
// copies come from three releases (episode 1 the oldest, 2 a middle one, 3 and
// 4 the newest); everything that differs between them is read from here, so a
// class template instantiated with Ep<N> is that episode's copy of the class.
template <int N>
struct Ep {
    static_assert(N >= 1 && N <= 4, "the edition has four episodes");

    static constexpr int episode = N;
    static constexpr int release = N == 1 ? 1 : (N == 2 ? 2 : 3);

    // Stored and looked-up class names carry the copy's namespace.
    static constexpr std::string_view namespacePrefix = std::array<std::string_view, 4>{
        "Qv_Episode01.", "Qv_Episode02.", "Qv_Episode03.", "Qv_Episode04."}[N - 1];
    // Episode 2's actions table also takes the names its actions had before the namespace changed.
    static constexpr std::string_view legacyActionPrefix = N == 2 ? "VTL_Episode02." : "";
    // Save files are named prefix + "_" + slot + extension; slot 0 is the autosave.
    static constexpr std::string_view saveFilePrefix =
        std::array<std::string_view, 4>{"Vantrell", "VantrellE2", "VTL_Episode_3", "VTL_Episode_4"}[N - 1];
    // Folder of the copy's resources ("VTL_Episode01/References", ...).
    static constexpr std::string_view folder = std::array<std::string_view, 4>{
        "VTL_Episode01", "VTL_Episode02", "VTL_Episode03", "VTL_Episode04"}[N - 1];

    // Feature switches of the releases.
    static constexpr bool hasSubScenes = N != 1;
    // Episode 1 has no profiles: one options record under "Options" and one language number for
    // the whole copy.
    static constexpr bool hasProfiles = N != 1;
    static constexpr bool hasMusicEngine = N != 1;
    static constexpr bool hasAssumeInputsDefined = N != 1;
    static constexpr bool hasAssignParentList = N != 1;
    static constexpr bool hasHintHold = N == 1;
    // Episode 1's two characters: a draw-order tie between them is broken by the system, and hint lines
    // are spoken by the hint character.
    static constexpr bool breaksCharacterOrderTies = N == 1;
    static constexpr bool speaksHintsAsHintCharacter = N == 1;
    static constexpr bool hasInputCheckClickSeam = N != 1;
    // Hotspot names, speech lines and save labels can come from the studio's own locale.
    static constexpr bool hasStudioLocalization = N == 1;
    // A hotspot interaction is raised as the event manager's event, not through the click seam.
    static constexpr bool hasInteractEvent = N != 1;
    static constexpr bool convertsTransferredSaves = N != 4;
    static constexpr bool rewritesLegacyTypeNames = N != 4;
    static constexpr bool splitsRooms = N == 2 || N == 3;
    static constexpr bool guardsGatherWithoutOptions = N == 2 || N == 3;
    static constexpr bool unloadsAssetsAfterLoads = N == 4;
    static constexpr bool routesPauseThroughApplication = N == 4;
    // Whether an options record was found is kept under "DoesOptionsDataExist".
    static constexpr bool marksOptionsExist = N == 4;
    // The oldest release's save-file records have no autosave flag, and its options record keeps
    // neither save labels nor the last save id.
    static constexpr bool hasAutosaveFlag = N != 1;
    static constexpr bool keepsSaveLabelsInOptions = N != 1;

    // Input: an empty button name reads as not pressed; the cursor lock reaches the position delegate.
    static constexpr bool ignoresEmptyButtonNames = N == 1;
    static constexpr bool passesCursorLock = N != 1;

    // Actions: the base Run waits its pause time once; a list waits before it looks at isRunning.
    static constexpr bool actionBaseWaits = N == 1;
    static constexpr bool waitsBeforeCheckingRunning = N == 1;
    // Index of the "Custom" category in the copy's action category list, and the category a new
    // action starts in.
    static constexpr int customCategory = N == 1 ? 16 : 18;
    static constexpr int defaultActionCategory = N == 1 ? customCategory : 0;

    // The service locator creates the persistent engine on awake rather than only finding it.
    static constexpr bool createsPersistentEngineOnAwake = N == 1;
    // A sound that survives scene changes is kept on awake (the oldest release: on start).
    static constexpr bool keepsSurvivingSoundsOnAwake = N != 1;
    // What restoring the last non-paused state needs present: the player interaction (episode 1,
    // else the state becomes normal), or every service it touches (episode 4, else nothing changes).
    static constexpr bool restoreNeedsPlayerInteraction = N == 1;
    static constexpr bool restoreNeedsServices = N == 4;
    // The pause menu's save button, hidden while saving is locked, is shown again once it unlocks.
    static constexpr bool reshowsLockedSaveButton = N == 4;
    // A prevented asset retrieval says whether the original was null.
    static constexpr bool retrieveAssetTellsNull = release == 3;

    // Speech audio: through the resource seam (episode 4) or the speech seam, and where else to look.
    static constexpr bool loadsSpeechAsResources = N == 4;
    static constexpr SpeechFallback speechFallback =
        N == 1 ? SpeechFallback::None
               : (N == 4 ? SpeechFallback::EpisodeFolder : SpeechFallback::SharedFolder);

    // Episode 3 keeps two of its resources (the empty save slot, the drag collider) outside its folder.
    static constexpr std::string_view emptySlotName = "EmptySlot";
    static constexpr bool looseSlotAndColliderPaths = N == 3;
};

}  // namespace adventure
