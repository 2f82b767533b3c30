/*
 * Checks that recorded save files of the episodes are read into records and written back as
 * exactly the expected text. The plain tests take a text from an "expected" folder, read it with
 * the episode's FrameworkSaveText and compare what Write returns. Others start from the recorded
 * file itself, or offer one episode's save to another and require a refusal. The whole group is
 * skipped when the folder of recorded saves is absent.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "adventure/Episodes.h"

namespace {

const std::string kMarker = "VTLStandaloneEpisodeSaveFile";

// VANTRELL_TESTDATA_DIR is a macro that the build must define as a string.
std::filesystem::path LegacySaves() {
    return std::filesystem::path(VANTRELL_TESTDATA_DIR) / "legacy_saves";
}

// Binary mode keeps line endings as they are on disk, which the exact comparisons need. A file
// that cannot be opened gives an empty string, so the failure shows up later, when the text is
// read.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string WithoutMarker(std::string text) {
    // The size is tested first because the subtraction would wrap around for a text shorter than
    // the marker. A marker anywhere but at the very end is left alone.
    if (text.size() >= kMarker.size() &&
        text.compare(text.size() - kMarker.size(), kMarker.size(), kMarker) == 0) {
        text.resize(text.size() - kMarker.size());
    }
    return text;
}

template <class SaveFile>
typename SaveFile::Contents ReadExpected(const std::string& folder, const std::string& name,
                                         std::string& text) {
    // The stripped text goes back through the reference parameter so that the caller can compare
    // it with Write's result. A failed read is reported but does not stop the test: the caller
    // then gets empty contents.
    const auto path = LegacySaves() / folder / "expected" / name;
    text = WithoutMarker(ReadFile(path));
    auto read = SaveFile::Read(text);
    EXPECT_TRUE(read.contents.has_value()) << name << ": " << read.error;
    return read.contents.value_or(typename SaveFile::Contents{});
}

// Skipping in SetUp keeps the test bodies from running, so missing data shows as skipped tests and
// not as failures.
class LegacySavesTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(LegacySaves())) {
            GTEST_SKIP() << "recorded saves not found at " << LegacySaves();
        }
    }
};

TEST_F(LegacySavesTest, EpisodeOneFilesReadToTheirRecordsAndWriteBackToTheSameText) {
    using SaveFile = Qv_Episode01::FrameworkSaveText;
    std::string text;
    auto first = ReadExpected<SaveFile>("ep1", "Vantrell_0.save", text);
    EXPECT_TRUE(first.binaryTag);
    // Sizes are asserted before elements are indexed, here and below, because a failed read leaves
    // these lists empty.
    ASSERT_EQ(first.saveData.playerData.size(), 1u);
    const auto& player = first.saveData.playerData[0];
    EXPECT_EQ(player.currentScene, 3);
    EXPECT_EQ(player.currentSceneName, "Ep1_Scene3");
    EXPECT_EQ(player.previousScene, 2);
    EXPECT_EQ(player.previousSceneName, "Ep1_Scene2");
    EXPECT_FLOAT_EQ(player.playerLocX, 1.5f);
    EXPECT_FLOAT_EQ(player.playerLocY, -2.25f);
    ASSERT_EQ(first.levels.size(), 1u);
    EXPECT_EQ(first.levels[0].sceneNumber, 3);
    ASSERT_EQ(first.levels[0].allScriptData.size(), 2u);
    EXPECT_EQ(first.levels[0].allScriptData[0].objectID, 21542);
    EXPECT_EQ(first.levels[0].allScriptData[1].objectID, 777);
    // Equal text means that nothing was lost, added or reordered between Read and Write, including
    // the fields not checked one by one above.
    EXPECT_EQ(SaveFile::Write(first).text, text);

    for (const char* name : {"Vantrell_1.save", "Vantrell_2.save"}) {
        auto contents = ReadExpected<SaveFile>("ep1", name, text);
        EXPECT_EQ(SaveFile::Write(contents).text, text) << name;
    }
}

TEST_F(LegacySavesTest, EpisodeTwoAndThreeFilesWriteBackToTheSameText) {
    std::string text;
    auto two = ReadExpected<Qv_Episode02::FrameworkSaveText>("ep2", "VantrellE2_1.save", text);
    EXPECT_EQ(Qv_Episode02::FrameworkSaveText::Write(two).text, text);
    ASSERT_EQ(two.levels.size(), 2u);
    EXPECT_EQ(two.levels[1].sceneNumber, 8);
    // A level without script data must stay in the list and be written back, not be dropped as
    // empty.
    EXPECT_TRUE(two.levels[1].allScriptData.empty());

    auto twoPlayers = ReadExpected<Qv_Episode02::FrameworkSaveText>("ep2", "VantrellE2_2.save", text);
    EXPECT_EQ(Qv_Episode02::FrameworkSaveText::Write(twoPlayers).text, text);
    ASSERT_EQ(twoPlayers.saveData.playerData.size(), 2u);

    auto three = ReadExpected<Qv_Episode03::FrameworkSaveText>("ep3", "VTL_Episode_3_1.save", text);
    EXPECT_EQ(Qv_Episode03::FrameworkSaveText::Write(three).text, text);
    EXPECT_EQ(three.saveData.mainData.runtimeVariablesData, std::string(300, 'x'));
}

// The recorded file is read as it stands, marker and all, yet Write must give the expected text.
// For the episode 2 and 3 files, just a successful read and one value are checked.
TEST_F(LegacySavesTest, SeparatelySoldSavesBindToTheCopyAndWriteAsItsOwn) {
    const std::vector<std::pair<std::string, std::string>> files{{"ep1", "Vantrell_0.save"},
                                                                 {"ep1", "Vantrell_2.save"}};
    for (const auto& [folder, name] : files) {
        const auto original = ReadFile(LegacySaves() / folder / name);
        const auto expected = WithoutMarker(ReadFile(LegacySaves() / folder / "expected" / name));
        const auto read = Qv_Episode01::FrameworkSaveText::Read(original);
        ASSERT_TRUE(read.contents.has_value()) << name << ": " << read.error;
        EXPECT_EQ(Qv_Episode01::FrameworkSaveText::Write(*read.contents).text, expected) << name;
    }
    const auto two =
        Qv_Episode02::FrameworkSaveText::Read(ReadFile(LegacySaves() / "ep2" / "VantrellE2_2.save"));
    ASSERT_TRUE(two.contents.has_value()) << two.error;
    EXPECT_EQ(two.contents->saveData.playerData.size(), 2u);
    const auto three =
        Qv_Episode03::FrameworkSaveText::Read(ReadFile(LegacySaves() / "ep3" / "VTL_Episode_3_1.save"));
    ASSERT_TRUE(three.contents.has_value()) << three.error;
    EXPECT_EQ(three.contents->levels.at(0).sceneNumber, 50);
}

// Episode 4 has to refuse the episode 3 save both as recorded and in its expected form.
TEST_F(LegacySavesTest, EpisodeFourDoesNotTakeOtherNamespacesAsItsOwn) {
    const auto read =
        Qv_Episode04::FrameworkSaveText::Read(ReadFile(LegacySaves() / "ep3" / "VTL_Episode_3_1.save"));
    EXPECT_FALSE(read.contents.has_value());
    std::string text;
    // Called to fill text, and to confirm that episode 3 itself can read it. The refusal below is
    // then due to the records' owner and not to a damaged file.
    ReadExpected<Qv_Episode03::FrameworkSaveText>("ep3", "VTL_Episode_3_1.save", text);
    EXPECT_FALSE(Qv_Episode04::FrameworkSaveText::Read(text).contents.has_value())
        << "another copy's records are not this copy's";
}

}  // namespace
