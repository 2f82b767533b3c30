#pragma once

#include <array>
#include <string_view>

namespace adventure {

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
    static constexpr std::string_view namespaceName = std::array<std::string_view, 4>{
        "Qv_Episode01", "Qv_Episode02", "Qv_Episode03", "Qv_Episode04"}[N - 1];
    static constexpr std::string_view namespacePrefix = std::array<std::string_view, 4>{
        "Qv_Episode01.", "Qv_Episode02.", "Qv_Episode03.", "Qv_Episode04."}[N - 1];
    // Save files are named prefix + "_" + slot + extension; slot 0 is the autosave.
    static constexpr std::string_view saveFilePrefix =
        std::array<std::string_view, 4>{"Vantrell", "VantrellE2", "VTL_Episode_3", "VTL_Episode_4"}[N - 1];
    // Folder of the copy's resources ("VTL_Episode01/References", ...).
    static constexpr std::string_view folder = std::array<std::string_view, 4>{
        "VTL_Episode01", "VTL_Episode02", "VTL_Episode03", "VTL_Episode04"}[N - 1];
    // Cursor icon ids of the interactions: look icons and the other (use) icons.
    static constexpr auto lookIconIds = [] {
        if constexpr (N == 1) {
            return std::array{2, 5};
        } else {
            return std::array{2, 3};
        }
    }();
    static constexpr auto useIconIds = [] {
        if constexpr (N == 1) {
            return std::array{0, 6, 8, 9};
        } else if constexpr (N == 2) {
            return std::array{0, 4, 5, 6};
        } else if constexpr (N == 3) {
            return std::array{0, 4, 5, 6, 12};
        } else {
            return std::array{0, 4};
        }
    }();

    // Feature switches of the releases.
    static constexpr bool hasSubScenes = N != 1;
    static constexpr bool hasProfiles = N != 1;
    static constexpr bool hasMusicEngine = N != 1;
    static constexpr bool hasAssumeInputsDefined = N != 1;
    static constexpr bool hasAssignParentList = N != 1;
    static constexpr bool hasViaScriptOnlyInteractions = N != 1;
    static constexpr bool hasHintHold = N == 1;
    // Episode 1's two characters: a draw-order tie between them is broken by the system, and hint lines
    // are spoken by the hint character.
    static constexpr bool breaksCharacterOrderTies = N == 1;
    static constexpr bool speaksHintsAsHintCharacter = N == 1;
    static constexpr bool hasInputCheckClickSeam = N != 1;
    static constexpr bool convertsTransferredSaves = N != 4;
    static constexpr bool rewritesLegacyTypeNames = N != 4;
    static constexpr bool splitsRooms = N == 2 || N == 3;
    static constexpr bool guardsGatherWithoutOptions = N == 2 || N == 3;
    static constexpr bool unloadsAssetsAfterLoads = N == 4;
    static constexpr bool routesPauseThroughApplication = N == 4;
    // The oldest release's save-file records have no autosave flag, and its options record keeps
    // neither save labels nor the last save id.
    static constexpr bool hasAutosaveFlag = N != 1;
    static constexpr bool keepsSaveLabelsInOptions = N != 1;

    // Index of the "Custom" category in the copy's action category list.
    static constexpr int customCategory = N == 1 ? 16 : 18;

    // Episode 3 keeps two of its resources outside its folder.
    static constexpr std::string_view emptySlotName = "EmptySlot";
    static constexpr std::string_view dragColliderName = "DragCollider";
    static constexpr bool looseSlotAndColliderPaths = N == 3;
};

}  // namespace adventure
