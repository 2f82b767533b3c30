#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "RunnerFixture.h"

namespace {

namespace fs = std::filesystem;
using vantrell::acceptance::RunnerTest;

constexpr const char* kPanel = "Launcher/LauncherManager/Canvas/LegacyTransfer/TransferPanel/";

// The launcher's transfer panel, driven as a player drives it, with the separately sold episode 2's save
// folder given to the runner.
class LegacyTransferTest : public RunnerTest {
protected:
    void SetUp() override {
        RunnerTest::SetUp();
        if (!fs::is_directory(Recorded(""))) {
            GTEST_SKIP() << "recorded saves not under " << VANTRELL_TESTDATA_DIR;
        }
    }

    static std::string Recorded(const std::string& file) {
        return (fs::path(VANTRELL_TESTDATA_DIR) / "legacy_saves" / "ep2" / file).string();
    }
    std::string ReadRecorded(const std::string& file) const {
        std::ifstream in(Recorded(file));
        std::stringstream buffer;
        buffer << in.rdbuf();
        return buffer.str();
    }
    int RunScript(const std::string& script, const std::string& source) {
        Write("script.txt", script);
        return Run("--content '" + DemoContent() + "' --script '" + Path("script.txt") +
                   "' --legacy-saves-ep2 '" + source + "'");
    }
    // The files of a folder below the test's folder, relative paths to texts; LegacyDebug left out.
    std::map<std::string, std::string> Saves(const std::string& folder) const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(Path(folder))) {
            const std::string relative = fs::relative(entry.path(), Path(folder)).string();
            if (entry.is_regular_file() && !relative.starts_with("LegacyDebug")) {
                files[relative] = Read(folder + "/" + relative);
            }
        }
        return files;
    }
    std::string OnlyFileIn(const std::string& folder) const {
        std::string found;
        int count = 0;
        for (const auto& entry : fs::directory_iterator(Path(folder))) {
            found = fs::relative(entry.path(), Path("")).string();
            ++count;
        }
        EXPECT_EQ(count, 1) << folder;
        return found;
    }
};

TEST_F(LegacyTransferTest,
       ImportedEpisodeTwoSavesAreTheExpectedTextsAndSlotOneContinuesIntoTheConvertedScene) {
    const std::string script = std::string() +
                               " 6.0  button Launcher/LauncherManager/Canvas/MainMenu/TransferEp2\n"
                               " 6.2  expect " +
                               kPanel +
                               "Message text \"This will import save files from standalone episode ENG 2 "
                               ".Do you want to proceed? ENG\"\n"
                               " 6.5  button " +
                               kPanel +
                               "Yes\n"
                               " 6.6  expect " +
                               kPanel +
                               "Message text \"Importing... ENG\"\n"
                               " 6.6  expect " +
                               kPanel +
                               "Yes active false\n"
                               "10.0  expect " +
                               kPanel +
                               "Message text \"IMPORT SUCESSFULL! ENG\"\n"
                               "10.2  button " +
                               kPanel +
                               "OK\n"
                               "10.5  button Launcher/LauncherManager/Canvas/MainMenu/ContinueEp2\n"
                               "11.0  button Launcher/LauncherManager/Canvas/ContinueScreen/Ep02Saves/Slot1\n"
                               "16.0  expect [Ep02] Lighthouse/Canvas/Title text \"Episode 2 - Lighthouse\"\n"
                               "17.0  quit\n";
    ASSERT_EQ(RunScript(script, Recorded("")), 0) << Read("stderr.txt") << Read("log.txt");

    EXPECT_EQ(Read("data/VantrellE2_1.save"), ReadRecorded("expected/VantrellE2_1.save"));
    EXPECT_EQ(Read("data/VantrellE2_2.save"), ReadRecorded("expected/VantrellE2_2.save"));
    EXPECT_EQ(Read("data/VantrellE2_0.save"), ReadRecorded("expected/VantrellE2_2.save"))
        << "the folder had no autosave: the last file is copied to slot 0";

    // Slot 1 was saved in the separately sold episode's scene 1, which is this edition's scene 48.
    const std::string log = Read("log.txt");
    const auto clicked = log.find("clicked Launcher/LauncherManager/Canvas/ContinueScreen/Ep02Saves/Slot1");
    ASSERT_NE(clicked, std::string::npos) << log;
    EXPECT_NE(log.find("Scene \"[Ep02] Lighthouse\" loaded", clicked), std::string::npos) << log;
    const std::string loadLog = Read(OnlyFileIn("data/LegacyDebug/Loads"));
    EXPECT_NE(loadLog.find("Mapping scene for EP2: sceneID: 1 sceneName: Ep2_Scene1 INTO CE sceneID: 48 CE "
                           "SceneName: [Ep02] Lighthouse\n"),
              std::string::npos)
        << loadLog;
    EXPECT_TRUE(loadLog.ends_with("Marked load proces finished\n")) << loadLog;
    const std::string transfer = OnlyFileIn("data/LegacyDebug/Transfers");
    EXPECT_TRUE(
        Read(transfer + "/Log.txt").ends_with("ImportFromEpisode FINISHED\nMarked file transfer finished\n"));
}

TEST_F(LegacyTransferTest, AFolderWithOneCorruptFileChangesNothingButTheTransferLogs) {
    Write("source/VantrellE2_1.save", ReadRecorded("VantrellE2_1.save"));
    const std::string good = ReadRecorded("VantrellE2_2.save");
    Write("source/VantrellE2_2.save",
          good.substr(0, good.size() / 2) + "||" + good.substr(good.size() / 2 + 40));
    const auto seed = [this] {
        Write("data/VantrellE2_0.save", ReadRecorded("expected/VantrellE2_1.save"));
        Write("data/VantrellE2_3.save", ReadRecorded("expected/VantrellE2_2.save"));
    };
    const std::string open = " 6.0  button Launcher/LauncherManager/Canvas/MainMenu/TransferEp2\n";

    // The same run without the import, for what a run leaves by itself.
    seed();
    ASSERT_EQ(RunScript(open + " 6.5  button " + kPanel + "Back\n 8.0  quit\n", Path("source")), 0)
        << Read("stderr.txt");
    fs::rename(Path("data"), Path("without import"));

    seed();
    const std::string script =
        open + " 6.2  expect " + kPanel + "Message text \"WARNING ENG\\nThis will delete " +
        "all existing collectors edition episode ENG 2 save files and import standalone " +
        "version save files for mentioned episode. Do you want to proceed? ENG\"\n" + " 6.5  button " +
        kPanel + "Yes\n" + " 6.8  expect " + kPanel +
        "Message text \"Import failed, please contact the developer! ENG\"\n" + " 6.8  expect " + kPanel +
        "OK active true\n" + " 7.0  button " + kPanel + "OK\n 8.0  quit\n";
    ASSERT_EQ(RunScript(script, Path("source")), 0) << Read("stderr.txt") << Read("log.txt");

    EXPECT_EQ(Saves("data"), Saves("without import"));
    EXPECT_FALSE(fs::exists(Path("data/LegacyDebug/Loads")) && !fs::is_empty(Path("data/LegacyDebug/Loads")));
    const std::string transfer = OnlyFileIn("data/LegacyDebug/Transfers");
    const std::string transferLog = Read(transfer + "/Log.txt");
    EXPECT_NE(transferLog.find("\n[!!!! ERROR !!!!] EXCEPTION: VantrellE2_2.save: "), std::string::npos)
        << transferLog;
    EXPECT_NE(Read("log.txt").find("Error: Import failed, please contact the developer! ENG"),
              std::string::npos);
}

}  // namespace
