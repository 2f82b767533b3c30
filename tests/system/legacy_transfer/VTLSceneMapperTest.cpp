/*
 * Checks how saved scene numbers, scene names and remember ids of the three standalone episodes
 * turn into collectors ones, and what is logged on the way. Tests that convert records or read
 * logs first build a LegacyTransferWorld, whose files below LegacyDebug they inspect afterwards.
 * Plain number and name lookups come first, then whole player and level records that depend on
 * both. Apart from one search for a closing line, log texts are compared whole, so a changed word,
 * order or additional line fails a test.
 */
#include <gtest/gtest.h>

#include "legacy_transfer/VTLRememberIDMapper.h"
#include "legacy_transfer/VTLSceneMapper.h"
#include "system/legacy_transfer/LegacyTransferWorld.h"

namespace VTL_123 {
namespace {

using legacy_test::LegacyTransferWorld;

// Fills id, position, inventory and lock flag with fixed values that a scene conversion has to
// leave alone. Expected records are built with the same function, so a conversion that dropped one
// of these values would differ from them.
template <int N>
adventure::FrameworkPlayerData<adventure::Ep<N>> Player(int current, std::string currentName, int previous,
                                                        std::string previousName) {
    adventure::FrameworkPlayerData<adventure::Ep<N>> player;
    player.playerID = 3;
    player.currentScene = current;
    player.currentSceneName = std::move(currentName);
    player.previousScene = previous;
    player.previousSceneName = std::move(previousName);
    player.playerLocX = 1.5f;
    player.playerLocY = -2.25f;
    player.inventoryData = "inv";
    player.playerUpLock = true;
    return player;
}

TEST(VTLSceneMapperTest, SceneNumbersFollowTheEpisodesTables) {
    LegacyTransferWorld world;
    struct Case {
        CEepisodeIDenum episode;
        int standalone;
        int collectors;
    };
    // Episode 1 folds scenes 20 and 21 onto 20, so the mapping cannot be reversed. A collectors
    // number may exceed the episode's own list: episode 3 lists 51 scenes, yet its scene 1 becomes
    // 99. Converting twice is harmful: in episode 2, scene 2 becomes 1, and a second pass would
    // turn that 1 into 48.
    const Case cases[] = {
        {CEepisodeIDenum::Ep1, 21, 20}, {CEepisodeIDenum::Ep1, 20, 20}, {CEepisodeIDenum::Ep1, 22, 22},
        {CEepisodeIDenum::Ep2, 1, 48},  {CEepisodeIDenum::Ep2, 2, 1},   {CEepisodeIDenum::Ep2, 31, 49},
        {CEepisodeIDenum::Ep2, 32, 32}, {CEepisodeIDenum::Ep3, 50, 51}, {CEepisodeIDenum::Ep3, 51, 51},
        {CEepisodeIDenum::Ep3, 1, 99},  {CEepisodeIDenum::Ep3, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VTLSceneMapper::GetCESceneNumberFor(c.episode, c.standalone), c.collectors)
            << static_cast<int>(c.episode) << " " << c.standalone;
    }
    EXPECT_EQ(VTLSceneMapper::Episode1ToCESceneMappingList().size(), 22u);
    EXPECT_EQ(VTLSceneMapper::Episode2ToCESceneMappingList().size(), 32u);
    EXPECT_EQ(VTLSceneMapper::Episode3ToCESceneMappingList().size(), 51u);
    // This must stay ahead of the error case below, because the first log line creates the file.
    EXPECT_EQ(world.FilesBelow("LegacyDebug").size(), 0u) << "converting numbers writes no log";

    // The value 3 is none of the three episodes and yields 0 plus a log line. Scene 0 of episode 3
    // also yields 0, so the result alone does not reveal the error.
    EXPECT_EQ(VTLSceneMapper::GetCESceneNumberFor(static_cast<CEepisodeIDenum>(3), 5), 0);
    EXPECT_EQ(
        world.LoadLog(),
        "load log file created\n[!!!! ERROR !!!!] VTLsceneMapper: Impossible Error, not episode 1 nor 2 "
        "nor 3?\n\n");
}

TEST(VTLSceneMapperTest, SceneNamesComeFromThePathsTheTableRecords) {
    LegacyTransferWorld world;
    EXPECT_EQ(VTLSceneMapper::GetSceneNameByBuildIndex(48), "CE Scene 48");
    EXPECT_TRUE(VTLSceneMapper::IsAlreadyCollectorsScene(48, "CE Scene 48"));
    // 1 is a collectors number as well, namely what episode 2's scene 2 becomes. The number
    // therefore cannot settle the question; the name has to match too.
    EXPECT_FALSE(VTLSceneMapper::IsAlreadyCollectorsScene(1, "Ep2_Scene1"));
    EXPECT_EQ(world.FilesBelow("LegacyDebug").size(), 0u);

    // An index equal to the table size is the first one past the end, and -1 lies before the
    // start. Both give an empty name and the same error text. The creation line has no line break
    // of its own, so the error's leading one ends it.
    EXPECT_EQ(VTLSceneMapper::GetSceneNameByBuildIndex(LegacyTransferWorld::kTableSize), "");
    EXPECT_EQ(VTLSceneMapper::GetSceneNameByBuildIndex(-1), "");
    const std::string error =
        "\n[!!!! ERROR !!!!] GetSceneNameFromScenePath - scenePath is null or empty, returning empty string "
        "for "
        "scene name!!\n\n";
    EXPECT_EQ(world.LoadLog(), "load log file created" + error + error);
}

// Records are changed in place. The current scene is judged first: if it is already a collectors
// scene, the record is skipped. Otherwise the previous scene is judged separately, so one half of
// a record may be converted while the other stays.
TEST(VTLSceneMapperTest, PlayerRecordsTakeThisEditionsScenesAndKeepEverythingElse) {
    LegacyTransferWorld world;
    VTLSceneMapper::Players<2> players{
        Player<2>(1, "Ep2_Scene1", 2, "Ep2_Scene2"),
        // Already converted: left alone, previous scene included, with no log line.
        Player<2>(48, "CE Scene 48", 2, "Ep2_Scene2"),
        // Only the current scene needs converting.
        Player<2>(31, "Ep2_Scene31", 30, "CE Scene 30"),
    };
    // Even with no level records the level pass starts, which is why the expected log ends with
    // its STARTED line.
    VTLSceneMapper::Levels<2> levels;
    VTLSceneMapper::TransformStandaloneDataForEP2(players, levels);

    auto expected = Player<2>(48, "CE Scene 48", 1, "CE Scene 1");
    EXPECT_EQ(players[0], expected);
    EXPECT_EQ(players[1], Player<2>(48, "CE Scene 48", 2, "Ep2_Scene2"));
    EXPECT_EQ(players[2], Player<2>(49, "CE Scene 49", 30, "CE Scene 30"));
    EXPECT_EQ(
        world.LoadLog(),
        "load log file created"
        "MODIFYING PLAYER DATA - EP2 - START\n"
        "Mapping scene for EP2: sceneID: 1 sceneName: Ep2_Scene1 INTO CE sceneID: 48 CE SceneName: CE Scene "
        "48\n"
        "Mapping scene for EP2: sceneID: 2 sceneName: Ep2_Scene2 INTO CE sceneID: 1 CE SceneName: CE Scene "
        "1\n"
        "MODIFYING PLAYER DATA - EP2 - END\n"
        "MODIFYING PLAYER DATA - EP2 - START\n"
        "Mapping scene for EP2: sceneID: 31 sceneName: Ep2_Scene31 INTO CE sceneID: 49 CE SceneName: CE "
        "Scene 49\n"
        "MODIFYING PLAYER DATA - EP2 - END\n"
        "GetMappedLevelDataForEp2 STARTED\n");
}

TEST(VTLSceneMapperTest, LevelRecordsKeepTheirOrderAndOnlyEpisodeOneChangesRememberIds) {
    LegacyTransferWorld world;
    VTLSceneMapper::Levels<1> levels(3);
    levels[0].sceneNumber = 21;
    levels[0].allScriptData = {{21542, "open"}, {21543, "shut"}};
    levels[0].localVariablesData = "vars";
    levels[1].sceneNumber = 3;
    // Same scene as the first record: both become 20 and remain two entries, since records are
    // neither merged nor reordered.
    levels[2].sceneNumber = 21;
    levels[2].allScriptData = {{526022, "x"}};
    VTLSceneMapper::Players<1> players;
    VTLSceneMapper::TransformStandaloneDataForEP1(players, levels);
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[0].sceneNumber, 20);
    // 21542 is in the id map and becomes 369162. 21543 is not, so it keeps its number and gets no
    // log line.
    EXPECT_EQ(levels[0].allScriptData, (std::vector<adventure::FrameworkScriptData<adventure::Ep<1>>>{
                                           {369162, "open"}, {21543, "shut"}}));
    EXPECT_EQ(levels[0].localVariablesData, "vars");
    EXPECT_EQ(levels[1].sceneNumber, 3);
    EXPECT_EQ(levels[2].allScriptData[0].objectID, 236442);
    // Scene 3 is logged although it maps to itself. No player lines appear because the player list
    // is empty.
    EXPECT_EQ(world.LoadLog(),
              "load log file createdMAPPING LEVEL DATA - EP1 - START\n"
              "Mapping scene for EP1: sceneID: 21 sceneName: not available in this data structure INTO CE "
              "sceneID: 20 CE SceneName: CE Scene 20\n"
              "Mapping remember data for EP1 - standalone ID: 21542 TO Collectors ID: 369162\n"
              "Mapping scene for EP1: sceneID: 3 sceneName: not available in this data structure INTO CE "
              "sceneID: 3 CE SceneName: CE Scene 3\n"
              "Mapping scene for EP1: sceneID: 21 sceneName: not available in this data structure INTO CE "
              "sceneID: 20 CE SceneName: CE Scene 20\n"
              "Mapping remember data for EP1 - standalone ID: 526022 TO Collectors ID: 236442\n"
              "MAPPING LEVEL DATA - EP1 - END\n");

