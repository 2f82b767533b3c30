/*
 * Tests subtitles in three stages: the state of a single line at a given time, the parsing of a
 * text asset into lines, and a player that shows the lines on a canvas. Parsing takes its
 * delimiters from an asset in the world's content, so a world with that asset must exist before a
 * text is read. The player tests step the world frame by frame and compare the sequence of texts
 * seen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameTypes.h"
#include "engine/LogCapture.h"
#include "engine/TextAsset.h"
#include "engine/Time.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "media/SubtitleData.h"
#include "media/SubtitleLineData.h"
#include "media/SubtitlePlayer.h"

using engine::LogLevel;

namespace {

// A line beginning with # is a comment, $ separates start, end and text, and _n_ inside the text
// stands for a line break.
constexpr const char* kDelimiters =
    R"({"type": "SubtitleDataManager", "fields": {"CommentLineDelimiter": "#", "SplitDelimiter": "$", "NewlineDelimiter": "_n_"}})";

SubtitleLineData Line(float start, float end, std::string text) {
    SubtitleLineData line;
    line.StartTime = start;
    line.EndTime = end;
    line.Text = std::move(text);
    return line;
}

std::shared_ptr<SubtitleData> Track(std::vector<SubtitleLineData> lines) {
    auto track = std::make_shared<SubtitleData>();
    track->SetName("Track");
    track->Lines = std::move(lines);
    return track;
}

std::vector<SubtitleLineData> Parsed(const std::string& text) {
    engine::TextAsset asset;
    asset.SetText(text);
    SubtitleData track;
    track.SetName("Parsed");
    // Filled beforehand so that the result shows whether parsing replaced the lines or left them
    // untouched.
    track.Lines = {Line(9.0f, 9.0f, "stale")};
    track.ParseFromTextAsset(asset);
    return track.Lines;
}

void ExpectLines(const std::vector<SubtitleLineData>& actual, const std::vector<SubtitleLineData>& expected) {
    // A fatal assertion leaves only this helper, which keeps the loop from reading past a shorter
    // list. The calling test continues.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_FLOAT_EQ(actual[i].StartTime, expected[i].StartTime) << i;
        EXPECT_FLOAT_EQ(actual[i].EndTime, expected[i].EndTime) << i;
        EXPECT_EQ(actual[i].Text, expected[i].Text) << i;
    }
}

// The state is -1 before the start, 0 while the line shows and 1 once it is over. The start
// belongs to the line and the end does not: for 1 to 2, time 1.0 gives 0 and 2.0 gives 1. An end
// of 0 or less means that the line never ends.
TEST(SubtitleLineDataTest, StateForTime) {
    const struct {
        float start;
        float end;
        float time;
        int state;
    } cases[] = {{1.0f, 2.0f, 0.99f, -1}, {1.0f, 2.0f, 1.0f, 0},   {1.0f, 2.0f, 1.99f, 0},
                 {1.0f, 2.0f, 2.0f, 1},   {1.0f, 0.0f, 500.0f, 0}, {1.0f, -1.0f, 500.0f, 0},
                 {1.0f, 0.0f, 0.5f, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(Line(c.start, c.end, "").GetStateForTime(c.time), c.state)
            << c.start << ".." << c.end << " at " << c.time;
    }
}

class SubtitleParseTest : public ::testing::Test {
protected:
    engine::testing::TestWorld::Options On(engine::RuntimePlatform platform) {
        engine::testing::TestWorld::Options options;
        options.platform = platform;
        return options;
    }
    engine::LogCapture log;
};

TEST_F(SubtitleParseTest, TheTextFormatsRulesAndItsReports) {
    engine::testing::TestWorld world(On(engine::RuntimePlatform::Android));
    RegisterGameTypes();
    world.WriteContent("Resources/SubtitleDataManager.json", kDelimiters);
    // Times are minutes, seconds and a decimal fraction after the comma, so 1:02,250 is 62.25,
    // while 0:05,5 and 0:05,50 are both 5.5 and 0:05,05 is 5.05. Comments and empty lines count in
    // the numbering from 0 that the reports use.
    const std::string text =
        "# a comment, skipped\n"                         // 0
        "0:01,0$0:04,500$  First line_n_second line \n"  // 1
        "\n"                                             // 2
        "0:05,0$0:06,0\n"                                // 3: two fields
        "1:02,250$1:03,5$Keep$cut off\n"                 // 4: a fourth field is dropped
        "0:05,5$0:05,50$Half\n"                          // 5
        "0:05,05$0:75,0$ two  words \n"                  // 6: seconds past 59 are fine
        "0:xx,0$0:01,0$Not a number\n"                   // 7
        "0:05$0:06,0$No comma\n"                         // 8
        "0,05:1$0:06,0$Comma before the colon\n"         // 9
        "0:01,0$0:02,0$A$B in one text is cut";          // 10
    ExpectLines(Parsed(text),
                {Line(1.0f, 4.5f, "First line\nsecond line"), Line(62.25f, 63.5f, "Keep"),
                 Line(5.5f, 5.5f, "Half"), Line(5.05f, 75.0f, "two  words"), Line(1.0f, 2.0f, "A")});
    // Too few fields give an Error and an unreadable time gives an Exception. Either way only that
    // line is lost and parsing goes on.
    EXPECT_TRUE(log.Has(LogLevel::Error, "Error in line 3 - not enough arguments: 2 required 3"));
    EXPECT_EQ(log.CountAt(LogLevel::Error), 1u);
    EXPECT_EQ(log.CountAt(LogLevel::Exception), 3u) << "lines 7, 8 and 9 are skipped with a report each";
}

TEST_F(SubtitleParseTest, OnWindowsCarriageReturnAndLineFeedEachSplit) {
    engine::testing::TestWorld world(On(engine::RuntimePlatform::WindowsPlayer));
    RegisterGameTypes();
    world.WriteContent("Resources/SubtitleDataManager.json", kDelimiters);
    // Splitting at both characters yields the first line, an empty piece and then the short line,
    // which is therefore number 2. On this platform _n_ becomes carriage return plus line feed.
    ExpectLines(Parsed("0:01,0$0:02,0$One_n_Two\r\n0:03,0\r\n"), {Line(1.0f, 2.0f, "One\r\nTwo")});
    EXPECT_TRUE(log.Has(LogLevel::Error, "Error in line 2 - not enough arguments: 1 required 3"))
        << "the empty piece between carriage return and line feed counts";
}

TEST_F(SubtitleParseTest, WithoutTheDelimitersAssetNothingIsRead) {
    engine::testing::TestWorld world(On(engine::RuntimePlatform::Android));
    RegisterGameTypes();
    // Without delimiters the parser gives up before it clears the list, so the old line survives.
    ExpectLines(Parsed("0:01,0$0:02,0$One"), {Line(9.0f, 9.0f, "stale")});
    EXPECT_TRUE(log.Has(LogLevel::Error, "SubtitleDataManager instance is null!"));
}

class SubtitlePlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameTypes();
        player = world.CreateWith<SubtitlePlayer>("Subtitles");
        canvas = world.CreateWith<engine::Canvas>("SubtitleCanvas", player->GetGameObject());
        text = world.CreateWith<engine::Text>("Line", canvas->GetGameObject());
        // Off at first, so the tests can see Play switch it on.
        canvas->SetEnabled(false);
        player->SubtitleCanvas = canvas;
        player->SubtitleTextAssign = text;
    }
    // The text shown, or "-" while the canvas is off.
    std::string Shown() const { return canvas->IsEnabled() ? text->text : "-"; }
    // Steps a frame at a time, noting every change of what is shown.
    std::vector<std::string> Watch(double seconds) {
        std::vector<std::string> seen{Shown()};
        // A frame is 1/60 second, and adding 0.5 rounds to the nearest whole frame, so 3.0 seconds
        // give 180 steps.
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) {
            world.Step();
            // Comparing after every frame catches even a gap of a single frame, and equal
            // neighbours never enter the list.
            if (Shown() != seen.back()) {
                seen.push_back(Shown());
            }
        }
        return seen;
    }

    engine::testing::TestWorld world;
    SubtitlePlayer* player = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::Text* text = nullptr;
};

TEST_F(SubtitlePlayerTest, LinesShowInListOrderAndTheCanvasGoesOffAfterTheLast) {
    // The second line overlaps the first and the third lies earlier than both: each waits its turn.
    player->Play(Track({Line(0.5f, 1.0f, "A"), Line(0.8f, 2.0f, "B"), Line(0.1f, 2.5f, "C")}));
    EXPECT_EQ(Shown(), "") << "on with an empty text until the first line starts";
    // The canvas goes off between any two lines, even when the next is already due. B thus starts
    // after A ends and not at 0.8, and C shows only from after 2.0 until 2.5.
    EXPECT_EQ(Watch(3.0), (std::vector<std::string>{"", "A", "-", "B", "-", "C", "-"}));
    EXPECT_EQ(player->PlayingData, nullptr);
    EXPECT_EQ(text->text, "");
}

TEST_F(SubtitlePlayerTest, TheSecondOfTwoOverlappingLinesShowsFromTheFrameAfterTheFirstEnds) {
    player->Play(Track({Line(0.0f, 0.5f, "A"), Line(0.2f, 2.0f, "B")}));
    // Stops on the first frame with the canvas off, so the player's time at that moment is the
    // real end of A.
    world.RunUntil([this] { return Shown() == "-"; }, 1.0);
    const float endOfA = player->CurrentTime;
    EXPECT_GE(endOfA, 0.5f);
    world.Step();
    EXPECT_EQ(Shown(), "B");
    EXPECT_NEAR(player->CurrentTime - endOfA, 1.0f / 60.0f, 1e-4f);
}

TEST_F(SubtitlePlayerTest, ALineThatNeverEndsHoldsBackEveryLaterLine) {
    player->Play(Track({Line(0.0f, 0.0f, "Forever"), Line(0.5f, 1.0f, "Never")}));
    // Five seconds pass well beyond the second line's whole span, and it still never shows.
    EXPECT_EQ(Watch(5.0), (std::vector<std::string>{"Forever"})) << "a line from 0 shows at once";
}

TEST_F(SubtitlePlayerTest, UnscaledSubtitlesRunWhileTheTimeScaleIsZeroAndScaledOnesStandStill) {
    engine::Time::SetTimeScale(0.0);
    player->Play(Track({Line(0.2f, 1.0f, "Over the movie")}));
    // The player's default is unscaled time, as nothing has set the flag yet.
    EXPECT_EQ(Watch(0.5).back(), "Over the movie");
    player->Stop();
    EXPECT_EQ(Shown(), "-");
    EXPECT_EQ(player->PlayingData, nullptr);

    player->UseUnscaledTime = false;
    player->Play(Track({Line(0.2f, 1.0f, "Over the movie")}));
    // Playing again begins at 0: had the half second from before been kept, the line due at 0.2
    // would show. With scaled time at a standstill the canvas stays on and empty.
    EXPECT_EQ(Watch(2.0), (std::vector<std::string>{""}));
    engine::Time::SetTimeScale(1.0);
    EXPECT_EQ(Watch(0.5).back(), "Over the movie");
}

TEST_F(SubtitlePlayerTest, NoTrackDoesNothingAndAnEmptyTrackEndsAtOnce) {
    player->Play(nullptr);
    EXPECT_EQ(Shown(), "-");
    player->Stop();
    EXPECT_EQ(Shown(), "-");
    // A track without lines finishes inside Play, so no frame shows an empty canvas.
    player->Play(Track({}));
    EXPECT_EQ(Shown(), "-");
    EXPECT_EQ(player->PlayingData, nullptr);
}

}  // namespace
