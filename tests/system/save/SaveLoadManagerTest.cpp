/*
 * Drives the save manager frame by frame, mostly against a fake back-end that keeps a list of the
 * writes and answers with results set by the test. Records enter a queue through Save or through
 * the key store's ForceSave; they leave it one per frame in the write loop, or together in
 * ForceFlush. From there the tests follow failed writes into the message box and back, a withdrawn
 * permission, a quit that waits for the writing, and loads of vetoed or unreadable text. The
 * back-end has to be installed before SaveLoadUtility::Initialize, which starts the loading.
 */
#include "save/SaveLoadManager.h"

#include <gtest/gtest.h>

#include "SaveTestSupport.h"
#include "core/ApplicationManager.h"
#include "engine/FileSystem.h"
#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "save/SaveLoadUtility.h"
#include "ui/MessageSystem.h"

namespace {

using engine::LogLevel;
using save_test::FakeSaveLoader;

constexpr const char* StoreKey = "SAVE_LOAD_UTILITY_SAVE_KEY";

// Both events go into one list, so that their order can be checked as well. The list belongs to
// the test.
struct Reports {
    std::vector<std::string>* out;
    void Started(std::string key) { out->push_back("started " + key); }
    void Ended() { out->push_back("ended"); }
};

// Entering false for a key while the pre-load event runs keeps that key from being loaded; other
// keys are left alone.
struct Veto {
    static void OnPreLoad(const std::string& key) {
        if (key == StoreKey) {
            SaveLoadManager::Instance().PreloadDataDict[key] = false;
        }
    }
};

class SaveLoadManagerTest : public ::testing::Test {
protected:
    // Called by the tests and not from SetUp, because some of them need stored text in the
    // back-end or a missing settings asset before loading begins.
    void Start(double preQuitExtraTimeDelay = 2.0, bool usePermission = false) {
        save_test::WriteSaveSettings(world, preQuitExtraTimeDelay);
        save_test::WriteSaveMessages(world);
        auto owned = std::make_unique<FakeSaveLoader>();
        owned->usePermission = usePermission;
        // The pointer is taken before the move, since the manager owns the loader from then on.
        backEnd = owned.get();
        SaveLoadManager::UseSaveLoader(std::move(owned));
        SaveLoadUtility::Initialize(nullptr);
    }

    // The value stored under the key by the record the back-end wrote last for the key store.
    std::optional<SaveLoadUtilityData> LastWrittenStore() {
        // Searches from the newest write backwards. The list also holds writes that were answered
        // with an error, whereas stored holds only those that succeeded. Without a write of the
        // store the result is empty.
        for (auto it = backEnd->writes.rbegin(); it != backEnd->writes.rend(); ++it) {
            if (it->key == StoreKey) {
                auto record =
                    SaveRecordXml::Parse(SaveLoadDataManager::RecordType::SaveLoadUtilitySave, it->text);
                return std::get<SaveLoadUtilitySave>(*record).ToData();
            }
        }
        return std::nullopt;
    }

    // Gives the place of the first entry with exactly this message, or the number of entries if
    // there is none. Check that the result is below that number before comparing two places.
    std::size_t IndexOf(const std::string& message) {
        const auto& entries = log.Entries();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].message == message) {
                return i;
            }
        }
        return entries.size();
    }

    engine::testing::TestWorld world;
    engine::LogCapture log;
    FakeSaveLoader* backEnd = nullptr;
};

TEST_F(SaveLoadManagerTest, FirstRunEndsLoadingAtOnceWithNoRecords) {
    int done = 0;
    save_test::WriteSaveSettings(world);
    SaveLoadUtility::Initialize([&] { ++done; });
    // The callback has already run although no frame has passed: with no records there is nothing
    // to wait for.
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(SaveLoadUtility::IsReady());
    EXPECT_FALSE(SaveLoadUtility::HasKey("FPSLimit"));
    EXPECT_TRUE(
        log.Has(LogLevel::Error,
                "SaveLoadManager Load Failed :- possibly first gameplay and there is no game data yet"));
    bool answered = false;
    // Starts as true, so that false can only come from the callback.
    bool found = true;
    SaveLoadManager::LoadAsync<SaveLoadUtilitySave>(StoreKey, [&](bool ok, SaveLoadUtilitySave) {
        answered = true;
        found = ok;
    });
    EXPECT_TRUE(answered);
    EXPECT_FALSE(found);
}

