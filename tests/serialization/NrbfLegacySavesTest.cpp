/*
 * Decodes recorded save files and options records, both in their source form and as converted, and
 * compares members with a table of known values. Split cuts a save's text into its two Base64
 * parts, and DecodePart turns a part into a graph after checking that writing it gives back the
 * same bytes. The tests then walk the graph through views. The reader runs with the allow list
 * from FrameworkRecords, so a class outside those namespaces fails the decoding. Absent recordings
 * lead to a skip.
 */
#include <gtest/gtest.h>

#include "TestData.h"
#include "serialization/Base64.h"
#include "serialization/NrbfObjectView.h"
#include "serialization/NrbfReader.h"
#include "serialization/NrbfWriter.h"

namespace serialization {
namespace {

NrbfReadOptions FrameworkRecords() {
    NrbfReadOptions options;
    // A generic list carries its element type inside its own class name, so a prefix for the
    // element's namespace does not cover the list. Both namespaces therefore need a second entry,
    // and lists of other element types stay refused.
    options.allowList.AllowPrefix("Qv.")
        .AllowPrefix("Qv_Episode0")
        .AllowPrefix("System.Collections.Generic.List`1[[Qv.")
        .AllowPrefix("System.Collections.Generic.List`1[[Qv_Episode0");
    return options;
}

// One expected level: its scene number and the objectID of each script, in stored order.
struct Level {
    int scene;
    std::vector<int> rememberIds;
};

// The expected content of one save. The same row is used for the source file and for its converted
// copy, which differ in namespace but not in these values.
struct SaveFile {
    const char* path;
    bool tagged;
    int players;
    int current;
    int previous;
    const char* currentName;  // nullptr where the table gives no name
    std::vector<Level> levels;
};

// The rows include an untagged save with no levels, a level without scripts (scene 8), and a save
// with two players. Each path must begin with "ep", one digit and a slash, because the test cuts
// it at fixed positions.
const SaveFile kSaves[] = {
    {"ep1/Vantrell_0.save", true, 1, 3, 2, "Ep1_Scene3", {{3, {21542, 777}}}},
    {"ep1/Vantrell_1.save", true, 1, 21, 20, "Ep1_Scene21", {{21, {46620}}}},
    {"ep1/Vantrell_2.save", false, 1, 5, 5, nullptr, {}},
    {"ep2/VantrellE2_1.save", true, 1, 1, 2, "Ep2_Scene1", {{1, {100}}, {8, {}}}},
    {"ep2/VantrellE2_2.save", true, 2, 31, 30, nullptr, {}},
    {"ep3/VTL_Episode_3_1.save", true, 1, 50, 1, nullptr, {{50, {5, 6}}}},
};

struct Parts {
    bool tagged = false;
    std::string main;
    std::string levels;
};

Parts Split(std::string text) {
    Parts parts;
    const std::string marker = "VTLStandaloneEpisodeSaveFile";
    // The size test comes first because the subtraction is unsigned and would wrap for a text
    // shorter than the marker. The marker is removed only from the very end.
    if (text.size() >= marker.size() &&
        text.compare(text.size() - marker.size(), marker.size(), marker) == 0) {
        text.resize(text.size() - marker.size());
    }
    // The tag is tested before the prefix is removed, since afterwards nothing would tell the two
    // forms apart.
    parts.tagged = text.rfind("Binary", 0) == 0;
    if (parts.tagged) {
        text = text.substr(6);
    }
    const auto bar = text.find("||");
    parts.main = text.substr(0, bar);
    // Without a separator the first part is the whole text and the second is empty. The explicit
    // test keeps npos + 2 from being used as a position.
    parts.levels = bar == std::string::npos ? std::string() : text.substr(bar + 2);
    return parts;
}

// Decodes one Base64 part, checks it writes back to the same bytes, and keeps the graph.
std::optional<NrbfGraph> DecodePart(const std::string& base64) {
    auto bytes = Base64::Decode(base64);
    // The function returns a value, and ASSERT macros work only in void functions. So the failure
    // is recorded with EXPECT and the function returns by hand.
    EXPECT_TRUE(bytes.has_value());
    if (!bytes) {
        return std::nullopt;
    }
    auto result = NrbfReader::Read(*bytes, FrameworkRecords());
    EXPECT_TRUE(result.IsOk()) << result.Message();
    if (!result.IsOk()) {
        return std::nullopt;
    }
    // Recorded parts carry nothing after the end record, so the reader must have used every byte.
    EXPECT_EQ(result->bytesRead, bytes->size());
    auto written = NrbfWriter::Write(result->graph);
    EXPECT_TRUE(written.IsOk()) << written.Message();
    EXPECT_EQ(*written, *bytes);
    // The graph is moved out of the result, so the write-back check above has to come first.
    return std::move(result->graph);
}

TEST(NrbfLegacySaves, SourceAndConvertedFilesDecodeToTheirRecords) {
    for (const auto& save : kSaves) {
        for (bool converted : {false, true}) {
            const std::string path = std::string(save.path);
            // The converted copy lies in a subfolder of its episode: "ep1/Vantrell_0.save" becomes
            // "ep1/expected/Vantrell_0.save".
            const std::string file =
                "legacy_saves/" + (converted ? path.substr(0, 4) + "expected/" + path.substr(4) : path);
            SCOPED_TRACE(file);
            auto text = testing::ReadTestText(file);
            if (!text) {
                // Skipping returns from the whole test, so the first absent file also ends the
                // rows after it.
                GTEST_SKIP() << "recorded saves not under " << VANTRELL_TESTDATA_DIR;
            }
            auto parts = Split(*text);
            EXPECT_EQ(parts.tagged, save.tagged);
            auto main = DecodePart(parts.main);
            auto levels = DecodePart(parts.levels);
            ASSERT_TRUE(main && levels);

            // Character 2 of the path is the episode digit: "ep2/..." gives "Qv_Episode02." for
            // converted files. Source files share "Qv." across the episodes.
            const std::string ns = converted ? "Qv_Episode0" + path.substr(2, 1) + "." : "Qv.";
            auto root = main->RootView();
            EXPECT_EQ(root.ClassName(), ns + "SaveData");
            auto players = root["playerData"].Object();
            // The list's count is in _size, while _items is its backing array and may have spare
            // slots. So the count is taken from _size, and it is asserted before the first element
            // is used.
            ASSERT_EQ(players["_size"].AsInt32(), save.players);
            auto player = players["_items"].Object().Element(0).Object();
            EXPECT_EQ(player.ClassName(), ns + "PlayerData");
            EXPECT_EQ(player["currentScene"].AsInt32(), save.current);
            EXPECT_EQ(player["previousScene"].AsInt32(), save.previous);
            if (save.currentName) {
                EXPECT_EQ(player["currentSceneName"].AsString(), save.currentName);
            }
            // 1.5 and -2.25 are exact in binary, so plain equality holds.
            EXPECT_EQ(player["playerLocX"].AsSingle(), 1.5f);
            EXPECT_EQ(player["playerLocY"].AsSingle(), -2.25f);

            // The second part has the list itself as its root, with no object around it.
            auto list = levels->RootView();
            ASSERT_EQ(list["_size"].AsInt32(), static_cast<int>(save.levels.size()));
            for (std::size_t i = 0; i < save.levels.size(); ++i) {
                auto level = list["_items"].Object().Element(static_cast<std::int64_t>(i)).Object();
                EXPECT_EQ(level.ClassName(), ns + "LevelData");
                EXPECT_EQ(level["sceneNumber"].AsInt32(), save.levels[i].scene);
                auto scripts = level["allScriptData"].Object();
                // Stops before the loop below could index past the scripts that are really there.
                ASSERT_EQ(scripts["_size"].AsInt32(), static_cast<int>(save.levels[i].rememberIds.size()));
                for (std::size_t k = 0; k < save.levels[i].rememberIds.size(); ++k) {
                    auto script = scripts["_items"].Object().Element(static_cast<std::int64_t>(k)).Object();
                    EXPECT_EQ(script["objectID"].AsInt32(), save.levels[i].rememberIds[k]);
                }
            }
        }
    }
}

TEST(NrbfLegacySaves, LongRuntimeVariablesText) {
    auto text = testing::ReadTestText("legacy_saves/ep3/VTL_Episode_3_1.save");
    if (!text) {
        GTEST_SKIP() << "recorded saves not under " << VANTRELL_TESTDATA_DIR;
    }
    auto main = DecodePart(Split(*text).main);
    ASSERT_TRUE(main);
    // 300 characters exceed the 127 that one length byte can express, so this string needs a
    // two-byte length prefix.
    EXPECT_EQ(main->RootView()["mainData"].Object()["runtimeVariablesData"].AsString(),
              std::string(300, 'x'));
}

TEST(NrbfLegacySaves, OptionsRecordsDecode) {
    auto text = testing::ReadTestText("records/options/ep2_profile2.txt");
    auto ep1 = testing::ReadTestText("records/options/ep1_default.txt");
    auto ep4 = testing::ReadTestText("records/options/ep4_default.txt");
    if (!text || !ep1 || !ep4) {
        GTEST_SKIP() << "recorded records not under " << VANTRELL_TESTDATA_DIR;
    }
    // The prefix is asserted before substr(6) cuts it off; the ep1 record further down has none
    // and is decoded whole.
    ASSERT_EQ(text->rfind("Binary", 0), 0u);
    auto graph = DecodePart(text->substr(6));
    ASSERT_TRUE(graph);
    auto options = graph->RootView();
    EXPECT_EQ(options.ClassName(), "Qv_Episode02.OptionsData");
    EXPECT_EQ(options["language"].AsInt32(), 6);
    EXPECT_EQ(options["showSubtitles"].AsBoolean(), true);
    // Both sides are the single nearest to 0.9, so they compare equal although 0.9 is not exact.
    EXPECT_EQ(options["sfxVolume"].AsSingle(), 0.9f);
    EXPECT_EQ(options["musicVolume"].AsSingle(), 0.6f);
    EXPECT_EQ(options["speechVolume"].AsSingle(), 1.0f);
    // An empty string, which is distinct from a null member, for which AsString would give no
    // text.
    EXPECT_EQ(options["linkedVariables"].AsString(), "");
    EXPECT_EQ(options["saveFileNames"].AsString(), "1:Kitchen|2:Roof");
    EXPECT_EQ(options["lastSaveID"].AsInt32(), 2);
    EXPECT_EQ(options["label"].AsString(), "Profile 3");
    EXPECT_EQ(options["ID"].AsInt32(), 2);

    auto first = DecodePart(*ep1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->RootView().ClassName(), "Qv_Episode01.OptionsData");
    // The member count comes from the class layout in the stream. The ep1 record has 6 members and
    // the ep4 record 10, so code reading options cannot expect the same members in both.
    EXPECT_EQ(first->RootView().Get()->Layout().memberNames.size(), 6u);
    auto fourth = DecodePart(ep4->substr(6));
    ASSERT_TRUE(fourth);
    EXPECT_EQ(fourth->RootView().Get()->Layout().memberNames.size(), 10u);
    EXPECT_EQ(fourth->RootView()["label"].AsString(), "Profile 1");
}

}  // namespace
}  // namespace serialization
