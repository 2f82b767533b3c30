#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "adventure/Ep.h"
#include "adventure/FrameworkLevelData.h"
#include "adventure/FrameworkPlayerData.h"
#include "legacy_transfer/CEepisodeIDenum.h"
#include "legacy_transfer/VTLStandaloneToCESceneMapPair.h"

namespace VTL_123 {

// Converts the records of a save transferred from a separately sold episode, once the episode's
// framework copy has read it: scene numbers (and their names) of the player records and of the level
// records become this edition's, and episode 1's remember ids too. Every change is written to the load
// log.
class VTLSceneMapper {
public:
    template <int N>
    using Players = std::vector<adventure::FrameworkPlayerData<adventure::Ep<N>>>;
    template <int N>
    using Levels = std::vector<adventure::FrameworkLevelData<adventure::Ep<N>>>;

    // What the transfer puts after the level text of every file it writes.
    static constexpr std::string_view STANDALONEMARKERSTRING = "VTLStandaloneEpisodeSaveFile";

    static void TransformStandaloneDataForEP1(Players<1>& playerData, Levels<1>& allLevelsDataList);
    static void TransformStandaloneDataForEP2(Players<2>& playerData, Levels<2>& allLevelsDataList);
    static void TransformStandaloneDataForEP3(Players<3>& playerData, Levels<3>& allLevelsDataList);

    // This edition's number of a separately sold scene number; a number without a pair stays.
    static int GetCESceneNumberFor(CEepisodeIDenum ceEpisode, int standaloneEpisodeSceneNumber);
    // The name of the scene this edition numbers so: the file name, without extension, of the path the
    // bundle scene table records for that build index. Empty, with a load-log error, when none.
    static std::string GetSceneNameByBuildIndex(int buildIndex);
    static bool IsAlreadyCollectorsScene(int standaloneSceneNumber, const std::string& standaloneSceneName);

    static Levels<1> GetMappedLevelDataForEp1(Levels<1> list);
    static Levels<2> GetMappedLevelDataForEp2(Levels<2> list);
    static Levels<3> GetMappedLevelDataForEp3(Levels<3> list);

    static const std::vector<VTLStandaloneToCESceneMapPair>& Episode1ToCESceneMappingList();
    static const std::vector<VTLStandaloneToCESceneMapPair>& Episode2ToCESceneMappingList();
    static const std::vector<VTLStandaloneToCESceneMapPair>& Episode3ToCESceneMappingList();

private:
    template <int N>
    static void TransformPlayers(Players<N>& playerData);
    template <int N>
    static Levels<N> MapLevels(Levels<N> list);
};

}  // namespace VTL_123
