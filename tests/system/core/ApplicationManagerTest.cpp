/*
 * Checks ApplicationManager by itself: how it comes into being, how it reacts to focus, quit and
 * platform changes, how it counts pause requests and how scene loads set the active episode. Each
 * test has its own TestWorld, and the manager appears at the first use that needs it unless the
 * test places one. A Journal attached to the manager writes events and flush requests into one
 * list, so a single comparison checks their order and the pause count at each point. Tests that
 * load real scenes use DemoContent and register the game types first.
 */
#include "core/ApplicationManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameTypes.h"
#include "core/TargetPlatformExtensions.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "localization/UniversalOptions.h"

using engine::LogLevel;
using engine::testing::TestWorld;

namespace {

TestWorld::Options DemoContent() {
    TestWorld::Options options;
    // The two literals are joined at compile time, so VANTRELL_SOURCE_DIR has to be defined as a
    // string literal.
    options.contentFolder = VANTRELL_SOURCE_DIR "/content";
    return options;
}

// Writes down, in order, what the manager raises and asks for, with the pause count at that moment.
struct Journal {
    std::vector<std::string> entries;

    // OnInitialized is bound as a static function and has no object to write to, so it finds its
    // journal here. A test has to set this before the manager is created.
    static Journal*& Current() {
        static Journal* current = nullptr;
        return current;
    }
    // Asks through Instance(), which would create a missing manager, so it belongs only in
    // handlers that the manager itself calls.
    static std::string Count() { return std::to_string(ApplicationManager::Instance().PauseRequestCount()); }

    void OnFocus(bool focus) {
        entries.push_back(std::string("focus ") + (focus ? "true" : "false") + " @" + Count());
    }
    void OnPreSave() { entries.push_back("presave @" + Count()); }
    void OnQuit() { entries.push_back("quit"); }
    void OnCanQuit() { entries.push_back("canquit"); }
    // Platforms are written as their enum numbers, so a change from 3 to 7 reads "platform 3->7".
    void OnPlatform(TargetPlatform from, TargetPlatform to) {
        entries.push_back("platform " + std::to_string(static_cast<int>(from)) + "->" +
                          std::to_string(static_cast<int>(to)));
    }
    static void OnInitialized(ApplicationManager* manager) {
        Current()->entries.push_back("initialized " + std::string(manager->GetGameObject()->GetName()));
    }