TEST_F(SaveLoadManagerTest, SynchronousLoadAnswersItsTypeAndReportsAnotherTypeAsATypeError) {
    Start();
    SaveLoadUtility::SetInt("FPSLimit", 2);
    SaveLoadUtility::ForceSave();
    SaveLoadUtilitySave store;
    // No frame has run since ForceSave, so the answer comes from the record the manager holds and
    // not from a finished write.
    EXPECT_TRUE(SaveLoadManager::Load(StoreKey, store));
    EXPECT_EQ(store.ToData().Ints.at("FPSLimit"), 2);

    log.Clear();
    // Starts at 7 to show that a failed load resets the result to 0.
    int number = 7;
    EXPECT_FALSE(SaveLoadManager::Load(StoreKey, number));
    EXPECT_EQ(number, 0);
    EXPECT_TRUE(log.Has(LogLevel::Error,
                        "SaveLoadManager :- Load<T> type error :- the record of key "
                        "\"SAVE_LOAD_UTILITY_SAVE_KEY\" is not of the requested type"));
    // A key without any record is reported as a failed load, not as a type error.
    EXPECT_FALSE(SaveLoadManager::Load("GLOBAL_SERIALIZATION_VERSION_NUMBER", number));
    EXPECT_TRUE(log.Has(LogLevel::Error, "SaveLoadManager Load Failed"));
}

TEST_F(SaveLoadManagerTest, KeyQueuedTwiceIsWrittenTwiceWithItsLatestRecordOneFrameApart) {
    Start();
    SaveLoadUtility::SetInt("A", 1);
    SaveLoadUtility::ForceSave();
    SaveLoadUtility::SetInt("A", 2);
    SaveLoadUtility::ForceSave();
    world.Step(4);
    ASSERT_EQ(backEnd->writes.size(), 2u);
    // The queue holds the key and not a copy of the record: the text is made when the key's turn
    // comes, so both writes carry A=2.
    EXPECT_EQ(backEnd->writes[0].text, backEnd->writes[1].text);
    EXPECT_EQ(backEnd->writes[1].frame, backEnd->writes[0].frame + 1);
    EXPECT_EQ(LastWrittenStore()->Ints.at("A"), 2);
}

TEST_F(SaveLoadManagerTest, FailedWriteLogsShowsMessageReloadsThenReports) {
    Start();
    std::vector<std::string> reports;
    SaveLoadManager& manager = SaveLoadManager::Instance();
    Reports listener{&reports};
    manager.OnSaveStartedReport.AddListener(
        Brindlemark::SafeEventListener<std::string>::Bind<&Reports::Started>(&listener));
    manager.OnSaveEndedReport.AddListener(Brindlemark::SafeEventListener<>::Bind<&Reports::Ended>(&listener));

    SaveLoadUtility::SetInt("Before", 1);
    SaveLoadUtility::ForceSave();
    // Set after the save was queued and not queued itself, so it exists only in memory.
    SaveLoadUtility::SetInt("After", 2);
    // Only the next write fails; the tests that retry rely on later writes succeeding again.
    backEnd->results = {SaveLoadResultType::UnknownError};
    // IndexOf finds the first match, so messages from the start must not remain in the log.
    log.Clear();
    world.Step(2);

    const std::size_t error = IndexOf("SAVE LOAD ERROR :: DISPLAY MESSAGE TO USER! resultType=UnknownError");
    const std::size_t message = IndexOf("MessageSystem :- Show Message UknownSaveError");
    const std::size_t reload = IndexOf("SaveLoadUtility :- Reload  LoadAsync (Must be after context change)");
    // A missing message would give the number of entries and could still pass the order checks
    // below.
    ASSERT_LT(error, log.Entries().size());
    ASSERT_LT(message, log.Entries().size());
    ASSERT_LT(reload, log.Entries().size());
    EXPECT_LT(error, message);
    EXPECT_LT(message, reload);
    // The end is reported for a failed write too, so whoever shows a saving sign can take it away.
    EXPECT_EQ(reports, (std::vector<std::string>{"started SAVE_LOAD_UTILITY_SAVE_KEY", "ended"}));
    // The store came back to the failed record: what was set after it was queued is gone.
    EXPECT_EQ(SaveLoadUtility::GetInt("Before", 0), 1);
    EXPECT_FALSE(SaveLoadUtility::HasKey("After"));
    EXPECT_TRUE(SaveLoadUtility::IsReady());
    // The listener is a local of this test, so the delegates are cleared before it goes out of
    // scope.
    manager.OnSaveStartedReport.ClearDelegate();
    manager.OnSaveEndedReport.ClearDelegate();
}

