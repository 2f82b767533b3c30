/*
 * Checks the hooks through which the episode copies of the adventure framework reach the
 * application's own options, save labels, pause count and bundle scene table. The fixture installs
 * them before a test body and puts the defaults back afterwards, since they outlive a single test.
 * A test usually drives one copy and then looks at the application, the log or another copy's
 * stored data to see that the effect crossed over. Saved keys, listeners and pause requests are
 * not covered by the fixture, so the tests that make them take them back themselves.
 */
#include <gtest/gtest.h>

#include "adventure/Episodes.h"
#include "core/ApplicationManager.h"
#include "engine/LogCapture.h"
#include "framework_integration/EpisodeSystemSeams.h"
#include "framework_integration/FrameworkOptionsStore.h"
#include "framework_integration/ep01/FrameworkOptionsEvents.h"
#include "framework_integration/ep02/ResourceSceneSeams.h"
#include "localization/UniversalOptions.h"
#include "save/SaveLoadUtility.h"
#include "system/bundles/BundleTestWorld.h"

namespace {

// The seams as the runner installs them; every copy's hooks go back to their defaults afterwards.
class SystemSeamsTest : public ::testing::Test {
protected:
    SystemSeamsTest() { EpisodeSystemSeams::InstallAll(); }
    // The body runs before the members are destroyed, so the hooks are back to their defaults
    // while the world still exists.
    ~SystemSeamsTest() override {
        Qv_Episode01::FrameworkSeams::Reset();
        Qv_Episode02::FrameworkSeams::Reset();
        Qv_Episode03::FrameworkSeams::Reset();
        Qv_Episode04::FrameworkSeams::Reset();
    }

    engine::testing::TestWorld world;
};

// Keeps old and new numbers in order of arrival, so a comparison with the full list also catches a
// surplus or missing announcement.
struct LanguageChanges {
    void OnChanged(int oldNumber, int newNumber) { changes.emplace_back(oldNumber, newNumber); }
    std::vector<std::pair<int, int>> changes;
};

// Four calls give two announcements: with a start of 0 the numbers set are 0, 2, 2, 0, and the
// recorder ends with (0, 2) and (2, 0). Setting the number already held is silent.
TEST_F(SystemSeamsTest, EpisodeOneAnnouncesEveryRealChangeOfItsLanguageNumber) {
    LanguageChanges recorder;
    auto& changes = recorder.changes;
    const auto listener =
        Brindlemark::SafeEventListener<int, int>::Bind<&LanguageChanges::OnChanged>(&recorder);
    // The event is static and the listener points at the local recorder, so it has to be removed
    // before the test returns.
    Qv_Episode01::FrameworkOptionsEvents::OnLanguageNumberChanged.AddListener(listener);
    const int start = Qv_Episode01::FrameworkOptions::GetLanguageNumber();
    Qv_Episode01::FrameworkOptions::SetLanguageNumber(start);
    Qv_Episode01::FrameworkOptions::SetLanguageNumber(start + 2);
    Qv_Episode01::FrameworkOptions::SetLanguageNumber(start + 2);
    Qv_Episode01::FrameworkOptions::SetLanguageNumber(start);
    Qv_Episode01::FrameworkOptionsEvents::OnLanguageNumberChanged.RemoveListener(listener);
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{start, start + 2}, {start + 2, start}}));
}

// Follows one language through three numberings: episode 2 saves 3, the universal options hold 3 -
// 1 = 2, episode 1 reads 2 + 2 = 4 and episode 4 reads 2 + 1 = 3. The music volume passes through
// unchanged.
TEST_F(SystemSeamsTest, ACopysSavedOptionsBecomeTheUniversalOptionsOfTheOthers) {
    FrameworkOptionsStore<1>::Install();
    FrameworkOptionsStore<2>::Install();
    FrameworkOptionsStore<3>::Install();
    FrameworkOptionsStore<4>::Install();
    auto* options = world.CreateWith<Qv_Episode02::FrameworkOptions>("Options");
    engine::LogCapture log;
    options->optionsData->language = 3;  // Italian in episode 2's numbering (universal + 1)
    options->optionsData->musicVolume = 0.25f;
    options->SavePrefs();
    EXPECT_TRUE(log.Has(engine::LogLevel::Error,
                        "UniversalOptions :- SaveUniversalOptions() Language=2 speechV=1 musicV=0.25"));
    const auto episode1 =
        FrameworkOptionsStore<1>::FromText(SaveLoadUtility::GetString("Options").value_or(""));
    ASSERT_TRUE(episode1);
    EXPECT_EQ(episode1->language, 4) << "German in episode 1's numbering";
    EXPECT_EQ(episode1->musicVolume, 0.25f);
    const auto episode4 = FrameworkOptionsStore<4>::FromText(
        SaveLoadUtility::GetString(Qv_Episode04::FrameworkOptions::GetPrefKeyName(0)).value_or(""));
    // Stops here when the stored text gave no options, because the next line dereferences the
    // result.
    ASSERT_TRUE(episode4);
    EXPECT_EQ(episode4->language, 3);

    // The key store and the universal options are the application's; later tests start from defaults.
    SaveLoadUtility::DeleteKey("Options");
    for (const std::string& key : {Qv_Episode02::FrameworkOptions::GetPrefKeyName(0),
                                   Qv_Episode03::FrameworkOptions::GetPrefKeyName(0),
                                   Qv_Episode04::FrameworkOptions::GetPrefKeyName(0)}) {
        SaveLoadUtility::DeleteKey(key);
    }
    // Comes after the deletions, so the values saved above are no longer there to be loaded.
    UniversalOptions::PreloadUniversalOptions(true);
}

