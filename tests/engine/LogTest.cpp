/*
 * Follows log calls to the places they end up: a LogCapture that keeps entries, a FileLogSink that
 * writes lines, and standard error. Captures and sinks are set up before the calls they are to
 * receive. An entry keeps the message as it was given, and Log::Format builds the line from it, so
 * the tests compare both forms. Time and frame number in a line come from the current world, which
 * is why a TestWorld is built first.
 */
#include <gtest/gtest.h>

#include "engine/FileLogSink.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/LogCapture.h"
#include "engine/testing/TestWorld.h"

namespace {

TEST(LogTest, LinesCarryTimeFrameLevelAndContext) {
    engine::testing::TestWorld world;
    engine::GameObject* object = world.CreateObject("Speaker");
    // Three frames of a sixtieth of a second each give the t=0.050 f=3 expected below.
    world.Step(3);
    engine::LogCapture log;
    engine::Log::Warning("careful", object);
    engine::Log::Exception("Exception - Tarnwick Exception - using override set language");
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(engine::Log::Format(log.Entries()[0]), "t=0.050 f=3 Warning: careful (object Speaker)");
    EXPECT_EQ(engine::Log::Format(log.Entries()[1]),
              "t=0.050 f=3 Exception: Exception - Tarnwick Exception - using override set language");
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "careful"));
    EXPECT_FALSE(log.Has(engine::LogLevel::Error, "careful"));
}

TEST(LogTest, FileSinkKeepsEveryLine) {
    engine::testing::TestWorld world;
    const std::string file = engine::FileSystem::Join(world.Folder(), "run.log");
    {
        // The inner scope ends the sink's life before the file is read, so the line logged
        // afterwards must not be in it.
        engine::FileLogSink sink;
        ASSERT_TRUE(sink.Open(file));
        engine::Log::Info("first");
        engine::Log::Error("second");
    }
    engine::Log::Info("after the sink closed");
    EXPECT_EQ(engine::FileSystem::ReadText(file).ValueOr("<none>"),
              "t=0.000 f=0 Info: first\nt=0.000 f=0 Error: second\n");
    engine::FileLogSink bad;
    EXPECT_FALSE(bad.Open("/nonexistent-folder/run.log"));
}

TEST(LogTest, ControlCharactersOfAMessageOrAnObjectNameCannotStartALine) {
    engine::testing::TestWorld world;
    engine::GameObject* object = world.CreateObject("Door\nt=9.000 f=9 Error: forged");
    engine::LogCapture log;
    // The length is passed because the text contains a zero character, at which a plain literal
    // would end. The 14 characters include tab, carriage return, line feed, escape, delete and
    // zero.
    engine::Log::Info(std::string("a\tb\r\nc\x1b[2Jd\x7f\0e", 14), object);
    ASSERT_EQ(log.Entries().size(), 1u);
    // Tab, carriage return and line feed get their short escapes, other control characters two hex
    // digits, so zero becomes \x00. The object's name is treated the same way; its line feed would
    // otherwise begin a second line that looks like a real entry.
    EXPECT_EQ(engine::Log::Format(log.Entries()[0]),
              "t=0.000 f=0 Info: a\\tb\\r\\nc\\x1b[2Jd\\x7f\\x00e (object Door\\nt=9.000 f=9 Error: forged)");
    EXPECT_EQ(log.Entries()[0].message.size(), 14u) << "sinks that take the message get it as it was";
}

TEST(LogTest, AFileSinkThatCannotWriteSaysSoOnceOnStandardError) {
    engine::testing::TestWorld world;
    engine::FileLogSink sink;
    // On Linux this device can be opened, but every write to it fails for lack of space, so the
    // error only appears when a line is logged.
    ASSERT_TRUE(sink.Open("/dev/full"));
    ::testing::internal::CaptureStderr();
    engine::Log::Info("first");
    engine::Log::Info("second");
    const std::string err = ::testing::internal::GetCapturedStderr();
    const std::string report = "Error: cannot write log file '/dev/full': No space left on device";
    ASSERT_NE(err.find(report), std::string::npos) << err;
    // The first and the last occurrence are at the same position only if the report appears once,
    // although two lines were logged.
    EXPECT_EQ(err.find(report), err.rfind(report)) << "told once\n" << err;
    EXPECT_NE(err.find("Info: second"), std::string::npos) << "standard error still has every line";
}

}  // namespace