TEST_F(SaveLoadManagerTest, OutOfStorageSpaceShowsItsMessageAndTheFirstAnswerOnlyLogs) {
    Start();
    backEnd->results = {SaveLoadResultType::OutOfStorageSpaceError};
    SaveLoadUtility::ForceSave();
    world.Step(2);
    EXPECT_TRUE(log.Has(LogLevel::Error,
                        "SAVE LOAD ERROR :: DISPLAY MESSAGE TO USER! resultType=OutOfStorageSpaceError"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "MessageSystem :- Show Message OutOfStorageSpaceError"));
    ASSERT_TRUE(MessageSystem::IsMessageWindowShown());
    // The first answer gives up: it logs and starts no retry, so there is still one write after
    // three more frames.
    ASSERT_TRUE(message_box_test::Press(true));
    world.Step(3);
    EXPECT_TRUE(log.Has(LogLevel::Error, "SaveLoadManager :- Unknown Error"));
    EXPECT_EQ(backEnd->writes.size(), 1u);
}

TEST_F(SaveLoadManagerTest, RetryAfterAFailedWriteStoresTheNewestRecordOfItsKey) {
    Start();
    SaveLoadUtility::SetInt("Value", 1);
    backEnd->results = {SaveLoadResultType::UnknownError};
    SaveLoadUtility::ForceSave();
    world.Step(2);
    ASSERT_TRUE(MessageSystem::IsMessageWindowShown());
    // The message stays up; the player goes on and a newer record is written meanwhile.
    SaveLoadUtility::SetInt("Value", 2);
    SaveLoadUtility::ForceSave();
    world.Step(2);
    EXPECT_EQ(LastWrittenStore()->Ints.at("Value"), 2);
    // The second answer retries. The failed record had Value 1, but the third write carries 2, so
    // a late retry does not put old data over newer data.
    ASSERT_TRUE(message_box_test::Press(false));
    world.Step(2);
    EXPECT_EQ(backEnd->writes.size(), 3u);
    EXPECT_EQ(LastWrittenStore()->Ints.at("Value"), 2);
    EXPECT_EQ(backEnd->stored.count(StoreKey), 1u);
}

TEST_F(SaveLoadManagerTest, RetryWithoutANewerRecordWritesTheFailedOneAgain) {
    Start();
    SaveLoadUtility::SetInt("Value", 1);
    backEnd->results = {SaveLoadResultType::UnknownError};
    SaveLoadUtility::ForceSave();
    world.Step(2);
    // The failed write is in the list of writes but left nothing stored.
    EXPECT_EQ(backEnd->stored.count(StoreKey), 0u);
    ASSERT_TRUE(message_box_test::Press(false));
    world.Step(2);
    ASSERT_EQ(backEnd->writes.size(), 2u);
    // Nothing newer was saved meanwhile, so the retry repeats the same text.
    EXPECT_EQ(backEnd->writes[1].text, backEnd->writes[0].text);
    EXPECT_EQ(backEnd->stored.count(StoreKey), 1u);
}

// The permission is asked for between the records of a pass. Withdrawing it after the first record
// holds the second one back without dropping it.
TEST_F(SaveLoadManagerTest, WithdrawnPermissionHoldsTheNextRecordOfThePass) {
    Start(2.0, true);
    SaveLoadManager::Save("First", 1);
    SaveLoadManager::Save("Second", 2);
    world.Step(1);
    ASSERT_EQ(backEnd->writes.size(), 1u);
    EXPECT_EQ(backEnd->permissionQueries, 0) << "the first record of a pass is written without asking";
    backEnd->SetPermission(false);
    // Five frames would be plenty for the second record if it were not held.
    world.Step(5);
    EXPECT_EQ(backEnd->writes.size(), 1u);
    backEnd->SetPermission(true);
    world.Step(2);
    ASSERT_EQ(backEnd->writes.size(), 2u);
    EXPECT_EQ(backEnd->writes[1].key, "Second");
}

