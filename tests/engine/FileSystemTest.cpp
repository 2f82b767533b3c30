/*
 * Exercises engine::FileSystem on real files: text writes and appends, copies, moves, deletes,
 * listings, bounded reads and wildcard matching. The tests that create files first build a
 * TestWorld and work under its PersistentDataPath. Failures are provoked in three ways: by
 * SetWriteFaultForTesting, which the tests reset to nullopt before they go on, by paths whose
 * folder does not exist, and by a device that has no end. After a provoked write failure the tests
 * read the old content back and count the files in the folder, so that both a partial result and a
 * leftover would show.
 */
#include <gtest/gtest.h>

#include "engine/FileSystem.h"
#include "engine/testing/TestWorld.h"

namespace {

TEST(FileSystemTest, WriteAppendCopyMoveDelete) {
    engine::testing::TestWorld world;
    const std::string folder = engine::FileSystem::Join(world.PersistentDataPath(), "LegacyDebug/Transfers");
    ASSERT_TRUE(engine::FileSystem::CreateFolder(folder));
    const std::string a = engine::FileSystem::Join(folder, "a.txt");
    const std::string b = engine::FileSystem::Join(folder, "b.txt");
    ASSERT_TRUE(engine::FileSystem::WriteText(a, "one\n"));
    ASSERT_TRUE(engine::FileSystem::AppendText(a, "two\n"));
    // ValueOr turns a failed read into a text that no test writes, so a read error shows up as a
    // plain mismatch.
    EXPECT_EQ(engine::FileSystem::ReadText(a).ValueOr("<none>"), "one\ntwo\n");
    ASSERT_TRUE(engine::FileSystem::Copy(a, b));
    EXPECT_EQ(engine::FileSystem::ReadText(b).ValueOr("<none>"), "one\ntwo\n");
    const std::string c = engine::FileSystem::Join(folder, "c.save");
    ASSERT_TRUE(engine::FileSystem::Move(b, c));
    EXPECT_FALSE(engine::FileSystem::Exists(b));
    // LastWriteTime returns an optional: after the move the new name has a time and the old name
    // has none, which is how a missing file reads.
    EXPECT_TRUE(engine::FileSystem::LastWriteTime(c).has_value());
    EXPECT_FALSE(engine::FileSystem::LastWriteTime(b).has_value());
    // List returns joined paths, not bare names, which is why the result equals c. Without a
    // pattern it finds both remaining files, a.txt and c.save.
    EXPECT_EQ(engine::FileSystem::List(folder, "*.save"), std::vector<std::string>{c});
    EXPECT_EQ(engine::FileSystem::List(folder).size(), 2u);
    ASSERT_TRUE(engine::FileSystem::Delete(c));
    EXPECT_TRUE(engine::FileSystem::Delete(c)) << "deleting what is not there is fine";
    // The source was deleted just above, so this copy must fail, and it must do so before it
    // touches the target: the next line still finds both lines in a.
    EXPECT_FALSE(engine::FileSystem::Copy(c, a));
    EXPECT_EQ(engine::FileSystem::ReadText(a).ValueOr("<none>"), "one\ntwo\n");
}

TEST(FileSystemTest, AppendMakesTheFileAndAFailedAppendTakesItsPartBack) {
    engine::testing::TestWorld world;
    const std::string folder = engine::FileSystem::Join(world.PersistentDataPath(), "logs");
    ASSERT_TRUE(engine::FileSystem::CreateFolder(folder));
    const std::string log = engine::FileSystem::Join(folder, "log.txt");
    ASSERT_TRUE(engine::FileSystem::AppendText(log, "first\n"));
    ASSERT_TRUE(engine::FileSystem::AppendText(log, "second\n"));
    EXPECT_EQ(engine::FileSystem::ReadText(log).ValueOr("<none>"), "first\nsecond\n");
    // The fault value 3 is below the 6 bytes of the text appended next, and the log must still end
    // up with exactly its two earlier lines.
    engine::FileSystem::SetWriteFaultForTesting(engine::FileSystem::WriteFault{3});
    const engine::Status failed = engine::FileSystem::AppendText(log, "third\n");
    // Reset before the append into the missing folder below, so that its failure can only come
    // from the path and not from the fault.
    engine::FileSystem::SetWriteFaultForTesting(std::nullopt);
    EXPECT_FALSE(failed);
    EXPECT_NE(failed.Message().find(log), std::string::npos) << failed.Message();
    EXPECT_EQ(engine::FileSystem::ReadText(log).ValueOr("<none>"), "first\nsecond\n");
    // Append creates a missing file, as the first call in this test relies on, but not a missing
    // folder.
    EXPECT_FALSE(engine::FileSystem::AppendText(folder + "/missing/log.txt", "x"));
    EXPECT_EQ(engine::FileSystem::List(folder).size(), 1u) << "no temporary file";
}

TEST(FileSystemTest, WriteIntoAMissingFolderOrReadOfAMissingFileFailsWithThePath) {
    // No world is needed here, since the path is absolute and nothing gets created. Both the
    // Status of a write and the Result of a read must name the full path.
    const engine::Status status = engine::FileSystem::WriteText("/nonexistent-folder/x/y.txt", "data");
    EXPECT_FALSE(status);
    EXPECT_NE(status.Message().find("/nonexistent-folder/x/y.txt"), std::string::npos) << status.Message();
    const base::Result<std::string> text = engine::FileSystem::ReadText("/nonexistent-folder/x/y.txt");
    EXPECT_FALSE(text);
    EXPECT_NE(text.Message().find("/nonexistent-folder/x/y.txt"), std::string::npos) << text.Message();
}

TEST(FileSystemTest, ABoundedReadRefusesMoreThanItsBoundAlsoFromADeviceThatNeverEnds) {
    engine::testing::TestWorld world;
    const std::string file = engine::FileSystem::Join(world.PersistentDataPath(), "f.txt");
    ASSERT_TRUE(engine::FileSystem::WriteText(file, "12345"));
    // The bound is inclusive: 5 bytes pass with a bound of 5 and are refused with a bound of 4. A
    // refused read gives an error, not the first 4 bytes.
    EXPECT_EQ(engine::FileSystem::ReadText(file, 5).ValueOr("<none>"), "12345");
    const base::Result<std::string> tooLarge = engine::FileSystem::ReadText(file, 4);
    ASSERT_FALSE(tooLarge);
    EXPECT_EQ(tooLarge.Message(), "'" + file + "' is larger than 4 bytes");
    // The device delivers bytes without end, so only a read that stops by its own count can return
    // here. The bound 1u << 20 is the 1048576 named in the message.
    const base::Result<std::string> endless = engine::FileSystem::ReadText("/dev/zero", 1u << 20);
    ASSERT_FALSE(endless);
    EXPECT_EQ(endless.Message(), "'/dev/zero' is larger than 1048576 bytes");
}

TEST(FileSystemTest, ACopyLargerThanItsPiecesIsWholeAndAFailedCopyLeavesTheTargetWhole) {
    engine::testing::TestWorld world;
    const std::string from = engine::FileSystem::Join(world.PersistentDataPath(), "from");
    const std::string to = engine::FileSystem::Join(world.PersistentDataPath(), "to");
    std::string text;
    // Builds 288890 bytes: 20 + 270 + 3600 + 45000 for the numbers of one to four digits and
    // 240000 for those of five, each with its semicolon. As the numbers run upwards without
    // repeats, a lost, doubled or swapped piece changes the text.
    for (int i = 0; i < 50000; ++i) {
        text += std::to_string(i) + ";";
    }
    ASSERT_TRUE(engine::FileSystem::WriteText(from, text));
    ASSERT_TRUE(engine::FileSystem::WriteText(to, "old"));
    engine::FileSystem::SetWriteFaultForTesting(engine::FileSystem::WriteFault{100000});
    EXPECT_FALSE(engine::FileSystem::Copy(from, to));
    engine::FileSystem::SetWriteFaultForTesting(std::nullopt);
    EXPECT_EQ(engine::FileSystem::ReadText(to).ValueOr("<none>"), "old");
    // The two files are from and to, so a temporary file left by the failed copy would make it
    // three.
    EXPECT_EQ(engine::FileSystem::List(world.PersistentDataPath()).size(), 2u) << "no temporary file is left";
    // The same copy with the fault reset also shows that an existing target is replaced whole:
    // nothing of "old" remains.
    ASSERT_TRUE(engine::FileSystem::Copy(from, to));
    EXPECT_EQ(engine::FileSystem::ReadText(to).ValueOr("<none>"), text);
}

TEST(FileSystemTest, PatternMatching) {
    struct Case {
        const char* name;
        const char* pattern;
        bool match;
    };
    // The pattern has to cover the whole name: "a?" takes "ab" and fails on the "c" left over. In
    // "VTL_*_?.save" the star must be able to grow past an underscore: if it stops at "Episode",
    // the '?' takes "3" and ".save" meets "_1", so it has to stretch to "Episode_3", which leaves
    // "1" for the '?'.
    const Case cases[] = {{"Vantrell_0.save", "Vantrell_0.save", true},
                          {"Vantrell_0.save", "*.save", true},
                          {"Vantrell_0.savx", "*.save", false},
                          {"VTL_Episode_3_1.save", "VTL_*_?.save", true},
                          {"a", "*", true},
                          {"", "*", true},
                          {"abc", "a?", false},
                          {"abc", "*c*", true}};
    for (const Case& c : cases) {
        EXPECT_EQ(engine::FileSystem::MatchesPattern(c.name, c.pattern), c.match)
            << c.name << " ~ " << c.pattern;
    }
}

}  // namespace
