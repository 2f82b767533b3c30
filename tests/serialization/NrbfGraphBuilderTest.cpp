/*
 * Builds the save objects of two episodes in memory, serializes them with NrbfGraphBuilder and
 * compares the Base64 of the result with recorded save files. MakeSave and MakeLevels make the two
 * object graphs, one for each half of a save, and SplitSave cuts the recorded text into the same
 * halves. The comparison is on whole strings, so one differing byte in a name, type, value or
 * record order fails a test. Without the recorded files the tests skip.
 */
#include <gtest/gtest.h>

#include "TestData.h"
#include "serialization/Base64.h"
#include "serialization/NrbfBuildObject.h"
#include "serialization/NrbfGraphBuilder.h"

namespace serialization {
namespace {

constexpr const char* kLibrary = "GameScripts, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The values that differ between the recorded players; MakePlayer fills the remaining members with
// constants.
struct Player {
    int id;
    int current;
    int previous;
    std::string currentName;
    std::string previousName;
    float x;
    float y;
};

std::shared_ptr<NrbfBuildObject> MakePlayer(const std::string& ns, const Player& p) {
    auto player = NrbfBuildObject::Class(ns + ".PlayerData", kLibrary);
    // The member names, their order and their primitive types are part of the expected bytes.
    // Sorting these calls or turning a Single into an Int32 would no longer match the recording.
    player->Add("playerID", NrbfPrimitive::Int32(p.id))
        .Add("currentScene", NrbfPrimitive::Int32(p.current))
        .Add("previousScene", NrbfPrimitive::Int32(p.previous))
        .AddString("currentSceneName", p.currentName)
        .AddString("previousSceneName", p.previousName)
        .Add("playerLocX", NrbfPrimitive::Single(p.x))
        .Add("playerLocY", NrbfPrimitive::Single(p.y))
        .Add("playerLocZ", NrbfPrimitive::Single(0))
        .AddString("inventoryData", "")
        .Add("playerUpLock", NrbfPrimitive::Boolean(false));
    return player;
}

std::shared_ptr<NrbfBuildObject> MakeSave(const std::string& ns, const std::vector<Player>& players) {
    auto main = NrbfBuildObject::Class(ns + ".MainData", kLibrary);
    main->Add("currentPlayerID", NrbfPrimitive::Int32(0))
        .Add("timeScale", NrbfPrimitive::Single(1))
        .AddString("runtimeVariablesData", "")
        .AddString("menuLockData", "")
        .Add("movementMethod", NrbfPrimitive::Int32(0));
    // One item per player, in the order given; that order is also the order of the list elements.
    std::vector<NrbfBuildValue> items;
    for (const auto& p : players) {
        items.emplace_back(MakePlayer(ns, p));
    }
    auto save = NrbfBuildObject::Class(ns + ".SaveData", kLibrary);
    // The list needs its element type spelled out, because an empty list has no item to take it
    // from.
    save->AddObject("mainData", main)
        .AddObject("playerData",
                   NrbfBuildObject::List(NrbfTypeInfo::Class(ns + ".PlayerData", kLibrary), items));
    return save;
}

std::shared_ptr<NrbfBuildObject> MakeLevels(
    const std::string& ns,
    const std::vector<std::pair<int, std::vector<std::pair<int, std::string>>>>& levels) {
    // Two levels of lists: each pair is a scene number with its scripts, and each script is an id
    // with its data. {3, {{777, "False"}}} gives one LevelData for scene 3 holding one ScriptData.
    std::vector<NrbfBuildValue> items;
    for (const auto& [scene, scripts] : levels) {
        std::vector<NrbfBuildValue> scriptItems;
        for (const auto& [id, data] : scripts) {
            auto script = NrbfBuildObject::Class(ns + ".ScriptData", kLibrary);
            script->Add("objectID", NrbfPrimitive::Int32(id)).AddString("data", data);
            scriptItems.emplace_back(script);
        }
        auto level = NrbfBuildObject::Class(ns + ".LevelData", kLibrary);
        level->Add("sceneNumber", NrbfPrimitive::Int32(scene))
            .AddObject("allScriptData",
                       NrbfBuildObject::List(NrbfTypeInfo::Class(ns + ".ScriptData", kLibrary), scriptItems))
            .AddString("localVariablesData", "");
        items.emplace_back(level);
    }
    // The list itself is the root of the second stream, unlike the save, whose root is a SaveData
    // object.
    return NrbfBuildObject::List(NrbfTypeInfo::Class(ns + ".LevelData", kLibrary), items);
}

// The framework writes "Binary", then both streams in Base64 joined by "||".
std::pair<std::string, std::string> SplitSave(const std::string& text) {
    // When the marker is absent rfind gives npos and the whole text is kept.
    std::string body = text.substr(0, text.rfind("VTLStandaloneEpisodeSaveFile"));
    // Searching backwards from position 0 can match only at the start, so this is a prefix test; 6
    // is the length of "Binary".
    if (body.rfind("Binary", 0) == 0) {
        body = body.substr(6);
    }
    // '|' is not in the Base64 alphabet, so the first "||" cannot lie inside the first stream.
    const auto bar = body.find("||");
    return {body.substr(0, bar), body.substr(bar + 2)};
}

TEST(NrbfGraphBuilder, WritesTheFrameworkSaveAsTheRuntimeSerializerDid) {
    auto text = testing::ReadTestText("legacy_saves/ep2/expected/VantrellE2_2.save");
    if (!text) {
        GTEST_SKIP() << "recorded saves not found under " << VANTRELL_TESTDATA_DIR;
    }
    const auto [mainPart, levelPart] = SplitSave(*text);
    const std::string ns = "Qv_Episode02";
    // Two players, so the second PlayerData can differ from the first in how its class is
    // recorded. The coordinates 1.5 and -2.25 are exact in binary.
    auto save = MakeSave(ns, {{0, 31, 30, "Ep2_Scene31", "Ep2_Scene30", 1.5f, -2.25f},
                              {1, 31, 30, "Ep2_Scene31", "Ep2_Scene30", 0, 0}});
    auto written = NrbfGraphBuilder::Write(save);
    // The assertion has to come before *written, which is meaningful only for a successful result.
    ASSERT_TRUE(written.IsOk()) << written.Message();
    EXPECT_EQ(Base64::Encode(*written), mainPart);
    // No levels at all: this covers the list with no elements.
    auto levels = NrbfGraphBuilder::Write(MakeLevels(ns, {}));
    ASSERT_TRUE(levels.IsOk()) << levels.Message();
    EXPECT_EQ(Base64::Encode(*levels), levelPart);
}

TEST(NrbfGraphBuilder, WritesLevelsWithRememberRecords) {
    auto text = testing::ReadTestText("legacy_saves/ep1/expected/Vantrell_0.save");
    if (!text) {
        GTEST_SKIP() << "recorded saves not found under " << VANTRELL_TESTDATA_DIR;
    }
    const auto [mainPart, levelPart] = SplitSave(*text);
    const std::string ns = "Qv_Episode01";
    auto save = MakeSave(ns, {{0, 3, 2, "Ep1_Scene3", "Ep1_Scene2", 1.5f, -2.25f}});
    auto written = NrbfGraphBuilder::Write(save);
    ASSERT_TRUE(written.IsOk()) << written.Message();
    EXPECT_EQ(Base64::Encode(*written), mainPart);
    // One level with two scripts, in the recorded order 21542 then 777, not sorted by id.
    auto levels = NrbfGraphBuilder::Write(MakeLevels(ns, {{3, {{21542, "True|0|1"}, {777, "False"}}}}));
    ASSERT_TRUE(levels.IsOk()) << levels.Message();
    EXPECT_EQ(Base64::Encode(*levels), levelPart);
}

}  // namespace
}  // namespace serialization