TEST_F(SaveLoadManagerTest, FocusFlushWritesEveryQueuedKeyAtOnceWithoutReportsOrMessages) {
    Start();
    SaveLoadManager::Save("First", 1);
    SaveLoadUtility::ForceSave();
    // Both writes fail, and still nothing is logged or shown.
    backEnd->results = {SaveLoadResultType::UnknownError, SaveLoadResultType::UnknownError};
    log.Clear();
    SaveLoadManager::Instance().ForceFlush(false);
    ASSERT_EQ(backEnd->writes.size(), 2u);
    EXPECT_EQ(backEnd->writes[0].key, "First");
    EXPECT_EQ(backEnd->writes[1].key, StoreKey);
    // The flush passes no callback, so the result of the write has nowhere to go.
    EXPECT_FALSE(backEnd->writes[0].hadCallback);
    world.Step(3);
    EXPECT_EQ(backEnd->writes.size(), 2u) << "the queue was emptied by the flush";
    EXPECT_FALSE(log.Contains("SAVE LOAD ERROR"));
    EXPECT_FALSE(log.Contains("MessageSystem"));
}

TEST_F(SaveLoadManagerTest, QuitFlushWithoutDelayIsFreeAtTheEndOfThePass) {
    // A delay of zero leaves only the end of the running pass to wait for.
    Start(0.0);
    ApplicationManager& application = ApplicationManager::Instance();
    SaveLoadManager::Save("First", 1);
    SaveLoadUtility::ForceSave();
    SaveLoadManager::Instance().ForceFlush(true);
    // The request itself blocks quitting, even with no delay set.
    EXPECT_FALSE(application.CanQuit());
    // The pass that starts after the request still writes its first record, then steps aside.
    world.Step(1);
    ASSERT_EQ(backEnd->writes.size(), 1u);
    EXPECT_EQ(backEnd->writes[0].key, "First");
    EXPECT_TRUE(world.RunUntil([&] { return application.CanQuit(); }, 0.1));
    ASSERT_EQ(backEnd->writes.size(), 2u);
    // The record that the loop left in the queue is written before quitting is allowed.
    EXPECT_EQ(backEnd->writes[1].key, StoreKey);
}

TEST_F(SaveLoadManagerTest, QuitFlushWaitsThePreQuitDelay) {
    Start(2.0);
    ApplicationManager& application = ApplicationManager::Instance();
    SaveLoadManager::Save("First", 1);
    SaveLoadUtility::ForceSave();
    SaveLoadManager::Instance().ForceFlush(true);
    world.Step(2);
    // The loop wrote its first record and then stopped; the store stays queued during the delay.
    ASSERT_EQ(backEnd->writes.size(), 1u);
    // 1.9 seconds stay below the delay of 2.0, and the next 0.2 go past it. The rest of the queue
    // is then written and quitting becomes possible.
    world.RunFor(1.9);
    EXPECT_EQ(backEnd->writes.size(), 1u);
    EXPECT_FALSE(application.CanQuit());
    world.RunFor(0.2);
    ASSERT_EQ(backEnd->writes.size(), 2u);
    EXPECT_EQ(backEnd->writes[1].key, StoreKey);
    EXPECT_TRUE(application.CanQuit());
}

// Both times count from the request: at notFreeAt quitting must still be blocked, at freeAt it
// must be allowed. Keep notFreeAt below freeAt, since the test runs for the difference.
struct QuitDelayCase {
    double timeScale;
    double notFreeAt;
    double freeAt;
};

class QuitFlushDelayTest : public SaveLoadManagerTest, public ::testing::WithParamInterface<QuitDelayCase> {};

// The delay is scaled time, but never longer than as much real time: a stopped clock cannot hold the quit.
TEST_P(QuitFlushDelayTest, IsScaledTimeAtMostAsMuchRealTime) {
    const QuitDelayCase c = GetParam();
    Start(2.0);
    ApplicationManager& application = ApplicationManager::Instance();
    engine::Time::SetTimeScale(c.timeScale);
    SaveLoadManager::Instance().ForceFlush(true);
    world.RunFor(c.notFreeAt);
    EXPECT_FALSE(application.CanQuit());
    // Runs only the remaining time, so the total comes to freeAt.
    world.RunFor(c.freeAt - c.notFreeAt);
    EXPECT_TRUE(application.CanQuit());
}