// A leading framework word is looked up as a lower-case key and the rest of the label is kept, so
// "Save 3 (26/12/26)" turns into "save" plus " 3 (26/12/26)". The lower case in the results is the
// sign that the lookup took place.
TEST_F(SystemSeamsTest, SaveLabelsGoThroughTheLocalizationAndEpisodeOnesLeadingWord) {
    engine::LogCapture log;
    Qv_Episode02::FrameworkMenuSavesList list2;
    // Without language tables the runtime answers with the key itself.
    EXPECT_EQ(list2.GetDisplayLabel("Autosave (26/12/26)"), "autosave (26/12/26)");
    EXPECT_EQ(list2.GetDisplayLabel("Kitchen"), "Kitchen");

    Qv_Episode01::FrameworkMenuSavesList list1;
    EXPECT_EQ(list1.GetDisplayLabel("Save 3 (26/12/26)"), "save 3 (26/12/26)");
    EXPECT_TRUE(
        log.Has(engine::LogLevel::Error, "Locale: ID for key \"save\" not found - faled to parse to int."));
    // Only a leading word is the framework's: a label that holds it elsewhere stays as the player wrote it.
    EXPECT_EQ(list1.GetDisplayLabel("My Save 3"), "My Save 3");
    EXPECT_EQ(list1.GetDisplayLabel("Not an Autosave"), "Not an Autosave");
}

// Traces the shared count: the copy's pause makes it 1, the application's own request 2, the
// copy's unpause 1 again, and the last release 0. The copy reports itself paused as long as the
// count is above 0, whoever asked.
TEST_F(SystemSeamsTest, EpisodeFourPausesThroughTheApplicationsCount) {
    auto* state = world.CreateWith<Qv_Episode04::FrameworkStateHandler>("State");
    // Drops lookups cached earlier, so that the state handler just created can be found.
    Qv_Episode04::FrameworkServiceLocator::ClearCache();
    ApplicationManager& application = ApplicationManager::Instance();
    state->Pause();
    EXPECT_EQ(application.PauseRequestCount(), 1);
    EXPECT_TRUE(state->IsPaused());
    ApplicationManager::PauseAdventureFramework(true);
    state->Unpause();
    EXPECT_EQ(application.PauseRequestCount(), 1);
    EXPECT_TRUE(state->IsPaused()) << "another request still holds the pause";
    ApplicationManager::PauseAdventureFramework(false);
    EXPECT_EQ(application.PauseRequestCount(), 0);
}

// Does without the fixture, so it installs the hooks it needs and resets them at the end.
TEST(SubSceneSeamTest, ASubSceneIsNumberedByTheBundleSceneTable) {
    BundleTestWorld bundles;
    Qv_Episode02::ResourceSceneSeams::Install();
    bundles.EnterScene("Launcher");
    const auto open = [&bundles](const std::string& sceneName) {
        engine::Scene* scene = engine::SceneManager::CreateScene(sceneName);
        engine::GameObject* holder = bundles.World().CreateObject("GameEngine " + sceneName);
        // The holder is moved before it gets its components, so the checker is added to an object
        // that already belongs to the scene under test.
        engine::SceneManager::MoveToScene(holder, scene);
        holder->AddComponent<Qv_Episode02::FrameworkLocalVariables>();
        holder->AddComponent<Qv_Episode02::MultiSceneChecker>();
    };
    open("Both");
    // Clears what opening the first scene logged, so the count of two below belongs to the unknown
    // scene alone.
    bundles.Log().Clear();
    open("Nowhere");
    EXPECT_EQ(bundles.Log().Count(engine::LogLevel::Error,
                                  "ABbuildIndex - scene name not found in ABSceneDataManager \"Nowhere\""),
              2u)
        << "one for the object's name, one for its scene record";

    std::vector<std::pair<std::string, int>> found;
    for (const char* name : {"Both", "Nowhere"}) {
        engine::Scene* scene = engine::SceneManager::GetSceneByName(name);
        ASSERT_NE(scene, nullptr);
        // The SubScene is looked for among the scene's root objects because it sits on an object
        // of its own, named after the number: 5 for the scene in the table, -1 for the one that is
        // not.
        for (engine::GameObject* root : scene->RootObjects()) {
            if (auto* subScene = root->GetComponent<Qv_Episode02::SubScene>()) {
                EXPECT_EQ(subScene->SceneInfo().name, name);
                found.emplace_back(root->GetName(), subScene->SceneInfo().number);
            }
        }
    }
    EXPECT_EQ(found, (std::vector<std::pair<std::string, int>>{{"SubScene 5", 5}, {"SubScene -1", -1}}));
    Qv_Episode02::FrameworkSeams::Reset();
}

}  // namespace