    // Episode 3 keeps its ids, whatever they are, and closes its level lines.
    (void)VTLLegacyLoadDiagnostics::MarkLoadProcessFinished();
    // With the first load marked finished, the next lines go to a log file named after the new
    // time. 15:00:00 appears there as 030000, so the hour is on a twelve-hour clock.
    world.SetTime(15, 0, 0);
    VTLSceneMapper::Levels<3> third(1);
    third[0].sceneNumber = 50;
    third[0].allScriptData = {{21542, "kept"}};
    // The mapped list is the return value and has to be assigned back. Id 21542 would change in
    // episode 1 but stays here.
    third = VTLSceneMapper::GetMappedLevelDataForEp3(third);
    EXPECT_EQ(third[0].sceneNumber, 51);
    EXPECT_EQ(third[0].allScriptData[0].objectID, 21542);
    EXPECT_NE(world.Text("LegacyDebug/Loads/LoadLog_26122026030000.txt")
                  .find("GetMappedLevelDataForEp3 FINISHED\n"),
              std::string::npos);
}

TEST(VTLSceneMapperTest, RememberIdsOfEpisodeOne) {
    EXPECT_EQ(VTLRememberIDMapper::StandaloneToCeIDMap().size(), 12u);
    EXPECT_EQ(VTLRememberIDMapper::TryGetCeIDForStandaloneID(21542), 369162);
    EXPECT_EQ(VTLRememberIDMapper::TryGetCeIDForStandaloneID(2858930), 238248);
    // -1 means that the id has no counterpart; the level conversion above then keeps the original
    // id.
    EXPECT_EQ(VTLRememberIDMapper::TryGetCeIDForStandaloneID(21543), -1);
}

}  // namespace
}  // namespace VTL_123