    // The listeners and the hook keep the address of this journal, so it must stay in place while
    // the manager can still call them. Events raised before this call are not recorded.
    void Attach(ApplicationManager& manager) {
        manager.OnApplicationFocusChange.AddListener(
            Brindlemark::SafeEventListener<bool>::Bind<&Journal::OnFocus>(this));
        manager.OnInvokeSavePreQuitEvent.AddListener(
            Brindlemark::SafeEventListener<>::Bind<&Journal::OnPreSave>(this));
        manager.OnApplicationQuitEvent.AddListener(
            Brindlemark::SafeEventListener<>::Bind<&Journal::OnQuit>(this));
        manager.OnCanQuit.AddListener(Brindlemark::SafeEventListener<>::Bind<&Journal::OnCanQuit>(this));
        manager.OnTargetPlatformChanged.AddListener(
            Brindlemark::SafeEventListener<TargetPlatform, TargetPlatform>::Bind<&Journal::OnPlatform>(this));
        // Assigned and not added: there is one hook for the whole class, and attaching another
        // journal replaces it.
        ApplicationManager::ForceFlushHook = [this](bool isQuitting) {
            entries.push_back(std::string("flush ") + (isQuitting ? "quitting" : "now") + " @" + Count());
        };
    }
};

TEST(ApplicationManager, LoadingTheLauncherLogsTheSceneAndMakesEpisodeZeroActive) {
    TestWorld world(DemoContent());
    RegisterGameTypes();
    world.Step();
    ApplicationManager::Instance();
    // The manager exists but has seen no scene load yet, and -1 stands for no active episode.
    EXPECT_EQ(ApplicationManager::GetCurrentActiveEpisode(false), -1) << "before any scene load";
    engine::LogCapture log;
    engine::SceneManager::LoadScene("Launcher");
    world.Step();
    EXPECT_TRUE(log.Has(LogLevel::Error, "TNW - ApplicationManager - OnAfterChangeScene Launcher"));
    EXPECT_EQ(ApplicationManager::GetCurrentActiveEpisode(false), 0);
    EXPECT_TRUE(ApplicationManager::HasRawInstance()) << "kept across the load";
}

TEST(ApplicationManager, FirstUserCreatesTheForcedManagerOnce) {
    TestWorld world;
    Journal journal;
    Journal::Current() = &journal;
    ApplicationManager::OnApplicationManagerInitialized.AddListener(
        Brindlemark::SafeEventListener<ApplicationManager*>::Static<&Journal::OnInitialized>());
    EXPECT_FALSE(ApplicationManager::HasRawInstance());
    // Asked a second time because a first call that created the manager would only show up here.
    EXPECT_FALSE(ApplicationManager::HasRawInstance());
    EXPECT_EQ(engine::GameObject::Find("ApplicationManager_Forced"), nullptr) << "the test never creates it";

    engine::LogCapture log;
    ApplicationManager& first = ApplicationManager::Instance();
    ApplicationManager& second = ApplicationManager::Instance();
    EXPECT_EQ(&first, &second);
    EXPECT_TRUE(ApplicationManager::HasRawInstance());
    EXPECT_EQ(first.GetGameObject()->GetName(), "ApplicationManager_Forced");
    EXPECT_EQ(engine::Object::FindObjectsOfType<ApplicationManager>().size(), 1u);
    // Two calls to Instance() leave a single entry, so the set-up ran once.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"initialized ApplicationManager_Forced"}));
    EXPECT_EQ(first.CurrentTargetPlatform(), TargetPlatform::Android) << "set without an event";
    EXPECT_TRUE(log.Has(LogLevel::Info, "Universal Options Loaded."));
    EXPECT_TRUE(first.CanQuit());
    EXPECT_TRUE(first.IsApplicationFocused());
}

TEST(ApplicationManager, ManagerFoundAmongLoadedObjectsIsTakenWithoutSetUp) {
    TestWorld world;
    // Placed in the world before anyone asks for the manager, so Instance() finds this one and
    // creates none.
    auto* placed = world.CreateWith<ApplicationManager>("Placed");
    Journal journal;
    Journal::Current() = &journal;
    ApplicationManager::OnApplicationManagerInitialized.AddListener(
        Brindlemark::SafeEventListener<ApplicationManager*>::Static<&Journal::OnInitialized>());
    EXPECT_FALSE(ApplicationManager::HasRawInstance()) << "not taken until someone asks";
    EXPECT_EQ(&ApplicationManager::Instance(), placed);
    EXPECT_TRUE(journal.entries.empty());
    // The set-up is what takes over the build platform and raises the initialized event. It is
    // skipped for a manager that was found, so the platform stays Unknown and the journal stays
    // empty.
    EXPECT_EQ(placed->CurrentTargetPlatform(), TargetPlatform::Unknown);
    EXPECT_EQ(engine::GameObject::Find("ApplicationManager_Forced"), nullptr);
}

TEST(ApplicationManager, TheBuildPlatformChosenAtStartIsTakenAtSetUpForThatRunOnly) {
    {
        TestWorld world;
        // Has to come before the first Instance(), because the set-up reads the platform once, at
        // creation.
        TargetPlatformExtensions::SetBuildPlatform(TargetPlatform::Windows);
        Journal journal;
        Journal::Current() = &journal;
        ApplicationManager::OnApplicationManagerInitialized.AddListener(
            Brindlemark::SafeEventListener<ApplicationManager*>::Static<&Journal::OnInitialized>());
        EXPECT_EQ(ApplicationManager::Instance().CurrentTargetPlatform(), TargetPlatform::Windows);
        EXPECT_EQ(journal.entries, (std::vector<std::string>{"initialized ApplicationManager_Forced"}))
            << "no platform change is raised";
    }
    // Back to the default: the choice of Windows did not outlive its world.
    EXPECT_EQ(TargetPlatformExtensions::IfDefBuildPlatform(), TargetPlatform::Android);
}

TEST(ApplicationManager, DestroyedManagerIsNoRawInstance) {
    TestWorld world;
    ApplicationManager& manager = ApplicationManager::Instance();
    // The object is removed only in the next step, but from here on the manager already counts as
    // absent.
    engine::Object::Destroy(manager.GetGameObject());
    EXPECT_FALSE(ApplicationManager::HasRawInstance()) << "destroy pending";
    world.Step();
    EXPECT_FALSE(ApplicationManager::HasRawInstance());
}

struct FocusCase {
    TargetPlatform platform;
    bool flushesOnFocusLoss;
};

class FocusOrder : public ::testing::TestWithParam<FocusCase> {};

TEST_P(FocusOrder, FocusLossPausesAndFlushesOffDesktop) {
    TestWorld world;
    ApplicationManager& manager = ApplicationManager::Instance();
    // Set before the journal is attached, since the setter raises an event that would otherwise be
    // the first entry.
    manager.SetCurrentTargetPlatform(GetParam().platform);
    Journal journal;
    journal.Attach(manager);
    world.Step();

    engine::Application::SendFocus(false);
    world.Step();
    // The focus event is raised before the pause is counted, hence @0. The save and the flush come
    // after it, hence @1.
    std::vector<std::string> lost{"focus false @0"};
    if (GetParam().flushesOnFocusLoss) {
        lost.insert(lost.end(), {"presave @1", "flush now @1"});
    }
    EXPECT_EQ(journal.entries, lost);
    // The pause is requested on every platform, also on the desktop ones where nothing is flushed.
    EXPECT_EQ(manager.PauseRequestCount(), 1);
    EXPECT_FALSE(manager.IsApplicationFocused());

    journal.entries.clear();
    engine::Application::SendFocus(true);
    world.Step();
    // Regaining focus follows the same order: the event still sees the count of 1, and the release
    // comes after it.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"focus true @1"}));
    EXPECT_EQ(manager.PauseRequestCount(), 0);

    journal.entries.clear();
    engine::Application::Quit();
    world.Step();
    // Quitting saves and flushes on every platform in the list, including those that did nothing
    // on focus loss. The flush is the "now" kind, and no "quit" entry appears.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"presave @0", "flush now @0"}));
}

// Only Windows, OSX and Linux skip the flush. Unknown is handled like the mobile and console
// platforms.
INSTANTIATE_TEST_SUITE_P(
    Platforms, FocusOrder,
    ::testing::Values(FocusCase{TargetPlatform::Android, true}, FocusCase{TargetPlatform::iOS, true},
                      FocusCase{TargetPlatform::Xbox, true}, FocusCase{TargetPlatform::Unknown, true},
                      FocusCase{TargetPlatform::Windows, false}, FocusCase{TargetPlatform::OSX, false},
                      FocusCase{TargetPlatform::Linux, false}));

TEST(ApplicationManager, UnchangedFocusRaisesNothing) {
    TestWorld world;
    ApplicationManager& manager = ApplicationManager::Instance();
    Journal journal;
    journal.Attach(manager);
    // The manager starts out focused, so this reports no change.
    manager.ExternalApplicationFocusEventInvoke(true);
    EXPECT_TRUE(journal.entries.empty());
    EXPECT_EQ(manager.PauseRequestCount(), 0);
    manager.ExternalApplicationFocusEventInvoke(false);
    // The repeated loss is dropped as a whole: it adds no event and no second pause request, so
    // one later gain is enough to bring the count back to 0.
    manager.ExternalApplicationFocusEventInvoke(false);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"focus false @0"}));
    EXPECT_EQ(manager.PauseRequestCount(), 1);
}

