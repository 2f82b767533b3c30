/*
 * Checks how the static diagnostics functions open, continue and close transfer and load logs, and
 * how they back up and restore save files. A first line opens a folder or log named after the
 * current time, later lines go on there, and marking it finished makes the next line open one
 * anew. The fixture supplies the clock, so a test chooses a stamp by assigning now before the call
 * that opens something. Log texts are mostly compared whole, which fixes line breaks and order
 * too.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/FileSystem.h"
#include "engine/testing/TestWorld.h"
#include "legacy_transfer/VTLLegacyLoadDiagnostics.h"

namespace VTL_123 {
namespace {

using engine::FileSystem;

// A time on 26 December 2026: tm counts years from 1900 and months from 0, so 11 is December. The
// defaults give 5 minutes and 9 seconds past the hour.
std::tm At(int hour, int minute = 5, int second = 9) {
    std::tm time{};
    time.tm_year = 2026 - 1900;
    time.tm_mon = 11;
    time.tm_mday = 26;
    time.tm_hour = hour;
    time.tm_min = minute;
    time.tm_sec = second;
    return time;
}

class VTLLegacyLoadDiagnosticsTest : public ::testing::Test {
protected:
    VTLLegacyLoadDiagnosticsTest() {
        // The clock reads the member at each call, so assigning now in a test takes effect from
        // the next call on.
        VTLLegacyLoadDiagnostics::SetClockForTesting([this] { return now; });
    }

    std::string Data(const std::string& relative) const {
        return FileSystem::Join(world.PersistentDataPath(), relative);
    }
    // Counts folders and leaves files out. A missing folder makes the iterator throw, which fails
    // the test instead of passing for a count of zero.
    std::size_t FolderCount(const std::string& relative) const {
        std::size_t count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(Data(relative))) {
            count += entry.is_directory() ? 1 : 0;
        }
        return count;
    }
    std::string Text(const std::string& relative) const {
        return FileSystem::ReadText(Data(relative)).ValueOr("<none>");
    }

    engine::testing::TestWorld world;
    std::tm now = At(13);
};

// Day, month, year, then the time: 13:05:09 becomes 010509, midnight 120000 and 23:59:59 becomes
// 115959. Nothing marks the half of the day, so 1 o'clock and 13 o'clock give the same digits.
TEST_F(VTLLegacyLoadDiagnosticsTest, TimeStampIsFourteenDigitsOnTheTwelveHourClock) {
    EXPECT_EQ(VTLLegacyLoadDiagnostics::TimeStamp(At(13)), "26122026010509");
    EXPECT_EQ(VTLLegacyLoadDiagnostics::TimeStamp(At(1)), "26122026010509");
    EXPECT_EQ(VTLLegacyLoadDiagnostics::TimeStamp(At(0, 0, 0)), "26122026120000");
    EXPECT_EQ(VTLLegacyLoadDiagnostics::TimeStamp(At(23, 59, 59)), "26122026115959");
}

TEST_F(VTLLegacyLoadDiagnosticsTest, TheFirstTransferLineMakesTheFoldersAndTheLog) {
    ASSERT_TRUE(VTLLegacyLoadDiagnostics::WriteTransferLog("first line", false));
    // The folder for load logs is made as well, although just a transfer line was written.
    EXPECT_TRUE(FileSystem::IsFolder(Data("LegacyDebug/Loads")));
    EXPECT_EQ(Text("LegacyDebug/Transfers/Transfer_26122026010509/Log.txt"),
              "transfer log file createdfirst line\n");
    // The second argument marks an error: the line gets a prefix and an empty line before and
    // after it. The header is not repeated while the transfer is open.
    ASSERT_TRUE(VTLLegacyLoadDiagnostics::WriteTransferLog("went wrong", true));
    EXPECT_EQ(Text("LegacyDebug/Transfers/Transfer_26122026010509/Log.txt"),
              "transfer log file createdfirst line\n\n[!!!! ERROR !!!!] went wrong\n\n");
}

TEST_F(VTLLegacyLoadDiagnosticsTest, TransfersWithTheSameStampShareAFolder) {
    ASSERT_TRUE(VTLLegacyLoadDiagnostics::WriteTransferLog("afternoon", false));
    // Without this the second line would simply go on in the open transfer, and no second header
    // would appear.
    ASSERT_TRUE(VTLLegacyLoadDiagnostics::MarkTransferFinished());
    now = At(1);  // 01:05:09 reads as the same stamp as 13:05:09
    ASSERT_TRUE(VTLLegacyLoadDiagnostics::WriteTransferLog("night", false));
    EXPECT_EQ(FolderCount("LegacyDebug/Transfers"), 1u);
    // The reused folder's log goes on after the earlier transfer's lines.
    EXPECT_EQ(Text("LegacyDebug/Transfers/Transfer_26122026010509/Log.txt"),
              "transfer log file createdafternoon\nMarked file transfer finished\n"
              "transfer log file creatednight\n");
}

TEST_F(VTLLegacyLoadDiagnosticsTest, AFinishedTransferMakesTheNextLineOpenANewFolder) {
    ASSERT_TRUE(VTLLegacyLoadDiagnostics::WriteTransferLog("one", false));
    ASSERT_TRUE(VTLLegacyLoadDiagnostics::MarkTransferFinished());
    EXPECT_EQ(Text("LegacyDebug/Transfers/Transfer_26122026010509/Log.txt"),
              "transfer log file createdone\nMarked file transfer finished\n");
    // Moved before the next line is logged, because the stamp is taken when the folder is opened;
    // 14:00:00 gives 020000.
    now = At(14, 0, 0);
    // No backup was made, so there is nothing to restore. The call still returns true, and the log
    // alone tells of it, as an error entry.
    ASSERT_TRUE(VTLLegacyLoadDiagnostics::RestoreBackupFiles());
    EXPECT_EQ(
        Text("LegacyDebug/Transfers/Transfer_26122026020000/Log.txt"),
        "transfer log file createdRestoreBackupFiles STARTED\n\n[!!!! ERROR !!!!] _backupFilesListCached is "
        "null!!! RestoreBackupFiles FAILED\n\n");
}

TEST_F(VTLLegacyLoadDiagnosticsTest, ADeletedLogIsRecreatedInTheSameFolder) {
    ASSERT_TRUE(VTLLegacyLoadDiagnostics::WriteTransferLog("one", false));
    ASSERT_TRUE(FileSystem::Delete(Data("LegacyDebug/Transfers/Transfer_26122026010509/Log.txt")));
    // The transfer is still open, so the later time does not lead to a new folder: the name from
    // 13:05:09 stays in use, and the new log begins with the header again.
    now = At(15);
    ASSERT_TRUE(VTLLegacyLoadDiagnostics::WriteTransferLog("two", false));
    EXPECT_EQ(Text("LegacyDebug/Transfers/Transfer_26122026010509/Log.txt"),
              "transfer log file createdtwo\n");
    EXPECT_EQ(FolderCount("LegacyDebug/Transfers"), 1u);
}

TEST_F(VTLLegacyLoadDiagnosticsTest, BackupsAreCopiedLoggedAndRestored) {
    ASSERT_TRUE(FileSystem::WriteText(Data("Vantrell_1.save"), "mine 1"));
    ASSERT_TRUE(FileSystem::WriteText(Data("Vantrell_2.save"), "mine 2"));
    const std::string source = FileSystem::Join(world.Folder(), "standalone");
    ASSERT_TRUE(FileSystem::CreateFolder(source));
    // The source has a file of the same name as the player's but with other text, so a mix-up of
    // the two copies would show.
    ASSERT_TRUE(FileSystem::WriteText(FileSystem::Join(source, "Vantrell_1.save"), "old 1"));

    ASSERT_TRUE(VTLLegacyLoadDiagnostics::WriteBackupFiles({"Vantrell_1.save", "Vantrell_2.save"}));
    ASSERT_TRUE(
        VTLLegacyLoadDiagnostics::WritStandaloneSaveFilesForDebuggingPurposes(source, {"Vantrell_1.save"}));
    const std::string folder = "LegacyDebug/Transfers/Transfer_26122026010509/";
    EXPECT_EQ(Text(folder + "Vantrell_1.save"), "mine 1");
    EXPECT_EQ(Text(folder + "Standalone_Unchanged_Vantrell_1.save"), "old 1");
    const std::string copy1 = Data(folder + "Vantrell_1.save");
    const std::string copy2 = Data(folder + "Vantrell_2.save");
    // Backups are logged one by one with the full path of the copy, in the order given. The copies
    // of the source files leave just their START and FINISHED lines.
    EXPECT_EQ(Text(folder + "Log.txt"),
              "transfer log file createdWriteBackupFiles STARTED\nWritten backup file: " + copy1 +
                  "\nWritten backup file: " + copy2 +
                  "\nWriteBackupFiles FINISHED\n"
                  "WriteOriginalFilesForDebuggingPurposes START\n"
                  "WriteOriginalFilesForDebuggingPurposes FINISHED\n");

    // A second transfer in the same folder keeps the first one's copies: its own take the next free names,
    // and a restore puts back the latest.
    ASSERT_TRUE(FileSystem::WriteText(Data("Vantrell_1.save"), "mine 1, later"));
    // The first round takes the ending .1 and the second .2, for the backup and for the source
    // copy alike. The plain names keep the contents from before.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(VTLLegacyLoadDiagnostics::WriteBackupFiles({"Vantrell_1.save"}));
        ASSERT_TRUE(VTLLegacyLoadDiagnostics::WritStandaloneSaveFilesForDebuggingPurposes(
            source, {"Vantrell_1.save"}));
    }
    EXPECT_EQ(Text(folder + "Vantrell_1.save"), "mine 1");
    EXPECT_EQ(Text(folder + "Vantrell_1.save.1"), "mine 1, later");
    EXPECT_EQ(Text(folder + "Vantrell_1.save.2"), "mine 1, later");
    EXPECT_EQ(Text(folder + "Standalone_Unchanged_Vantrell_1.save.2"), "old 1");
    EXPECT_NE(Text(folder + "Log.txt").find("Written backup file: " + copy1 + ".2\n"), std::string::npos);
    // With the file gone, its return can come only from the restore. It comes back under its plain
    // name although the copy used ends in .2.
    ASSERT_TRUE(FileSystem::Delete(Data("Vantrell_1.save")));
    ASSERT_TRUE(VTLLegacyLoadDiagnostics::RestoreBackupFiles());
    EXPECT_EQ(Text("Vantrell_1.save"), "mine 1, later");
    EXPECT_NE(Text(folder + "Log.txt").find("Restored backup file: " + copy1 + ".2\n"), std::string::npos);
}

// The plain round trip within one transfer: back up, delete, restore. The log must name the copy
// that was read between the STARTED and FINISHED lines.
TEST_F(VTLLegacyLoadDiagnosticsTest, RestorePutsTheBackupsBack) {
    ASSERT_TRUE(FileSystem::WriteText(Data("VantrellE2_1.save"), "mine"));
    ASSERT_TRUE(VTLLegacyLoadDiagnostics::WriteBackupFiles({"VantrellE2_1.save"}));
    ASSERT_TRUE(FileSystem::Delete(Data("VantrellE2_1.save")));
    ASSERT_TRUE(VTLLegacyLoadDiagnostics::RestoreBackupFiles());
    EXPECT_EQ(Text("VantrellE2_1.save"), "mine");
    const std::string log = Text("LegacyDebug/Transfers/Transfer_26122026010509/Log.txt");
    EXPECT_NE(log.find("RestoreBackupFiles STARTED\nRestored backup file: " +
                       Data("LegacyDebug/Transfers/Transfer_26122026010509/VantrellE2_1.save") +
                       "\nRestoreBackupFiles FINISHED\n"),
              std::string::npos);
    // A missing source file is an error the caller sees.
    EXPECT_FALSE(
        VTLLegacyLoadDiagnostics::WritStandaloneSaveFilesForDebuggingPurposes(world.Folder(), {"absent"}));
}

TEST_F(VTLLegacyLoadDiagnosticsTest, LoadLogsOpenAndCloseIndependentlyOfTransfers) {
    ASSERT_TRUE(VTLLegacyLoadDiagnostics::WriteLoadingLog("scene 3 -> 12", false));
    // A transfer line in the middle of a load goes to the transfer's own log, and closing the load
    // does not close the transfer, whose log has no finishing line at the end of this test.
    ASSERT_TRUE(VTLLegacyLoadDiagnostics::WriteTransferLog("meanwhile", false));
    ASSERT_TRUE(VTLLegacyLoadDiagnostics::MarkLoadProcessFinished());
    EXPECT_EQ(Text("LegacyDebug/Loads/LoadLog_26122026010509.txt"),
              "load log file createdscene 3 -> 12\nMarked load proces finished\n");
    // A second load in the same second goes on in that log instead of replacing it.
    ASSERT_TRUE(VTLLegacyLoadDiagnostics::WriteLoadingLog("scene 4 -> 13", false));
    // The stamp is the same as before, so the header is appended a second time in the same file
    // and the first load's lines are kept.
    EXPECT_EQ(Text("LegacyDebug/Loads/LoadLog_26122026010509.txt"),
              "load log file createdscene 3 -> 12\nMarked load proces finished\n"
              "load log file createdscene 4 -> 13\n");
    ASSERT_TRUE(VTLLegacyLoadDiagnostics::MarkLoadProcessFinished());
    // A new stamp, 16:30:00 written as 043000, together with the load marked finished, leads to a
    // second file.
    now = At(16, 30, 0);
    ASSERT_TRUE(VTLLegacyLoadDiagnostics::WriteLoadingLog("next", false));
    EXPECT_EQ(Text("LegacyDebug/Loads/LoadLog_26122026043000.txt"), "load log file creatednext\n");
    EXPECT_EQ(Text("LegacyDebug/Transfers/Transfer_26122026010509/Log.txt"),
              "transfer log file createdmeanwhile\n");
}

}  // namespace
}  // namespace VTL_123
