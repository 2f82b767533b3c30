/*
 * Rewrites scene numbers, scene names and remember ids in loaded player and level records. Each
 * TransformStandaloneDataForEP function converts the players in place and then the levels, taking
 * numbers from the episode's pair list and names from the bundle scene table. Player records carry
 * scene names, so those already converted are recognised and skipped; level records are mapped on
 * every call. The template argument N ties together the record types, the pair list and the log
 * texts of one episode.
 */
#include "legacy_transfer/VTLSceneMapper.h"

#include "bundles/ABSceneDataManager.h"
#include "engine/NumberFormat.h"
#include "legacy_transfer/VTLLegacyLoadDiagnostics.h"
#include "legacy_transfer/VTLRememberIDMapper.h"

namespace VTL_123 {

namespace {

using engine::FormatInt;

// The status is dropped on purpose: a log that cannot be written must not stop the conversion, and
// WriteLoadingLog has already reported the failure to the engine log.
void Log(const std::string& line) {
    (void)VTLLegacyLoadDiagnostics::WriteLoadingLog(line, false);
}
void LogError(const std::string& line) {
    (void)VTLLegacyLoadDiagnostics::WriteLoadingLog(line, true);
}

template <int N>
constexpr CEepisodeIDenum EpisodeOf() {
    // The cast below relies on the enum numbering Ep1 to Ep3 from 0, so that EpisodeOf<2>() gives
    // Ep2. Any other N fails to compile.
    static_assert(N >= 1 && N <= 3, "only episodes 1 to 3 were sold separately");
    return static_cast<CEepisodeIDenum>(N - 1);
}

template <int N>
std::string MappingLine(int oldNumber, const std::string& oldName, int newNumber,
                        const std::string& newName) {
    return "Mapping scene for EP" + FormatInt(N) + ": sceneID: " + FormatInt(oldNumber) +
           " sceneName: " + oldName + " INTO CE sceneID: " + FormatInt(newNumber) +
           " CE SceneName: " + newName;
}

}  // namespace

const std::vector<VTLStandaloneToCESceneMapPair>& VTLSceneMapper::Episode1ToCESceneMappingList() {
    static const std::vector<VTLStandaloneToCESceneMapPair> list = [] {
        std::vector<VTLStandaloneToCESceneMapPair> pairs;
        for (int number = 0; number <= 20; ++number) {
            pairs.push_back({number, number});
        }
        // Numbers 0 to 20 stay as they are, while 21 joins 20, so two different old scenes can end
        // up with the same number.
        pairs.push_back({21, 20});
        return pairs;
    }();
    return list;
}

// Each pair is the old number, then the new one. Scenes 0 and 2 become 0 and 1, numbers also found
// in the other episodes' lists; the rest fill 21 to 50 without a gap or a duplicate.
const std::vector<VTLStandaloneToCESceneMapPair>& VTLSceneMapper::Episode2ToCESceneMappingList() {
    static const std::vector<VTLStandaloneToCESceneMapPair> list{
        {0, 0},   {1, 48},  {2, 1},   {3, 24},  {4, 25},  {5, 22},  {6, 21},  {7, 23},
        {8, 50},  {9, 26},  {10, 34}, {11, 33}, {12, 32}, {13, 31}, {14, 29}, {15, 28},
        {16, 27}, {17, 30}, {18, 36}, {19, 35}, {20, 41}, {21, 40}, {22, 42}, {23, 39},
        {24, 38}, {25, 37}, {26, 44}, {27, 43}, {28, 45}, {29, 46}, {30, 47}, {31, 49},
    };
    return list;
}

// Built like episode 2's list: apart from the new numbers 0 and 1, the scenes fill 51 to 99, each
// number used once, so they do not collide with the other two episodes.
const std::vector<VTLStandaloneToCESceneMapPair>& VTLSceneMapper::Episode3ToCESceneMappingList() {
    static const std::vector<VTLStandaloneToCESceneMapPair> list{
        {0, 0},   {1, 99},  {2, 1},   {3, 96},  {4, 56},  {5, 62},  {6, 97},  {7, 60},  {8, 59},
        {9, 58},  {10, 53}, {11, 52}, {12, 54}, {13, 55}, {14, 61}, {15, 57}, {16, 72}, {17, 70},
        {18, 71}, {19, 74}, {20, 73}, {21, 78}, {22, 65}, {23, 67}, {24, 68}, {25, 66}, {26, 64},
        {27, 69}, {28, 63}, {29, 79}, {30, 75}, {31, 76}, {32, 77}, {33, 80}, {34, 82}, {35, 81},
        {36, 88}, {37, 89}, {38, 87}, {39, 83}, {40, 90}, {41, 85}, {42, 86}, {43, 84}, {44, 93},
        {45, 94}, {46, 92}, {47, 91}, {48, 95}, {49, 98}, {50, 51},
    };
    return list;
}

int VTLSceneMapper::GetCESceneNumberFor(CEepisodeIDenum ceEpisode, int standaloneEpisodeSceneNumber) {
    const std::vector<VTLStandaloneToCESceneMapPair>* list = nullptr;
    switch (ceEpisode) {
        case CEepisodeIDenum::Ep1:
            list = &Episode1ToCESceneMappingList();
            break;
        case CEepisodeIDenum::Ep2:
            list = &Episode2ToCESceneMappingList();
            break;
        case CEepisodeIDenum::Ep3:
            list = &Episode3ToCESceneMappingList();
            break;
    }
    // Reached with no list when the enum holds a value outside the three cases, as a cast from an
    // integer can produce. Scene 0 is then returned, not the number passed in.
    if (list == nullptr) {
        LogError("VTLsceneMapper: Impossible Error, not episode 1 nor 2 nor 3?");
        return 0;
    }
    for (const auto& pair : *list) {
        if (pair.StandaloneEpisodeSceneNumber == standaloneEpisodeSceneNumber) {
            return pair.CEEpisodeSceneNumber;
        }
    }
    // For instance, 32 in episode 2 has no pair and comes back as 32.
    return standaloneEpisodeSceneNumber;
}

std::string VTLSceneMapper::GetSceneNameByBuildIndex(int buildIndex) {
    const ABSceneDataManager* table = ABSceneDataManager::Instance();
    std::string scenePath;
    // The sign is tested before the cast to size_t, which would turn a negative index into a huge
    // one. A missing table, an index out of range and an empty path all end in the error below.
    if (table != nullptr && buildIndex >= 0 &&
        static_cast<std::size_t>(buildIndex) < table->AllSceneDataList.size()) {
        scenePath = table->AllSceneDataList[static_cast<std::size_t>(buildIndex)].OriginalScenePath;
    }
    if (scenePath.empty()) {
        LogError(
            "GetSceneNameFromScenePath - scenePath is null or empty, returning empty string for scene "
            "name!!");
        return {};
    }
    const std::size_t slash = scenePath.rfind('/');
    const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = scenePath.rfind('.');
    // A dot counts as the start of the extension only after the last slash: "a/Intro.x" and
    // "a.b/Intro" both give "Intro".
    const std::size_t end = dot == std::string::npos || dot < start ? scenePath.size() : dot;
    return scenePath.substr(start, end - start);
}

// The number alone cannot tell, since both editions use the low numbers; the name recorded with it
// has to match the name this edition gives that number.
bool VTLSceneMapper::IsAlreadyCollectorsScene(int standaloneSceneNumber,
                                              const std::string& standaloneSceneName) {
    return GetSceneNameByBuildIndex(standaloneSceneNumber) == standaloneSceneName;
}

template <int N>
void VTLSceneMapper::TransformPlayers(Players<N>& playerData) {
    const std::string episode = "EP" + FormatInt(N);
    for (auto& record : playerData) {
        // The old values are copied out because the log lines and the lookups below need them
        // beside the new ones.
        const int currentScene = record.currentScene;
        const std::string currentSceneName = record.currentSceneName;
        const int previousScene = record.previousScene;
        const std::string previousSceneName = record.previousSceneName;
        // The current scene decides for the whole record: when it matches, the previous scene is
        // not examined either. This lets a second pass over converted players leave them alone.
        if (IsAlreadyCollectorsScene(currentScene, currentSceneName)) {
            continue;
        }
        Log("MODIFYING PLAYER DATA - " + episode + " - START");
        const int newCurrentScene = GetCESceneNumberFor(EpisodeOf<N>(), currentScene);
        const std::string newCurrentSceneName = GetSceneNameByBuildIndex(newCurrentScene);
        typename Players<N>::value_type converted;
        // The previous scene is judged on its own. If its number and name already fit this
        // edition, mapping it again could send it to a different scene, so just the current one is
        // replaced.
        if (IsAlreadyCollectorsScene(previousScene, previousSceneName)) {
            Log(MappingLine<N>(currentScene, currentSceneName, newCurrentScene, newCurrentSceneName));
            converted.CopyDataAndOverwriteSceneNumberAndName(record, newCurrentScene, newCurrentSceneName);
        } else {
            const int newPreviousScene = GetCESceneNumberFor(EpisodeOf<N>(), previousScene);
            const std::string newPreviousSceneName = GetSceneNameByBuildIndex(newPreviousScene);
            Log(MappingLine<N>(currentScene, currentSceneName, newCurrentScene, newCurrentSceneName));
            Log(MappingLine<N>(previousScene, previousSceneName, newPreviousScene, newPreviousSceneName));
            converted.CopyDataAndOverwriteSceneNumberAndName(record, newCurrentScene, newCurrentSceneName,
                                                             newPreviousScene, newPreviousSceneName);
        }
        // Assigned last, since the converted record is filled from the old one. Replacing it in
        // place keeps the order and number of the records.
        record = std::move(converted);
        Log("MODIFYING PLAYER DATA - " + episode + " - END");
    }
}

// Takes the list by value, moves each level into the result and keeps their order. There is no
// check for levels already converted, as they hold no scene name to compare, so a list must pass
// through once: episode 2's scene 2 becomes 1, and a second pass would make it 48.
template <int N>
VTLSceneMapper::Levels<N> VTLSceneMapper::MapLevels(Levels<N> list) {
    if constexpr (N == 1) {
        Log("MAPPING LEVEL DATA - EP1 - START");
    } else {
        Log("GetMappedLevelDataForEp" + FormatInt(N) + " STARTED");
    }
    Levels<N> mapped;
    mapped.reserve(list.size());
    for (auto& level : list) {
        const int oldNumber = level.sceneNumber;
        const int newNumber = GetCESceneNumberFor(EpisodeOf<N>(), oldNumber);
        const std::string name = GetSceneNameByBuildIndex(newNumber);
        Log("Mapping scene for EP" + FormatInt(N) + ": sceneID: " + FormatInt(oldNumber) +
            " sceneName: not available in this data structure INTO CE sceneID: " + FormatInt(newNumber) +
            " CE SceneName: " + name);
        level.sceneNumber = newNumber;
        // Only episode 1's scene objects were given new remember ids.
        if constexpr (N == 1) {
            for (auto& script : level.allScriptData) {
                const int id = VTLRememberIDMapper::TryGetCeIDForStandaloneID(script.objectID);
                if (id != -1) {
                    // Logged before the assignment, which overwrites the old id.
                    Log("Mapping remember data for EP1 - standalone ID: " + FormatInt(script.objectID) +
                        " TO Collectors ID: " + FormatInt(id));
                    // Only the id changes; the data saved for the object is carried over.
                    script = {id, script.data};
                }
            }
        }
        mapped.push_back(std::move(level));
    }
    if constexpr (N == 1) {
        Log("MAPPING LEVEL DATA - EP1 - END");
    } else if constexpr (N == 3) {
        Log("GetMappedLevelDataForEp3 FINISHED");
    }
    return mapped;
}

VTLSceneMapper::Levels<1> VTLSceneMapper::GetMappedLevelDataForEp1(Levels<1> list) {
    return MapLevels<1>(std::move(list));
}
VTLSceneMapper::Levels<2> VTLSceneMapper::GetMappedLevelDataForEp2(Levels<2> list) {
    return MapLevels<2>(std::move(list));
}
VTLSceneMapper::Levels<3> VTLSceneMapper::GetMappedLevelDataForEp3(Levels<3> list) {
    return MapLevels<3>(std::move(list));
}

void VTLSceneMapper::TransformStandaloneDataForEP1(Players<1>& playerData, Levels<1>& allLevelsDataList) {
    TransformPlayers<1>(playerData);
    // The list is moved out and the mapped one moved back in, so the caller's vector holds the
    // converted levels without the records being copied.
    allLevelsDataList = GetMappedLevelDataForEp1(std::move(allLevelsDataList));
}
void VTLSceneMapper::TransformStandaloneDataForEP2(Players<2>& playerData, Levels<2>& allLevelsDataList) {
    TransformPlayers<2>(playerData);
    allLevelsDataList = GetMappedLevelDataForEp2(std::move(allLevelsDataList));
}
void VTLSceneMapper::TransformStandaloneDataForEP3(Players<3>& playerData, Levels<3>& allLevelsDataList) {
    TransformPlayers<3>(playerData);
    allLevelsDataList = GetMappedLevelDataForEp3(std::move(allLevelsDataList));
}

}  // namespace VTL_123