TEST(ApplicationManager, OwnQuitRaisesQuitThenPreSaveThenTheTimedFlush) {
    TestWorld world;
    ApplicationManager& manager = ApplicationManager::Instance();
    Journal journal;
    journal.Attach(manager);
    // Unlike the engine's quit in the focus test, this path raises the quit event first and asks
    // for the "quitting" flush.
    manager.ExternalOnWillQuit();
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"quit", "presave @0", "flush quitting @0"}));
    journal.entries.clear();
    // The same save and flush without the quit event, and with the "now" kind of flush.
    manager.ExternalInvokeSavePrePause();
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"presave @0", "flush now @0"}));
}

TEST(ApplicationManager, CanQuitRaisesOnlyWhenItBecomesTrue) {
    TestWorld world;
    ApplicationManager& manager = ApplicationManager::Instance();
    Journal journal;
    journal.Attach(manager);
    // Quitting is allowed from the start, so setting true again is no change.
    manager.SetCanQuit(true);
    EXPECT_TRUE(journal.entries.empty());
    manager.SetCanQuit(false);
    manager.SetCanQuit(false);
    EXPECT_FALSE(manager.CanQuit());
    EXPECT_TRUE(journal.entries.empty());
    // Only this step from false to true raises the event; the step to false above was silent.
    manager.SetCanQuit(true);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"canquit"}));
}