// With a delay of 2 seconds, scale 4 ends after 2 / 4 = 0.5 real seconds. Scale 0.5 would need 4
// and scale 0 would never end, so both are stopped by the limit of 2 real seconds.
INSTANTIATE_TEST_SUITE_P(TimeScales, QuitFlushDelayTest,
                         ::testing::Values(QuitDelayCase{4.0, 0.45, 0.55}, QuitDelayCase{0.5, 1.9, 2.1},
                                           QuitDelayCase{0.0, 1.9, 2.1}),
                         [](const ::testing::TestParamInfo<QuitDelayCase>& info) {
                             // Test names may not contain a dot, so the scale is multiplied by
                             // ten: 0.5 becomes TimeScale5 and 4.0 becomes TimeScale40.
                             return "TimeScale" + std::to_string(static_cast<int>(info.param.timeScale * 10));
                         });

TEST_F(SaveLoadManagerTest, QuitFlushWhileTheWriteLoopIsNotRunningStillEnds) {
    Start(0.0);
    ApplicationManager& application = ApplicationManager::Instance();
    // This first quit flush has nothing to write; it is here to end the write loop.
    SaveLoadManager::Instance().ForceFlush(true);
    world.Step(5);
    ASSERT_TRUE(application.CanQuit());
    // The loop has ended for good; a second quit flush must not wait for it.
    SaveLoadUtility::SetInt("Value", 3);
    SaveLoadUtility::ForceSave();
    SaveLoadManager::Instance().ForceFlush(true);
    // Quitting is blocked again by the second request, although it was allowed before.
    EXPECT_FALSE(application.CanQuit());
    world.Step(2);
    EXPECT_TRUE(application.CanQuit());
    // The record queued after the loop ended still reaches the back-end.
    EXPECT_EQ(LastWrittenStore()->Ints.at("Value"), 3);
}

TEST_F(SaveLoadManagerTest, VetoedKeyIsNotLoadedAndThePassStillEnds) {
    // Kept in a variable so that the same listener can be removed at the end. The event is static,
    // and a veto left in it would also act on later tests.
    auto listener = Brindlemark::SafeEventListener<std::string>::Static<&Veto::OnPreLoad>();
    // Added before Initialize, because the event is raised while that call loads.
    SaveLoadManager::OnLoadAllPreLoadEvent.AddListener(listener);
    save_test::WriteSaveSettings(world);
    auto owned = std::make_unique<FakeSaveLoader>();
    owned->stored[StoreKey] = SaveRecordXml::ToXml(SaveLoadUtilitySave{{{"FPSLimit", 2}}, {}});
    SaveLoadManager::UseSaveLoader(std::move(owned));
    SaveLoadUtility::Initialize(nullptr);
    EXPECT_TRUE(SaveLoadUtility::IsReady());
    // The back-end does hold FPSLimit, so its absence shows that the key was skipped.
    EXPECT_FALSE(SaveLoadUtility::HasKey("FPSLimit"));
    SaveLoadManager::OnLoadAllPreLoadEvent.RemoveListener(listener);
}

TEST_F(SaveLoadManagerTest, UnreadableStoredTextLeavesTheKeyWithoutRecordAndIsKeptAside) {
    // The text breaks off inside an element, as a cut write would leave it.
    const std::string stored = "<?xml version=\"1.0\"?><SaveLoadUtilitySave><Ints>";
    const std::string aside =
        engine::FileSystem::Join(world.PersistentDataPath(), std::string(StoreKey) + ".bad");
    save_test::WriteSaveSettings(world);
    auto owned = std::make_unique<FakeSaveLoader>();
    owned->stored[StoreKey] = stored;
    SaveLoadManager::UseSaveLoader(std::move(owned));
    SaveLoadUtility::Initialize(nullptr);
    EXPECT_TRUE(SaveLoadUtility::IsReady());
    EXPECT_TRUE(
        log.Contains("SaveLoadManager :- stored text of key \"SAVE_LOAD_UTILITY_SAVE_KEY\" is not readable"));
    EXPECT_TRUE(log.Contains("; the text is kept as " + aside)) << "kept before any write replaces it";
    // The copy is the stored text unchanged, so nothing is lost by the failed parse.
    EXPECT_EQ(engine::FileSystem::ReadText(aside).ValueOr("<none>"), stored);
}

