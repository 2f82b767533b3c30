// Hotspots and their interaction menus in a room of each episode, with the mouse and with the gamepad
// alone: a hotspot's menu opens at the pointer, its icons run their action lists, the hotspot label and the
// interaction panel stand where the pointer is, and an exit shows its label at the exit until the next
// click or scene load.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "RunnerFixture.h"

namespace vantrell::acceptance {

namespace {

class HotspotMenusTest : public RunnerTest {
protected:
    int RunScript(const std::string& file) {
        return Run("--content '" + DemoContent() + "' --script '" + file + "'");
    }
    // The picture lines of the screen drawn at that time ("12.100").
    std::string PictureAt(const std::string& time) const {
        const std::string log = Read("log.txt");
        const std::size_t start = log.find("t=" + time + " ");
        std::string lines;
        std::istringstream in(log.substr(start == std::string::npos ? log.size() : start));
        for (std::string line; std::getline(in, line) && line.find("t=" + time + " ") == 0;) {
            lines += line.substr(line.find("Info: ") + 6) + "\n";
        }
        return lines;
    }
};

// What the script holds, with the screen as the player sees it at the open menu and at the clicked exit.
TEST_F(HotspotMenusTest, WithTheMouseTheStudysDeskMenuRunsItsIconsAndTheStairsShowTheirLabel) {
    ASSERT_EQ(RunScript(DemoContent() + "/scripts/study.script"), 0) << Read("stderr.txt") << Read("log.txt");
    ExpectInOrder({"Info: Scene \"[Ep03] Study\" loaded",
                   "expect [Ep03] Study/Interface/InteractionMenu at 1260.00,440.00 holds",
                   "clicked [Ep03] Study/Interface/InteractionMenu/Use",
                   "expect [Ep03] Study/Desk/Letter sprite \"study_letter\" holds",
                   "expect KeptAcrossLoads/ExitHotspotLabel/Name text \"Stairs\" holds",
                   "expect KeptAcrossLoads/ExitHotspotLabel/Name text \"\" holds",
                   "Info: Scene \"[Ep03] Intro\" loaded", "clean exit"});
    const std::string menu = PictureAt("10.200");
    EXPECT_NE(menu.find("|   panel [Ep03] Study/Interface/InteractionMenu at 1260.00,440.00\n"),
              std::string::npos)
        << menu;
    EXPECT_NE(
        menu.find("|     text [Ep03] Study/Interface/HotspotLabel/Name \"Writing desk\" at 1260.00,620.00\n"),
        std::string::npos)
        << menu;
    EXPECT_NE(menu.find("|       panel [Ep03] Study/Interface/InteractionMenu/Use/Glyph\n"),
              std::string::npos)
        << "no gamepad glyph with the mouse\n"
        << menu;
    const std::string exit = PictureAt("12.100");
    EXPECT_NE(exit.find("| canvas KeptAcrossLoads/ExitHotspotLabel at 360.00,540.00\n"
                        "|   text KeptAcrossLoads/ExitHotspotLabel/Name \"Stairs\"\n"
                        "|   image KeptAcrossLoads/ExitHotspotLabel/Icon\n"),
              std::string::npos)
        << exit;
    EXPECT_EQ(exit.find("InteractionMenu"), std::string::npos) << "an exit opens no menu\n" << exit;
}

TEST_F(HotspotMenusTest, WithTheGamepadAloneTheVirtualCursorOpensTheDeskMenuAndClicksItsIcons) {
    const std::string script = DemoContent() + "/scripts/study-gamepad.script";
    std::ifstream in(script);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string time;
        std::string verb;
        if (words >> time >> verb) {
            EXPECT_TRUE(verb == "pad" || verb == "stick" || verb == "expect" || verb == "screen" ||
                        verb == "quit")
                << line;
        }
    }
    ASSERT_EQ(RunScript(script), 0) << Read("stderr.txt") << Read("log.txt");
    ExpectInOrder({"Info: Scene \"[Ep03] Study\" loaded", "Warning: ClickButton Hotspot IDs = 0,2,",
                   "expect [Ep03] Study/Canvas/Caption text \"A letter lies in the drawer.\" holds",
                   "Warning: ClickButton Hotspot IDs = 0,2,",
                   "expect [Ep03] Study/Canvas/Caption text \"An old writing desk with one drawer.\" holds",
                   "Warning: ClickButton Hotspot IDs = 12,",
                   "expect KeptAcrossLoads/ExitHotspotLabel/Name text \"Stairs\" holds",
                   "Info: Scene \"[Ep03] Intro\" loaded", "clean exit"});
    EXPECT_EQ(Read("log.txt").find("Input script: clicked"), std::string::npos) << "no UI clicks at all";
    const std::string menu = PictureAt("11.600");
    for (const char* glyph : {"Use", "Look"}) {
        EXPECT_NE(menu.find(std::string("|       image [Ep03] Study/Interface/InteractionMenu/") + glyph +
                            "/Glyph\n"),
                  std::string::npos)
            << "the gamepad's glyphs show on its icons\n"
            << menu;
    }
}

// The same road, briefly, in the rooms of the other episodes: the intro's door, the item's menu and its use
// icon with the mouse, and the exit's label; then the gamepad alone opens the item's menu and uses it.
struct Room {
    int episode;
    std::string scene;
    std::string item;
    std::string itemName;
    std::string found;
    std::string exitName;
    // What the canvas button "Look around" writes (none in episode 1's larder, which has the journal).
    std::string look;
};

inline void PrintTo(const Room& room, std::ostream* out) {
    *out << room.scene;
}

class RoomTest : public HotspotMenusTest, public ::testing::WithParamInterface<Room> {
protected:
    std::string Intro() const { return "[Ep0" + std::to_string(GetParam().episode) + "] Intro"; }
};

TEST_P(RoomTest, WithTheMouseTheItemsUseIconRunsItsListAndTheExitShowsItsLabel) {
    const Room& room = GetParam();
    const std::string ep = std::to_string(room.episode);
    const std::string ui = room.scene + "/Interface/";
    Write("room.script",
          " 6.0  button Launcher/LauncherManager/Canvas/MainMenu/NewGameEp" + ep + "\n" +
              " 9.0  mouse 1610 290 press 0\n"
              "10.0  mouse 1260 440 press 0\n"
              "10.1  expect " +
              ui + "InteractionMenu at 1260.00,440.00\n" + "10.1  expect " + ui +
              "HotspotLabel/Name text \"" + room.itemName + "\"\n" + "10.2  button " + ui +
              "InteractionMenu/Use\n" + "10.3  expect " + room.scene + "/" + room.item + "/Found sprite " +
              room.found + "\n" + "10.3  expect " + ui + "InteractionMenu active false\n" +
              (room.look.empty() ? std::string()
                                 : "10.5  button " + room.scene + "/Canvas/LookAround\n" + "10.6  expect " +
                                       room.scene + "/Canvas/Caption text \"" + room.look + "\"\n") +
              "11.0  mouse 360 540 press 0\n"
              "11.1  expect KeptAcrossLoads/ExitHotspotLabel/Name text \"" +
              room.exitName + "\"\n" +
              "11.1  expect KeptAcrossLoads/ExitHotspotLabel at 360.00,540.00\n"
              "16.0  expect " +
              Intro() + "/Canvas/Title active true\n" + "16.1  quit\n");
    ASSERT_EQ(RunScript(Path("room.script")), 0) << Read("stderr.txt") << Read("log.txt");
    ExpectInOrder({"Info: Scene \"" + room.scene + "\" loaded", "clicked " + ui + "InteractionMenu/Use",
                   "Info: Scene \"" + Intro() + "\" loaded", "clean exit"});
}

TEST_P(RoomTest, WithTheGamepadAloneTheItemsMenuOpensUnderTheCursorAndItsUseIconRuns) {
    const Room& room = GetParam();
    std::string script;
    for (int press = 0; press < room.episode; ++press) {
        script += " 6." + std::to_string(press * 2) + "  pad DpadDown press\n";
    }
    // From the screen's bottom left, where the mouse was, to the intro's door, then to the item.
    script +=
        " 6.9  pad A press\n"
        " 8.5  stick left 1 0\n"
        " 9.85 stick left 0 1\n"
        "10.1  stick left 0 0\n"
        "10.2  pad A press\n"
        "11.0  stick left -1 0\n"
        "11.3  stick left 0 1\n"
        "11.42 stick left 0 0\n"
        "11.6  expect " +
        room.scene + "/Interface/InteractionMenu active true\n" +
        "11.7  pad A press\n"
        "11.8  expect " +
        room.scene + "/" + room.item + "/Found sprite " + room.found + "\n" + "12.0  quit\n";
    Write("room.script", script);
    ASSERT_EQ(RunScript(Path("room.script")), 0) << Read("stderr.txt") << Read("log.txt");
    ExpectInOrder({"Info: Scene \"" + room.scene + "\" loaded", "Warning: ClickButton Hotspot IDs = 0,2,",
                   "clean exit"});
}

// Episode 1's larder keeps a journal, a framework menu that the gamepad's Start opens and B closes.
TEST_F(HotspotMenusTest, TheLardersJournalOpensWithStartAndClosesWithB) {
    Write("journal.script",
          " 6.0  pad DpadDown press\n"
          " 6.9  pad A press\n"
          " 8.5  stick left 1 0\n"
          " 9.85 stick left 0 1\n"
          "10.1  stick left 0 0\n"
          "10.2  pad A press\n"
          "11.0  expect [Ep01] Larder/Canvas/Journal active false\n"
          "11.1  pad Start press\n"
          "11.2  expect [Ep01] Larder/Canvas/Journal/Page text \"Day one: the larder smells of apples.\"\n"
          "11.3  pad B press\n"
          "11.4  expect [Ep01] Larder/Canvas/Journal active false\n"
          "11.5  quit\n");
    ASSERT_EQ(RunScript(Path("journal.script")), 0) << Read("stderr.txt") << Read("log.txt");
}

INSTANTIATE_TEST_SUITE_P(
    Episodes, RoomTest,
    ::testing::Values(Room{1, "[Ep01] Larder", "Barrel", "Old barrel", "larder_key", "Ladder", ""},
                      Room{2, "[Ep02] Net Loft", "Nets", "Fishing nets", "loft_float", "Ladder",
                           "Nets hung up to dry."},
                      Room{4, "[Ep04] Potting Shed", "SeedTray", "Seed tray", "shed_sprout", "Garden door",
                           "A tray of seeds, freshly watered."}),
    [](const ::testing::TestParamInfo<Room>& info) { return std::to_string(info.param.episode); });

}  // namespace

}  // namespace vantrell::acceptance