TEST(ApplicationManager, TargetPlatformSetterAlwaysRaisesAndTheTestCycleWraps) {
    TestWorld world;
    ApplicationManager& manager = ApplicationManager::Instance();
    Journal journal;
    journal.Attach(manager);
    // Android is already the current platform, and the setter still raises 3->3. It does not
    // compare the values as the focus and quit setters do.
    manager.SetCurrentTargetPlatform(TargetPlatform::Android);
    manager.SetCurrentTargetPlatform(TargetPlatform::Switch);
    // The cycle adds one to the number and wraps after the last: from 7 it goes to 0, and the
    // second call goes on to 1, which is OSX.
    manager.TestChangeCurrentTargetPlatform();
    manager.TestChangeCurrentTargetPlatform();
    EXPECT_EQ(journal.entries,
              (std::vector<std::string>{"platform 3->3", "platform 3->7", "platform 7->0", "platform 0->1"}));
    EXPECT_EQ(manager.CurrentTargetPlatform(), TargetPlatform::OSX);
}

TEST(ApplicationManager, PauseCountingWithoutAFrameworkCopy) {
    TestWorld world;
    ApplicationManager& manager = ApplicationManager::Instance();
    engine::LogCapture log;
    // The count goes 1, 2, 1, 0 over the next four calls. The pause is logged on reaching 1 and
    // the resume on reaching 0, so the second request and the first release log nothing.
    ApplicationManager::PauseAdventureFramework(true);
    ApplicationManager::PauseAdventureFramework(true);
    EXPECT_EQ(manager.PauseRequestCount(), 2);
    EXPECT_EQ(log.Count(LogLevel::Error, "ApplicationManager :- Pause Qv Passed"), 1u);
    ApplicationManager::PauseAdventureFramework(false);
    EXPECT_EQ(log.Count(LogLevel::Error, "ApplicationManager :- Resume Qv Passed"), 0u);
    ApplicationManager::PauseAdventureFramework(false);
    EXPECT_EQ(log.Count(LogLevel::Error, "ApplicationManager :- Resume Qv Passed"), 1u);
    ApplicationManager::PauseAdventureFramework(false);
    EXPECT_EQ(manager.PauseRequestCount(), 0) << "never below 0";
    EXPECT_EQ(log.Count(LogLevel::Error, "ApplicationManager :- Resume Qv Passed"), 2u)
        << "a release at 0 restores";
    // Pauses again because the extra release left the count at 0. Had it gone to -1, this request
    // would only bring it back to 0.
    ApplicationManager::PauseAdventureFramework(true);
    EXPECT_EQ(log.Count(LogLevel::Error, "ApplicationManager :- Pause Qv Passed"), 2u);
}