// A start that finds the same unreadable text, kept by an earlier start, adds no copy; another text is
// kept beside the earlier one.
TEST_F(SaveLoadManagerTest, UnreadableStoredTextKeptByAnEarlierStartIsKeptOnce) {
    const std::string stored = "<SaveLoadUtilitySave><Ints><Value>7</Value>";
    const std::string aside =
        engine::FileSystem::Join(world.PersistentDataPath(), std::string(StoreKey) + ".bad");
    // The first name is taken by a different text, so the search has to go on to the name ending
    // in .1, where it finds the same text.
    ASSERT_TRUE(engine::FileSystem::WriteText(aside, "an older unreadable text"));
    ASSERT_TRUE(engine::FileSystem::WriteText(aside + ".1", stored));
    save_test::WriteSaveSettings(world);
    auto owned = std::make_unique<FakeSaveLoader>();
    owned->stored[StoreKey] = stored;
    SaveLoadManager::UseSaveLoader(std::move(owned));
    SaveLoadUtility::Initialize(nullptr);
    EXPECT_TRUE(log.Contains("; the text is kept as " + aside + ".1 (by an earlier start)"));
    EXPECT_FALSE(engine::FileSystem::Exists(aside + ".2"));
    // The older text is not replaced either.
    EXPECT_EQ(engine::FileSystem::ReadText(aside).ValueOr("<none>"), "an older unreadable text");
}

// When the text cannot be kept aside, writing the key would lose it: the write fails as a write does.
TEST_F(SaveLoadManagerTest, UnreadableStoredTextThatCannotBeKeptAsideIsNotWrittenOver) {
    save_test::WriteSaveSettings(world);
    save_test::WriteSaveMessages(world);
    auto owned = std::make_unique<FakeSaveLoader>();
    owned->stored[StoreKey] = "<SaveLoadUtilitySave><Ints><SerializableKeyValuePairOfStringInt32>";
    backEnd = owned.get();
    SaveLoadManager::UseSaveLoader(std::move(owned));
    // The fault covers only Initialize, where the text would be put aside. It is lifted before the
    // save, so the write that fails below is one the manager refuses itself.
    engine::FileSystem::SetWriteFaultForTesting(engine::FileSystem::WriteFault{0});
    SaveLoadUtility::Initialize(nullptr);
    engine::FileSystem::SetWriteFaultForTesting(std::nullopt);
    EXPECT_TRUE(log.Contains("it could not be kept aside ("));
    SaveLoadUtility::SetInt("FPSLimit", 1);
    SaveLoadUtility::ForceSave();
    world.Step(2);
    // The back-end was not even asked, so its stored text is untouched.
    EXPECT_TRUE(backEnd->writes.empty());
    EXPECT_TRUE(log.Has(LogLevel::Error,
                        "SaveLoadManager :- key \"SAVE_LOAD_UTILITY_SAVE_KEY\" is not written: "
                        "its unreadable stored text could not be kept aside"));
    // The refusal takes the same way as a failed write: it is logged as an error and the player
    // gets the message.
    EXPECT_TRUE(
        log.Has(LogLevel::Error, "SAVE LOAD ERROR :: DISPLAY MESSAGE TO USER! resultType=UnknownError"));
    EXPECT_TRUE(MessageSystem::IsMessageWindowShown());
}

TEST_F(SaveLoadManagerTest, MissingSettingsAssetFallsBackToItsDefaultsSilently) {
    // No settings are written here, so this test does not use Start.
    auto owned = std::make_unique<FakeSaveLoader>();
    owned->stored[StoreKey] = SaveRecordXml::ToXml(SaveLoadUtilitySave{{{"FPSLimit", 2}}, {}});
    SaveLoadManager::UseSaveLoader(std::move(owned));
    SaveLoadUtility::Initialize(nullptr);
    EXPECT_FALSE(log.Contains("SaveLoadDataManager"));
    // The stored record is loaded even without the asset, so the defaults are enough for loading.
    EXPECT_EQ(SaveLoadUtility::GetInt("FPSLimit", 0), 2);
}

}  // namespace
