// The yards behind a door of each episode's first room, played through the framework copies: a call runs
// the arrival cutscene, which holds play while its character walks to a marker (drawn in front as it comes
// down the sorting map's bands), speaks, and offers the conversation's options; episode 2's slipway keeps
// a satchel whose inventory menu is worked by pointer and gamepad, and the test tools of episodes 3 and 4
// slow play down while a hotspot is selected.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "RunnerFixture.h"

namespace vantrell::acceptance {

namespace {

struct Yard {
    int episode;
    std::string room;
    std::string scene;
    std::string caller;
    std::string character;
    std::string sprite;
    std::string option;
    std::string answer;
    // The ambience the cutscene starts, which survives the change of scene (its object and its clip).
    std::string sound;
};

inline void PrintTo(const Yard& yard, std::ostream* out) {
    *out << yard.scene;
}

class FrameworkYardsTest : public RunnerTest {
protected:
    int RunScript(const std::string& script, const std::string& options = "") {
        Write("yard.script", script);
        return Run("--content '" + DemoContent() + "' --script '" + Path("yard.script") + "' " + options);
    }

    // From the launcher through the intro's door to the room (at about 9.0).
    static std::string ToRoom(int episode) {
        return " 6.0  button Launcher/LauncherManager/Canvas/MainMenu/NewGameEp" + std::to_string(episode) +
               "\n"
               " 8.5  mouse 1610 290 press 0\n";
    }
    // Then through the room's door in the top middle of the screen to the yard (at about 10.0).
    static std::string ToYard(int episode) { return ToRoom(episode) + "10.0  mouse 960 890 press 0\n"; }
};

class YardTest : public FrameworkYardsTest, public ::testing::WithParamInterface<Yard> {
protected:
    // The character's sprite line at a point of its walk, with the order of the band it stands in.
    std::string CharacterAt(const std::string& at, int order) const {
        const Yard& yard = GetParam();
        return "| sprite " + yard.scene + "/" + yard.character + " \"" + yard.sprite + "\" at " + at +
               " order " + std::to_string(order) + "\n";
    }
};

TEST_P(YardTest, TheCallWalksTheCharacterToItsMarkerWhilePlayIsHeldThenItsOptionsAnswer) {
    const Yard& yard = GetParam();
    const std::string canvas = yard.scene + "/Canvas/";
    ASSERT_EQ(RunScript(ToYard(yard.episode) + "11.0  screen\n" + "11.0  expect " + canvas +
                        "Talk active false\n" + "11.1  button " + canvas + yard.caller + "\n" +
                        // The way back, clicked during the cutscene, is not taken.
                        "11.5  mouse 160 540 press 0\n"
                        "12.0  screen\n"
                        "12.0  expect " +
                        canvas + "Title active true\n" + "13.5  screen\n" + "20.0  expect " + canvas +
                        "Talk/Ask text \"" + yard.option + "\"\n" + "20.1  button " + canvas + "Talk/Ask\n" +
                        "20.2  expect " + canvas + "Caption text \"" + yard.answer + "\"\n" +
                        "20.2  expect " + canvas + "Talk active false\n" +
                        // Play is back: the way back is taken now.
                        "20.5  mouse 160 540 press 0\n"
                        "21.5  screen\n"
                        "22.0  quit\n"),
              0)
        << Read("stderr.txt") << Read("log.txt");
    EXPECT_NE(PictureAt("11.000").find(CharacterAt("6.00,3.50", 1)), std::string::npos)
        << PictureAt("11.000");
    // Four world units a second, in a straight line from the top right to the marker.
    EXPECT_NE(PictureAt("12.000").find(CharacterAt("4.00,0.50", 2)), std::string::npos)
        << PictureAt("12.000");
    EXPECT_NE(PictureAt("13.500").find(CharacterAt("2.00,-2.50", 4)), std::string::npos)
        << PictureAt("13.500");
    // The cutscene's first step starts the looping ambience, which plays on in the room.
    const std::string sound = "| sound KeptAcrossLoads/" + yard.sound + " \"" + yard.sound + "\" at ";
    EXPECT_EQ(PictureAt("11.000").find(sound), std::string::npos) << PictureAt("11.000");
    for (const char* time : {"12.000", "21.500"}) {
        const std::string picture = PictureAt(time);
        const std::size_t at = picture.find(sound);
        ASSERT_NE(at, std::string::npos) << time << "\n" << picture;
        EXPECT_NE(picture.substr(at, picture.find('\n', at) - at).find(" loop"), std::string::npos)
            << picture;
    }
    EXPECT_NE(PictureAt("21.500").find("| sprite " + yard.room + "/"), std::string::npos)
        << PictureAt("21.500");
    ExpectInOrder({"Info: Scene \"" + yard.scene + "\" loaded", "clicked " + canvas + yard.caller,
                   "clicked " + canvas + "Talk/Ask", "Info: Scene \"" + yard.room + "\" loaded",
                   "clean exit"});
}

TEST_P(YardTest, ASkippedCallPutsTheCharacterAtItsMarkerAndOffersTheOptionsAtOnce) {
    const Yard& yard = GetParam();
    const std::string canvas = yard.scene + "/Canvas/";
    ASSERT_EQ(RunScript(ToYard(yard.episode) + "11.1  button " + canvas + yard.caller + "\n" +
                        "11.5  button " + canvas + "Skip\n" + "11.6  screen\n" + "11.6  expect " + canvas +
                        "Talk active true\n" + "11.7  button " + canvas + "Talk/Ask\n" + "11.8  expect " +
                        canvas + "Caption text \"" + yard.answer + "\"\n" + "12.0  quit\n"),
              0)
        << Read("stderr.txt") << Read("log.txt");
    EXPECT_NE(PictureAt("11.600").find(CharacterAt("2.00,-2.50", 4)), std::string::npos)
        << PictureAt("11.600");
}

INSTANTIATE_TEST_SUITE_P(
    Episodes, YardTest,
    ::testing::Values(
        Yard{1, "[Ep01] Larder", "[Ep01] Orchard", "CallKeeper", "OrchardKeeper", "orchard_keeper",
             "Ask about the apples", "The keeper hands you a windfall apple.", "BirdSong"},
        Yard{2, "[Ep02] Net Loft", "[Ep02] Slipway", "CallFerryman", "Ferryman", "slipway_ferryman",
             "Ask for the boat key", "The ferryman gives you the boat key.", "SeaAmbience"},
        Yard{3, "[Ep03] Study", "[Ep03] Gallery", "CallCurator", "Curator", "gallery_curator",
             "Ask for the cabinet key", "The curator lends you the cabinet key.", "GalleryEcho"},
        Yard{4, "[Ep04] Potting Shed", "[Ep04] Allotment", "CallGardener", "Gardener", "allotment_gardener",
             "Ask for the trowel", "The gardener hands you a trowel.", "AllotmentBreeze"}),
    [](const ::testing::TestParamInfo<Yard>& info) { return std::to_string(info.param.episode); });

// The slipway's satchel: the in-game menus are on in the yard, the satchel's use opens the framework's
// inventory menu, whose slot buttons show the carried items and take the gamepad at the first slot; A picks
// the boat key up, the cursor leaving the slots upwards closes the menu, and the key is dropped on the boat.
TEST_F(FrameworkYardsTest, TheSatchelsKeyIsPickedUpWithThePadAndTheMenuClosesAsTheCursorLeavesItForTheBoat) {
    const std::string ui = "[Ep02] Slipway/Interface/";
    ASSERT_EQ(
        RunScript(ToYard(2) + "11.0  expect " + ui + "Compass active true\n" + "11.0  expect " + ui +
                  "TideClock active true\n" + "11.0  expect " + ui + "Inventory active false\n" +
                  "11.1  button [Ep02] Slipway/Canvas/CallFerryman\n"
                  "11.3  button [Ep02] Slipway/Canvas/Skip\n"
                  "11.5  button [Ep02] Slipway/Canvas/Talk/Ask\n"
                  // The satchel at the bottom left.
                  "12.0  mouse 260 140 press 0\n"
                  "12.2  expect " +
                  ui + "Inventory active true\n" + "12.2  expect " + ui +
                  "Inventory/Slot1/Label text \"Boat key\"\n" + "12.2  expect " + ui +
                  "Inventory/Slot2/Label text \"\"\n" + "12.5  pad DpadRight press\n" + "12.7  expect " + ui +
                  "Inventory/Slot0 selected true\n" + "12.8  pad DpadRight press\n" + "13.0  expect " + ui +
                  "Inventory/Slot1 selected true\n" + "13.2  pad A press\n" + "13.4  expect " + ui +
                  "Inventory/Slot1 interactable false\n" +
                  // Up from the slot into the area above them.
                  "13.5  stick left 0 1\n"
                  "13.9  stick left 0 0\n"
                  "14.3  expect " +
                  ui + "Inventory active false\n" +
                  // Down and left onto the boat, where A drops the key.
                  "14.5  stick left 0 -1\n"
                  "14.64 stick left -1 0\n"
                  "14.81 stick left 0 0\n"
                  "15.2  pad A press\n"
                  "15.5  pad A press\n"
                  "15.8  expect [Ep02] Slipway/Canvas/Caption text \"You unlock the boat's chain.\"\n"
                  "15.8  expect [Ep02] Slipway/Boat/Used active true\n"
                  "16.0  quit\n"),
        0)
        << Read("stderr.txt") << Read("log.txt");
    ExpectInOrder({"OnPointerEnterExitInventory: (1) IsPointEntered=True",
                   "OnPointerEnterExitInventory: (2) IsPointEntered=True", "clean exit"});
}

// While the confirmation of "Empty" is up, the slots lead down to its "Yes" (up from "Empty" is the nearest
// slot, as the navigation rebaked when the menu opened has it); once it is gone, down to "Empty" again.
TEST_F(FrameworkYardsTest, TheEmptyConfirmationMovesTheSlotsNavigationWhileItIsUp) {
    const std::string ui = "[Ep02] Slipway/Interface/Inventory/";
    ASSERT_EQ(
        RunScript(ToYard(2) + "12.0  mouse 260 140 press 0\n" + "12.5  pad DpadRight press\n" +
                  "12.8  pad DpadDown press\n" + "13.0  expect " + ui + "Empty selected true\n" +
                  "13.1  pad A press\n" + "13.2  expect " + ui + "ConfirmEmpty active true\n" +
                  "13.3  pad DpadUp press\n" + "13.4  expect " + ui + "Slot2 selected true\n" +
                  "13.5  pad DpadDown press\n" + "13.6  expect " + ui + "ConfirmEmpty/Yes selected true\n" +
                  "13.7  pad DpadRight press\n" + "13.8  expect " + ui + "ConfirmEmpty/No selected true\n" +
                  "13.9  pad A press\n" + "14.0  expect " + ui + "ConfirmEmpty active false\n" +
                  "14.0  expect " + ui + "Slot0 selected true\n" + "14.2  pad DpadDown press\n" +
                  "14.3  expect " + ui + "Empty selected true\n" + "14.5  quit\n"),
        0)
        << Read("stderr.txt") << Read("log.txt");
}

// The inventory's prompt follows the kind of platform: consoles and phones get the pad's.
struct Prompt {
    std::string platform;
    bool pad;
};

inline void PrintTo(const Prompt& prompt, std::ostream* out) {
    *out << prompt.platform;
}

class PromptTest : public FrameworkYardsTest, public ::testing::WithParamInterface<Prompt> {};

TEST_P(PromptTest, TheInventoryShowsThePromptOfThePlatformsKind) {
    const Prompt& prompt = GetParam();
    const std::string ui = "[Ep02] Slipway/Interface/Inventory/";
    const std::string pad = prompt.pad ? "true" : "false";
    const std::string mouse = prompt.pad ? "false" : "true";
    ASSERT_EQ(RunScript(ToYard(2) + "12.0  mouse 260 140 press 0\n" + "12.2  expect " + ui +
                            "PadPrompt active " + pad + "\n" + "12.2  expect " + ui + "MousePrompt active " +
                            mouse + "\n" + "12.5  quit\n",
                        "--platform " + prompt.platform),
              0)
        << Read("stderr.txt") << Read("log.txt");
}

INSTANTIATE_TEST_SUITE_P(Platforms, PromptTest,
                         ::testing::Values(Prompt{"Android", true}, Prompt{"Windows", false},
                                           Prompt{"Switch", true}, Prompt{"Linux", false}),
                         [](const ::testing::TestParamInfo<Prompt>& info) { return info.param.platform; });

// The test tool of the rooms of episodes 3 and 4: once switched on, a selected hotspot nearly stops play and
// letting it go runs play at half speed, as the character's walk in the yard shows.
struct SlowYard {
    int episode;
    std::string room;
    std::string scene;
    std::string caller;
    std::string character;
    bool slowed;
};

inline void PrintTo(const SlowYard& yard, std::ostream* out) {
    *out << yard.scene << (yard.slowed ? " slowed" : "");
}

class SlowHotspotsTest : public FrameworkYardsTest, public ::testing::WithParamInterface<SlowYard> {
protected:
    // The character's position on the screen drawn at that time; nothing when it is not drawn.
    std::optional<std::pair<double, double>> CharacterAt(const std::string& time) const {
        const std::string picture = PictureAt(time);
        const std::string line = "| sprite " + GetParam().scene + "/" + GetParam().character + " ";
        std::size_t at = picture.find(line);
        at = at == std::string::npos ? at : picture.find("\" at ", at);
        if (at == std::string::npos) {
            return std::nullopt;
        }
        const char* text = picture.c_str() + at + 5;
        char* end = nullptr;
        const double x = std::strtod(text, &end);
        return std::make_pair(x, std::strtod(end + 1, nullptr));
    }
};

TEST_P(SlowHotspotsTest, ASelectedHotspotNearlyStopsTheWalkAndLettingItGoHalvesItsSpeed) {
    const SlowYard& yard = GetParam();
    ASSERT_EQ(
        RunScript(ToRoom(yard.episode) +
                  (yard.slowed ? " 9.5  button " + yard.room + "/TestTools/SlowHotspots\n" : std::string()) +
                  "10.0  mouse 960 890 press 0\n" + "10.5  mouse 1800 1000\n" + "11.1  button " + yard.scene +
                  "/Canvas/" + yard.caller + "\n" +
                  // Over the satchel, then away from every hotspot.
                  "11.5  mouse 260 140\n"
                  "13.0  screen\n"
                  "13.5  mouse 1800 1000\n"
                  "15.0  screen\n"
                  "16.0  screen\n"
                  "16.5  quit\n"),
        0)
        << Read("stderr.txt") << Read("log.txt");
    const auto at13 = CharacterAt("13.000");
    const auto at15 = CharacterAt("15.000");
    const auto at16 = CharacterAt("16.000");
    ASSERT_TRUE(at13 && at15 && at16) << Read("log.txt");
    if (!yard.slowed) {
        // Four units a second: at the marker well before.
        EXPECT_EQ(*at13, std::make_pair(2.0, -2.5));
        return;
    }
    EXPECT_NEAR(at13->first, 6.0, 0.02) << "nearly stopped while the satchel was selected";
    EXPECT_NEAR(at13->second, 3.5, 0.02);
    const double walked = std::hypot(at16->first - at15->first, at16->second - at15->second);
    EXPECT_NEAR(walked, 2.0, 0.05) << "half of four units a second";
}

INSTANTIATE_TEST_SUITE_P(
    Episodes, SlowHotspotsTest,
    ::testing::Values(SlowYard{3, "[Ep03] Study", "[Ep03] Gallery", "CallCurator", "Curator", true},
                      SlowYard{3, "[Ep03] Study", "[Ep03] Gallery", "CallCurator", "Curator", false},
                      SlowYard{4, "[Ep04] Potting Shed", "[Ep04] Allotment", "CallGardener", "Gardener",
                               true}),
    [](const ::testing::TestParamInfo<SlowYard>& info) {
        return std::to_string(info.param.episode) + (info.param.slowed ? "Slowed" : "Plain");
    });

}  // namespace

}  // namespace vantrell::acceptance