TEST(ApplicationManager, PauseRequestCreatesTheManager) {
    TestWorld world;
    ApplicationManager::PauseAdventureFramework(true);
    // Checked before Instance() is called, because that call would create the manager and hide a
    // request that had not.
    ASSERT_TRUE(ApplicationManager::HasRawInstance());
    EXPECT_EQ(ApplicationManager::Instance().PauseRequestCount(), 1);
}

TEST(ApplicationManager, GoToMainMenuWithoutAFrameworkCopyLoadsTheLauncherDirectly) {
    TestWorld world(DemoContent());
    RegisterGameTypes();
    world.Step();
    ApplicationManager::Instance();
    int refreshes = 0;
    // Stands in for the launcher's save list and counts how often the manager asks for a refresh.
    ApplicationManager::RefreshLauncherSaveListHook = [&refreshes] {
        ++refreshes;
        return true;
    };
    ApplicationManager::GoToMainMenu();
    // The refresh happens inside the call, while the launcher scene itself arrives with the next
    // step.
    EXPECT_EQ(refreshes, 1);
    world.Step();
    ASSERT_NE(engine::SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "Launcher");
    EXPECT_EQ(ApplicationManager::GetCurrentActiveEpisode(false), 0);
}

TEST(ApplicationManager, AdditiveLoadUsesTheLoadedScenesName) {
    TestWorld world(DemoContent());
    RegisterGameTypes();
    ApplicationManager::Instance();
    engine::SceneManager::LoadScene("Launcher");
    world.Step();
    ASSERT_EQ(ApplicationManager::GetCurrentActiveEpisode(false), 0);
    // The developer save loader asks afresh on every load, which would work the value out again from the
    // active scene.
    engine::Object::Destroy(engine::GameObject::Find("DeveloperSaveLoader"));
    // Carries out the destroy, so the loader is gone before the additive load that follows.
    world.Step();
    engine::LogCapture log;
    engine::SceneManager::LoadScene("PlayerRefEp1", engine::LoadSceneMode::Additive);
    world.Step();
    // The value kept at the load goes by the scene just loaded. PlayerRefEp1 is not the launcher,
    // so the 0 from before becomes -1 even though Launcher is still the active scene.
    EXPECT_EQ(ApplicationManager::GetCurrentActiveEpisode(false), -1) << "no framework copy has a player";
    EXPECT_TRUE(log.Has(LogLevel::Error, "TNW - ApplicationManager - OnAfterChangeScene Launcher"))
        << "the line names the active scene";
    EXPECT_EQ(ApplicationManager::GetCurrentActiveEpisode(true), 0) << "a forced query uses the active scene";
}

TEST(ApplicationManager, ForcedLanguageIsSavedIntoTheUniversalOptionsOnEveryLoad) {
    TestWorld world;
    // Written before the manager is created, because its set-up already applies the forced
    // language.
    world.WriteContent("Resources/LocalizationDataManager.json",
                       R"({"type": "LocalizationDataManager", "fields": {"UseOverrideForcedLanguage": true,
                           "OverrideForcedLanguageIndex": 3}})");
    engine::LogCapture log;
    ApplicationManager& manager = ApplicationManager::Instance();
    EXPECT_TRUE(log.Has(LogLevel::Exception, "Exception - Tarnwick Exception - using override set language"));
    // The forced index of 3 ends up as the saved Language.
    EXPECT_EQ(UniversalOptions::CurrentUniversalOptions()->Language, 3);
    EXPECT_TRUE(log.Has(LogLevel::Error,
                        "UniversalOptions :- SaveUniversalOptions() Language=3 speechV=1 musicV=0.6"));
    // A reload loads the options anew and applies the forced language again, so both lines counted
    // below reach 2: one from the set-up and one from here.
    manager.ReloadAdventureFramework();
    EXPECT_EQ(log.Count(LogLevel::Exception, "Exception - Tarnwick Exception - using override set language"),
              2u);
    EXPECT_EQ(log.Count(LogLevel::Info, "Universal Options Loaded."), 2u);
}

}  // namespace
