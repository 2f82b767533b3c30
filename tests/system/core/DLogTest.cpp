#include "core/DLog.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/BuildSettings.h"
#include "engine/Debug.h"
#include "engine/LogCapture.h"
#include "engine/testing/TestWorld.h"

using engine::LogLevel;

namespace {

// A world whose build settings hold the given gates.
void WriteGates(engine::testing::TestWorld& world, bool doLog, bool doLogException, bool doDraw,
                bool doBreak) {
    auto flag = [](bool b) { return b ? "true" : "false"; };
    world.WriteContent("Resources/BuildSettings.json",
                       std::string(R"({"type": "BuildSettings", "fields": {"DoLog": )") + flag(doLog) +
                           R"(, "DoLogException": )" + flag(doLogException) + R"(, "DoDraw": )" +
                           flag(doDraw) + R"(, "DoBreak": )" + flag(doBreak) + "}}");
}

TEST(DLog, DefaultGatesDropLogsButPassExceptions) {
    engine::testing::TestWorld world;
    WriteGates(world, false, true, false, false);
    engine::LogCapture log;
    DLog::Log("plain");
    DLog::LogWarning("warning");
    DLog::LogError("error");
    DLog::LogFormat("format {0}", 1);
    DLog::LogErrorFormat("format {0}", 2);
    EXPECT_EQ(log.Entries().size(), 0u);
    DLog::LogException(std::runtime_error("Tarnwick Exception - boom"));
    EXPECT_TRUE(log.Has(LogLevel::Exception, "Tarnwick Exception - boom"));
    EXPECT_EQ(log.Entries().size(), 1u);
}

TEST(DLog, OpenLogGatePassesEveryLevelAndFormat) {
    engine::testing::TestWorld world;
    WriteGates(world, true, false, false, false);
    engine::LogCapture log;
    DLog::Log(3);
    DLog::LogWarning(std::string("warning"));
    DLog::LogError("error");
    DLog::LogFormat("{0} and {1}", "a", 0.5f);
    DLog::LogWarningFormat("w{0}", true);
    DLog::LogErrorFormat("e{0}", -1);
    DLog::LogException(std::runtime_error("dropped"));
    EXPECT_TRUE(log.Has(LogLevel::Info, "3"));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "warning"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "error"));
    EXPECT_TRUE(log.Has(LogLevel::Info, "a and 0.5"));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "wTrue"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "e-1"));
    EXPECT_FALSE(log.Contains("dropped"));
}

TEST(DLog, AssertNeverLogsWhateverTheSwitches) {
    engine::testing::TestWorld world;
    world.WriteContent("Resources/BuildSettings.json",
                       R"({"type": "BuildSettings", "fields": {"DoLog": true, "DoAssert": true}})");
    engine::LogCapture log;
    DLog::Assert(false);
    DLog::Assert(false, "never", nullptr);
    EXPECT_TRUE(DLog::DoAssert());
    EXPECT_EQ(log.Entries().size(), 0u);
}

TEST(DLog, DrawingFollowsDoDrawNotDoLog) {
    {
        engine::testing::TestWorld world;
        WriteGates(world, false, true, true, false);
        DLog::DrawLine({0, 0, 0}, {1, 2, 3});
        ASSERT_EQ(engine::Debug::LinesDrawn(), 1u);
        EXPECT_EQ(engine::Debug::LastLine().end, (engine::Vector3{1, 2, 3}));
        DLog::DrawRay({1, 1, 1}, {0, 1, 0}, engine::Color{1, 0, 0, 1}, 2.0f, false);
        ASSERT_EQ(engine::Debug::LinesDrawn(), 2u);
        EXPECT_EQ(engine::Debug::LastLine().end, (engine::Vector3{1, 2, 1}));
        EXPECT_FALSE(engine::Debug::LastLine().depthTest);
    }
}

TEST(DLog, DrawAndBreakGatesClosed) {
    engine::testing::TestWorld world;
    WriteGates(world, true, true, false, false);
    DLog::DrawLine({0, 0, 0}, {1, 2, 3});
    DLog::DrawRay({0, 0, 0}, {1, 0, 0});
    DLog::Break();
    EXPECT_EQ(engine::Debug::LinesDrawn(), 0u);
    EXPECT_EQ(engine::Debug::BreakCount(), 0u);
}

TEST(DLog, BreakPassesWithDoBreak) {
    engine::testing::TestWorld world;
    WriteGates(world, false, true, false, true);
    DLog::Break();
    EXPECT_EQ(engine::Debug::BreakCount(), 1u);
}

TEST(DLog, MissingBuildSettingsWarnsAndGatesAnswerNewAssetValues) {
    engine::testing::TestWorld world;
    engine::LogCapture log;
    EXPECT_FALSE(DLog::DoLog());
    EXPECT_TRUE(DLog::DoLogException());
    EXPECT_FALSE(DLog::DoDraw());
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Instance is null"));
    DLog::LogError("dropped");
    EXPECT_FALSE(log.Contains("dropped"));
}

}  // namespace
