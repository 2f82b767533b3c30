/*
 * Solves the puzzle scenes by script and checks the results in the log and on disk. The vault and
 * cocktail tests run the program twice: the first run solves the puzzle and leaves an autosave,
 * the second continues it from the launcher's Slot0. The second run depends on the data folder
 * left by the first, so their order matters. The last test turns the scheme round and makes an
 * expectation fail, which shows that a passing script means something.
 */
#include <gtest/gtest.h>

#include <string>

#include "RunnerFixture.h"

namespace {

using vantrell::acceptance::RunnerTest;

// The episodes' puzzle scenes, reached from the launcher as a player reaches them and solved by the demo's
// puzzle scripts (content/scripts); each script stops with status 5 when one of its expectations fails.
class PuzzleRunTest : public RunnerTest {};

TEST_F(PuzzleRunTest, TheVaultIsSolvedByScriptAndStaysOpenInTheContinuedSave) {
    // The script's own expectations decide the status, so 0 already means the puzzle was solved.
    // The checks below look for particular lines, which also guards against an expectation being
    // dropped from the script.
    ASSERT_EQ(RunContentScript("vault.script"), 0) << Read("stderr.txt") << Log();
    EXPECT_TRUE(
        Has("Input script: expect [Ep03] Vault/Canvas/DoorOpen text \"The vault door swings open.\" holds"));
    // Looks for Lock1 to Lock8 one by one and prints the number of a lock that was not drawn open.
    for (int lock = 1; lock <= 8; ++lock) {
        EXPECT_TRUE(
            Has("| sprite [Ep03] Vault/Vault/Locks/Lock" + std::to_string(lock) + " \"VaultLockOpen\""))
            << lock;
    }
    EXPECT_TRUE(Has("Input script: expect [Ep03] Vault/Canvas/DoorOpen active true holds"))
        << "the continued autosave opens the vault";
    // Index 0 is the autosave, the same one that Slot0 of the launcher continues in the second
    // run.
    EXPECT_TRUE(DataHas("VTL_Episode_3_0.save")) << "opening the vault wrote the autosave";

    // Another run on the same data folder continues the same save: the vault is open from the start.
    ASSERT_EQ(RunScript(" 6.0  button Launcher/LauncherManager/Canvas/MainMenu/ContinueEp3\n"
                        " 6.5  button Launcher/LauncherManager/Canvas/ContinueScreen/Ep03Saves/Slot0\n"
                        "10.0  button [Ep03] Vault/Canvas/Look\n"
                        "10.1  expect [Ep03] Vault/Canvas/DoorOpen active true\n"
                        "10.1  expect [Ep03] Vault/Canvas/Keys active false\n"
                        "10.2  expect [Ep03] Vault/Vault/Markers/Marker3 sprite VaultMarker\n"
                        "10.5  quit\n"),
              0)
        << Read("stderr.txt") << Log();
}

TEST_F(PuzzleRunTest, TheCocktailOrderIsMixedByScriptAndRememberedInTheContinuedSave) {
    ASSERT_EQ(RunContentScript("cocktail-bar.script"), 0) << Read("stderr.txt") << Log();
    EXPECT_TRUE(
        Has("Input script: expect [Ep04] Cocktail Bar/Bar/Glass sprite \"CocktailSixOnTheBeach\" holds"));
    // The reply contains quotation marks, which the script and the log write with a backslash.
    // Three backslashes and a quote in the C++ text therefore stand for one backslash and a quote
    // in the log line.
    EXPECT_TRUE(
        Has("Input script: expect [Ep04] Cocktail Bar/Canvas/Reply text \"Vuv: \\\"That Six on the Beach "
            "was just right.\\\"\" holds"))
        << Log();
    // Asserts the file that the second run needs: without it Slot0 would have no bar scene to
    // continue.
    EXPECT_TRUE(DataHas("VTL_Episode_4_0.save")) << "mixing the order wrote the autosave";

    // Another run on the same data folder continues the same save: the bar holds the chosen glass and Vuv
    // still remembers his drink.
    ASSERT_EQ(
        RunScript(" 6.0  button Launcher/LauncherManager/Canvas/MainMenu/ContinueEp4\n"
                  " 6.5  button Launcher/LauncherManager/Canvas/ContinueScreen/Ep04Saves/Slot0\n"
                  "10.0  expect [Ep04] Cocktail Bar/Bar/Glass sprite GlassHurricaneEmpty\n"
                  "10.1  button [Ep04] Cocktail Bar/Canvas/Ask\n"
                  "10.2  expect [Ep04] Cocktail Bar/Canvas/Reply text \"Vuv: \\\"That Six on the Beach was "
                  "just right.\\\"\"\n"
                  "10.5  quit\n"),
        0)
        << Read("stderr.txt") << Log();
}

// Three separate runs in one test, with the log checked straight after each. The first script that
// does not exit with 0 ends the test, so the later puzzles are then not tried.
TEST_F(PuzzleRunTest, TheFactoryFloorJigsawAndSwitchboardScriptsReachTheirSolutions) {
    ASSERT_EQ(RunContentScript("factory-floor.script"), 0) << Read("stderr.txt") << Log();
    EXPECT_TRUE(Has("Input script: expect [Ep04] Factory Floor/Canvas/Done active true holds"));
    ASSERT_EQ(RunContentScript("paper-trail.script"), 0) << Read("stderr.txt") << Log();
    EXPECT_TRUE(Has("Input script: expect [Ep04] Paper Trail/Canvas/Letter active true holds"));
    // The path stops after the slash, so a drawn piece of any name would match. It covers all
    // pictures in the log, which means a picture taken with the pieces still on the desk would
    // fail this check too.
    EXPECT_FALSE(Has("| sprite [Ep04] Paper Trail/Desk/Pieces/")) << "the solved letter's pieces are hidden";
    ASSERT_EQ(RunContentScript("switchboard.script"), 0) << Read("stderr.txt") << Log();
    EXPECT_TRUE(Has("Input script: expect [Ep04] Switchboard/Canvas/BlueLine active true holds"));
}

TEST_F(PuzzleRunTest, AFailedPuzzleExpectationStopsTheRunWithItsLine) {
    // There is no quit line, because the failing expectation itself has to end the run. One key,
    // Earth, leaves Lock1 closed, so expecting it open at 10.7 gives status 5.
    ASSERT_EQ(RunScript(" 6.0  button Launcher/LauncherManager/Canvas/MainMenu/NewGameEp3\n"
                        " 9.0  button [Ep03] Intro/Canvas/ToVault\n"
                        "10.5  button [Ep03] Vault/Canvas/Look\n"
                        "10.6  button [Ep03] Vault/Canvas/Keys/Earth\n"
                        "10.7  expect [Ep03] Vault/Vault/Locks/Lock1 sprite VaultLockOpen\n"),
              5);
    // Script lines count from 1, and the expectation is the fifth. The message puts the sprite
    // name in quotes although the script gives it without them, and it also reports the value that
    // was found.
    EXPECT_NE(Read("stderr.txt")
                  .find("line 5: expected [Ep03] Vault/Vault/Locks/Lock1 sprite \"VaultLockOpen\", found "
                        "\"VaultLockClosed\""),
              std::string::npos)
        << Read("stderr.txt");
}

}  // namespace
