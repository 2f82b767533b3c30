/*
 * Checks the key-value store of SaveLoadUtility from its calls down to the text that lands in the
 * preferences. Values set in memory reach the preferences only through a save: Save is throttled,
 * ForceSave is not, and both leave the write to a later frame, so tests step the world before they
 * read the stored text. Expected texts are built with SaveRecordXml from the same data, which
 * keeps these tests independent of the exact XML layout.
 */
#include "save/SaveLoadUtility.h"

#include <gtest/gtest.h>

#include "SaveTestSupport.h"
#include "core/ApplicationManager.h"
#include "engine/Application.h"
#include "engine/FileSystem.h"
#include "engine/LogCapture.h"
#include "engine/Prefs.h"
#include "save/SaveLoadManager.h"

namespace {

using engine::LogLevel;

constexpr const char* StoreKey = "SAVE_LOAD_UTILITY_SAVE_KEY";

class SaveLoadUtilityTest : public ::testing::Test {
protected:
    // The settings have to be in place before a test first touches SaveLoadUtility, so each test
    // body starts from a configured world and decides itself when to initialize.
    void SetUp() override { save_test::WriteSaveSettings(world); }

    std::string StoredText() { return engine::Prefs::GetString(StoreKey); }

    engine::testing::TestWorld world;
    engine::LogCapture log;
};

TEST_F(SaveLoadUtilityTest, StoredRecordIsReadOnStart) {
    SaveLoadUtilityData data;
    data.Ints["FPSLimit"] = 2;
    data.Strings["Options"] = "abc";
    // Seeds the preferences before Initialize, which reads them. The callback has already run when
    // Initialize returns, so the values can be checked without stepping the world.
    engine::Prefs::SetString(StoreKey, SaveRecordXml::ToXml(SaveLoadUtilitySave::FromData(data)));
    int done = 0;
    SaveLoadUtility::Initialize([&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(SaveLoadUtility::GetInt("FPSLimit", 0), 2);
    EXPECT_EQ(SaveLoadUtility::GetString("Options", std::nullopt), "abc");
    // These progress lines are logged at Error level although nothing failed, so a check for an
    // error-free log would not hold here.
    EXPECT_TRUE(log.Has(LogLevel::Error, "SaveLoadUtility :- Initialize _instance=null isReady = False"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "SaveLoadUtility :- ReadyCheck End..."));
}

TEST_F(SaveLoadUtilityTest, OneKeyInBothMapsAndDeleteTakesTheIntegerFirst) {
    SaveLoadUtility::SetInt("Key", 1);
    SaveLoadUtility::SetString("Key", "text");
    EXPECT_TRUE(SaveLoadUtility::HasKey("Key"));
    // Integers and strings live in separate maps, so one key can hold both. Each DeleteKey removes
    // a single entry: the first call takes 1, the second takes "text", and the third finds nothing
    // and returns quietly.
    SaveLoadUtility::DeleteKey("Key");
    EXPECT_EQ(SaveLoadUtility::GetInt("Key", -1), -1);
    EXPECT_EQ(SaveLoadUtility::GetString("Key", std::nullopt), "text");
    SaveLoadUtility::DeleteKey("Key");
    EXPECT_FALSE(SaveLoadUtility::HasKey("Key"));
    SaveLoadUtility::DeleteKey("Key");
    // Without a default, a missing key throws; the calls above that pass a default get it back
    // instead.
    EXPECT_THROW(SaveLoadUtility::GetInt("Key"), std::out_of_range);
    EXPECT_THROW(SaveLoadUtility::GetString("Key"), std::out_of_range);
}

TEST_F(SaveLoadUtilityTest, ThrottledSaveBoundaries) {
    SaveLoadUtility::Initialize(nullptr);
    // Nothing goes through in the first 20 seconds of unscaled time, and nothing is written.
    world.RunFor(19.9);
    EXPECT_FALSE(SaveLoadUtility::Save());
    world.Step(1);
    // Flushing pushes out anything the refused call might have queued, so the missing key shows
    // that nothing was queued at all.
    SaveLoadManager::Instance().ForceFlush(false);
    EXPECT_FALSE(engine::Prefs::HasKey(StoreKey));
    world.RunFor(0.2);
    // 19.9 + 0.2 seconds passes the 20-second mark. The refused call in between did not restart
    // the wait.
    EXPECT_TRUE(SaveLoadUtility::Save());
    world.RunFor(5.0);
    EXPECT_FALSE(SaveLoadUtility::Save());
    // 5 + 16 = 21 seconds since the last accepted save, but only 16 since the refused one, so the
    // wait runs from accepted saves alone.
    world.RunFor(16.0);
    EXPECT_TRUE(SaveLoadUtility::Save());
    // The throttle counts unscaled time: a stopped game clock does not hold it.
    engine::Time::SetTimeScale(0.0);
    world.RunFor(20.1);
    EXPECT_TRUE(SaveLoadUtility::Save());
}

TEST_F(SaveLoadUtilityTest, ForceSaveAtAnyTimeQueuesTheRecordAndRestartsTheThrottle) {
    SaveLoadUtility::Initialize(nullptr);
    SaveLoadUtility::SetString("Escaped", "a<b>&c");
    // A null string is a value of its own: the key is kept and is written differently from an
    // empty string.
    SaveLoadUtility::SetString("Null", std::nullopt);
    EXPECT_TRUE(SaveLoadUtility::ForceSave());
    EXPECT_TRUE(log.Has(LogLevel::Info, "SaveLoadUtility: ForceSave"));
    // ForceSave only queues the record; the write happens while the world steps.
    world.Step(2);
    SaveLoadUtilityData expected;
    expected.Strings["Escaped"] = "a<b>&c";
    expected.Strings["Null"] = std::nullopt;
    EXPECT_EQ(StoredText(), SaveRecordXml::ToXml(SaveLoadUtilitySave::FromData(expected)));
    world.RunFor(20.5);
    EXPECT_TRUE(SaveLoadUtility::Save());
    // Accepted straight after a successful Save, where a second Save would be refused, so
    // ForceSave does not consult the throttle.
    EXPECT_TRUE(SaveLoadUtility::ForceSave());
    EXPECT_FALSE(SaveLoadUtility::Save());
}

TEST_F(SaveLoadUtilityTest, FocusLossOnAPhoneWritesTheStoreAtOnce) {
    // The application manager must exist before the focus event is sent, because the save is
    // triggered by that event alone; no save call is made in this test.
    ApplicationManager::Instance();
    SaveLoadUtility::Initialize(nullptr);
    world.Step(1);
    SaveLoadUtility::SetInt("FPSLimit", 2);
    engine::Application::SendFocus(false);
    world.Step(1);
    SaveLoadUtilityData expected;
    expected.Ints["FPSLimit"] = 2;
    EXPECT_EQ(StoredText(), SaveRecordXml::ToXml(SaveLoadUtilitySave::FromData(expected)));
    // The write loop logs this text, so its absence shows that the record took the direct path.
    EXPECT_FALSE(log.Contains("SaveLoadManager :- SaveAllInternal"))
        << "an immediate flush, not the write loop";
}

TEST_F(SaveLoadUtilityTest, RecordWithARepeatedKeyKeepsTheFirstValueAndTheStoreBecomesReady) {
    engine::Prefs::SetString(
        StoreKey,
        "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<SaveLoadUtilitySave><Ints>"
        "<SerializableKeyValuePairOfStringInt32><Key>FPSLimit</Key><Value>1</Value>"
        "</SerializableKeyValuePairOfStringInt32>"
        "<SerializableKeyValuePairOfStringInt32><Key>FPSLimit</Key><Value>3</Value>"
        "</SerializableKeyValuePairOfStringInt32></Ints><Strings /></SaveLoadUtilitySave>");
    bool done = false;
    SaveLoadUtility::Initialize([&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(SaveLoadUtility::GetInt("FPSLimit", 0), 1);
    EXPECT_TRUE(
        log.Has(LogLevel::Error,
                "SaveLoadUtility :- repeated key \"FPSLimit\" in stored Ints, keeping its first value"));
}

TEST_F(SaveLoadUtilityTest, ATextThePreferencesRefuseIsAnUnknownErrorWithTheBackEndsErrorLine) {
    SaveLoadUtility::Initialize(nullptr);
    // 0xE9 opens a three-byte sequence in UTF-8, but the text ends there, so these four bytes are
    // not valid UTF-8. SetString still accepts them; the refusal comes only when the record is
    // written.
    SaveLoadUtility::SetString("Name", std::string("caf\xE9", 4));
    SaveLoadUtility::ForceSave();
    world.Step(2);
    EXPECT_TRUE(log.Has(LogLevel::Error,
                        "An error occured while saving in PrefsSaveLoader::the preferences store refused the "
                        "text of key SAVE_LOAD_UTILITY_SAVE_KEY, which is not valid UTF-8"));
    EXPECT_TRUE(
        log.Has(LogLevel::Error, "SAVE LOAD ERROR :: DISPLAY MESSAGE TO USER! resultType=UnknownError"));
    EXPECT_FALSE(engine::Prefs::HasKey(StoreKey)) << "nothing of the refused text is stored";
}

TEST_F(SaveLoadUtilityTest, FailedPreferencesWriteIsAnUnknownErrorAndTheFileStaysWhole) {
    SaveLoadUtility::Initialize(nullptr);
    SaveLoadUtility::SetInt("Value", 1);
    SaveLoadUtility::ForceSave();
    world.Step(2);
    // Taken after a good save of value 1, so the file exists and can be compared byte for byte
    // later.
    const std::string before = *engine::FileSystem::ReadText(
        engine::FileSystem::Join(world.PersistentDataPath(), std::string(engine::Prefs::kFileName)));
    SaveLoadUtility::SetInt("Value", 2);
    SaveLoadUtility::ForceSave();
    // Armed after ForceSave and before the step, because the queued write runs inside the step. It
    // is cleared right afterwards so that the setting does not reach later file writes.
    engine::FileSystem::SetWriteFaultForTesting(
        engine::FileSystem::WriteFault{10, engine::FileSystem::WriteFault::Mode::Fail});
    world.Step(2);
    engine::FileSystem::SetWriteFaultForTesting(std::nullopt);
    EXPECT_TRUE(log.Contains("An error occured while saving in PrefsSaveLoader::"));
    EXPECT_TRUE(
        log.Has(LogLevel::Error, "SAVE LOAD ERROR :: DISPLAY MESSAGE TO USER! resultType=UnknownError"));
    // Counts the log entries that mention the preferences file, over the whole test. The
    // successful first save must add none, and the failed one exactly one.
    std::size_t naming = 0;
    for (const auto& entry : log.Entries()) {
        naming += entry.message.find(std::string(engine::Prefs::kFileName)) != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(naming, 1u) << "one place logs why the write failed";
    EXPECT_EQ(*engine::FileSystem::ReadText(engine::FileSystem::Join(world.PersistentDataPath(),
                                                                     std::string(engine::Prefs::kFileName))),
              before);
}

}  // namespace
