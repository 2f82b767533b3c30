/*
 * Runs the framework copies of four episodes side by side, each in its own namespace with its own
 * state handler, options, action lists and hooks, to pin down where they behave alike and where
 * they differ. Every test builds a fresh TestWorld, creates components in it or loads scenes from
 * JSON text, then calls the components directly or advances time. Where a call would leave the
 * framework, a lambda set in the copy's FrameworkSeams records it. Those hooks sit in an object
 * shared through Get() and often capture test locals by reference, so tests that install one call
 * Reset before the locals go.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "adventure/Episodes.h"
#include "engine/LogCapture.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Text.h"

namespace {

// With no player interaction in the world, restoring cannot return to the earlier state. Episode 1
// logs an error and falls back to Normal, while episode 4 stays Paused.
TEST(StateHandlerTest, RestoreGuardsOfEpisodesOneAndFour) {
    engine::testing::TestWorld world;
    engine::LogCapture log;
    auto* first = world.CreateWith<Qv_Episode01::FrameworkStateHandler>("StateHandler");
    // Cutscene is set before Paused so that the last non-paused state differs from Normal. The
    // Normal expected below can then come from the fallback and not from a successful restore.
    first->SetGameState(Qv_Episode01::FrameworkStateHandler::GameState::Cutscene);
    first->SetGameState(Qv_Episode01::FrameworkStateHandler::GameState::Paused);
    first->RestoreLastNonPausedState();
    EXPECT_TRUE(
        log.Has(engine::LogLevel::Error, "Exception: Tarnwick Exception - Player interaction is null!"));
    EXPECT_EQ(first->gameState, Qv_Episode01::FrameworkStateHandler::GameState::Normal);

    auto* fourth = world.CreateWith<Qv_Episode04::FrameworkStateHandler>("StateHandler4");
    fourth->SetGameState(Qv_Episode04::FrameworkStateHandler::GameState::Paused);
    fourth->RestoreLastNonPausedState();
    EXPECT_TRUE(log.Contains("Tarnwick Exception - "));
    EXPECT_EQ(fourth->gameState, Qv_Episode04::FrameworkStateHandler::GameState::Paused);
}

TEST(StateHandlerTest, PauseKeepsTheStateToReturnTo) {
    engine::testing::TestWorld world;
    // Creating the persistent engine is what gives the service locator a state handler to return.
    // Here the player interaction exists too, so Unpause can go back to Cutscene instead of taking
    // the error path.
    world.CreateWith<Qv_Episode02::FrameworkPersistentEngine>("PersistentEngine");
    using State = Qv_Episode02::FrameworkStateHandler::GameState;
    auto* state = Qv_Episode02::FrameworkServiceLocator::StateHandler();
    ASSERT_NE(state, nullptr);
    state->SetGameState(State::Cutscene);
    state->Pause();
    EXPECT_EQ(state->gameState, State::Paused);
    // Pause must leave this field at the state it interrupted, since Unpause reads its way back
    // from it: Cutscene, then Paused, then Cutscene again.
    EXPECT_EQ(state->lastNonPausedState, State::Cutscene);
    state->Unpause();
    EXPECT_EQ(state->gameState, State::Cutscene);
}

// Episode 4 hands pausing to the pauseFramework hook: true for Pause, false for Unpause. The hook
// here just records the request, so the state is still Normal at the end, which shows that these
// calls do not change it themselves.
TEST(StateHandlerTest, EpisodeFourPausesThroughTheApplication) {
    engine::testing::TestWorld world;
    std::vector<bool> requests;
    Qv_Episode04::FrameworkSeams::Get().pauseFramework = [&](bool pause) { requests.push_back(pause); };
    auto* state = world.CreateWith<Qv_Episode04::FrameworkStateHandler>("StateHandler");
    state->Pause();
    state->Unpause();
    EXPECT_EQ(requests, (std::vector<bool>{true, false}));
    EXPECT_EQ(state->gameState, Qv_Episode04::FrameworkStateHandler::GameState::Normal);
    // The hook holds a reference to the local vector, so it has to be dropped before the test
    // returns.
    Qv_Episode04::FrameworkSeams::Reset();
}

TEST(OptionsTest, EpisodeOneDeletesAnOldXmlOptionsText) {
    engine::testing::TestWorld world;
    auto& seams = Qv_Episode01::FrameworkSeams::Get();
    // The text must be stored before the component is created, because creating it is what makes
    // the options look at the key. An XML text is removed instead of parsed, which leaves
    // optionsData empty and the language number at 0.
    seams.setString("Options", "<?xml version=\"1.0\"?><OptionsData/>");
    auto* options = world.CreateWith<Qv_Episode01::FrameworkOptions>("Options");
    EXPECT_FALSE(seams.hasKey("Options"));
    EXPECT_FALSE(options->optionsData.has_value());
    EXPECT_EQ(Qv_Episode01::FrameworkOptions::GetLanguageNumber(), 0);
}

// Follows one profile through its life: defaults made on creation, a changed record saved, loaded
// and deleted. The existence flag is separate from the profile key: it still reads 0 when the
// defaults have been written, and 1 after the save and load.
TEST(OptionsTest, ProfilesGoThroughTheKeyStoreWithTheirLogs) {
    engine::testing::TestWorld world;
    engine::LogCapture log;
    auto& seams = Qv_Episode04::FrameworkSeams::Get();
    std::vector<Qv_Episode04::FrameworkOptions*> created;
    auto* options = world.CreateWith<Qv_Episode04::FrameworkOptions>("Options");
    EXPECT_EQ(seams.getInt("DoesOptionsDataExist"), 0) << "no record was stored: defaults were made";
    EXPECT_TRUE(seams.hasKey("Qv_Profile_0")) << "the default record is saved";
    auto record = Qv_Episode04::FrameworkOptions::DefaultRecord(0);
    // A language other than the default makes the load below meaningful: reading back 3 shows that
    // the stored record was used.
    record.language = 3;
    Qv_Episode04::FrameworkOptions::SavePrefsToID(0, record, true);
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "SaveLoadUtility Key 'Qv_Profile_0' saved"));
    EXPECT_EQ(options->LoadPrefsFromID(0, true, false).language, 3);
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "SaveLoadUtility Key 'Qv_Profile_0' loaded"));
    EXPECT_EQ(seams.getInt("DoesOptionsDataExist"), 1);
    Qv_Episode04::FrameworkOptions::DeleteProfilePrefs(0);
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "SaveLoadUtility Key 'Qv_Profile_0' deleted"));
    EXPECT_FALSE(Qv_Episode04::FrameworkOptions::DoesProfileExist(0));
}

TEST(OptionsTest, SavedOptionsAreHandedToTheSystem) {
    engine::testing::TestWorld world;
    std::vector<int> languages;
    // The hook is installed before the options exist, so it also hears any save made while they
    // are created. That is why the check below looks at the last entry and not at the whole list.
    Qv_Episode03::FrameworkSeams::Get().optionsSaved = [&](const adventure::FrameworkOptionsValues& values) {
        languages.push_back(values.language);
    };
    auto* options = world.CreateWith<Qv_Episode03::FrameworkOptions>("Options");
    options->optionsData->language = 5;
    options->SavePrefs();
    EXPECT_EQ(languages.back(), 5);
    // Parses the stored text again, so the test covers what reached the key store as well as what
    // the hook was told. Both must carry language 5.
    EXPECT_EQ(adventure::FrameworkOptionsJson::FromText(
                  Qv_Episode03::FrameworkSeams::Get().getString("Qv_Profile_0"))
                  ->language,
              5);
    Qv_Episode03::FrameworkSeams::Reset();
}

// A copy whose speech manager lists the given languages, as its references asset would.
template <class E>
void ListLanguages(std::vector<std::string> languages) {
    // Builds just enough of a references object for the language code: a speech manager with a
    // list of names. The options take the number of languages to wrap within from this list.
    auto references = std::make_shared<adventure::FrameworkReferences<E>>();
    references->speechManager = std::make_shared<adventure::FrameworkSpeechManager<E>>();
    references->speechManager->languages = std::move(languages);
    // The lambda holds the shared pointer by value, so the references stay alive after this
    // function returns, until the hook is replaced or reset. It gives the same object for every
    // name asked for.
    adventure::FrameworkSeams<E>::Get().resourcesLoad = [references](std::string_view) { return references; };
    // Dropping the references the copy already holds makes its next lookup go through the loader
    // just installed. Tests that use this helper clear them again at their end, so the list does
    // not carry over.
    adventure::FrameworkHelpers<E>::ClearReferences();
}

// Seven languages give the numbers 0 to 6. Stepping forward from 6 gives 0 and stepping back from
// 0 gives 6. Stored numbers outside the range are not taken modulo the count: 11 steps forward to
// 0, where (11 + 1) % 7 would give 5, and -3 steps back to 6.
TEST(OptionsTest, TheLanguageArrowsWrapWithinTheListAndAnnounceTheNumber) {
    engine::testing::TestWorld world;
    using Options = Qv_Episode02::FrameworkOptions;
    ListLanguages<Qv_Episode02::Ep>(
        {"Original", "English", "French", "German", "Italian", "Russian", "Spanish"});
    std::vector<int> saved;
    Qv_Episode02::FrameworkSeams::Get().optionsSaved = [&](const adventure::FrameworkOptionsValues& values) {
        saved.push_back(values.language);
    };
    std::vector<int> announced;
    // The listener id is kept because the lambda refers to the local vector and must be removed
    // before that vector goes out of scope.
    const engine::ListenerId listener = Qv_Episode02::FrameworkEventManager::OnChangeLanguage().AddListener(
        [&](int n) { announced.push_back(n); });
    auto* options = world.CreateWith<Options>("Options");
    // Creating the options may already have saved once. Clearing here lets the saved numbers line
    // up one to one with the announced ones.
    saved.clear();
    options->optionsData->language = 6;
    options->NextLanguage();
    EXPECT_EQ(Options::GetLanguage(), 0) << "past the last language: the first";
    options->PreviousLanguage();
    options->PreviousLanguage();
    EXPECT_EQ(Options::GetLanguage(), 5);
    options->optionsData->language = 11;
    options->NextLanguage();
    EXPECT_EQ(Options::GetLanguage(), 0) << "a stored number past the list counts from its end";
    options->optionsData->language = -3;
    options->PreviousLanguage();
    EXPECT_EQ(Options::GetLanguage(), 6);
    // One entry for each of the five arrow presses above, in order. The numbers written straight
    // into optionsData are not announced; just the result of a press is.
    EXPECT_EQ(announced, (std::vector<int>{0, 6, 5, 0, 6}));
    EXPECT_EQ(saved, announced) << "every choice is saved";
    Qv_Episode02::FrameworkEventManager::OnChangeLanguage().RemoveListener(listener);
    Qv_Episode02::FrameworkSeams::Reset();
    Qv_Episode02::FrameworkHelpers::ClearReferences();
}

// Episode 1 reports a change through a hook that receives both the old and the new number. With
// six languages, going back from 0 gives 5 and going forward from 5 gives 0, so the recorded pairs
// are {0, 5} and {5, 0}.
TEST(OptionsTest, EpisodeOneChoosesItsLanguageNumber) {
    engine::testing::TestWorld world;
    using Options = Qv_Episode01::FrameworkOptions;
    ListLanguages<Qv_Episode01::Ep>({"English", "Spanish", "Italian", "French", "German", "Russian"});
    std::vector<std::pair<int, int>> changes;
    Qv_Episode01::FrameworkSeams::Get().languageNumberChanged = [&](int from, int to) {
        changes.emplace_back(from, to);
    };
    auto* options = world.CreateWith<Options>("Options");
    options->PreviousLanguage();
    EXPECT_EQ(Options::GetLanguageNumber(), 5);
    options->NextLanguage();
    EXPECT_EQ(Options::GetLanguageNumber(), 0);
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{0, 5}, {5, 0}}));
    // The choice has to end up in the options record as well as in the static number, and
    // has_value is asserted first because the next check dereferences the record.
    ASSERT_TRUE(options->optionsData.has_value());
    EXPECT_EQ(options->optionsData->language, 0);
    EXPECT_TRUE(Qv_Episode01::FrameworkSeams::Get().hasKey("Options")) << "the choice is saved";
    Qv_Episode01::FrameworkSeams::Reset();
    Qv_Episode01::FrameworkHelpers::ClearReferences();
}

// Counts its runs; waits once when asked to.
template <class Base>
class CountingAction : public Base {
public:
    // Points at a counter owned by the test. It must be set before the first Run, which
    // dereferences it without a check, and the counter must outlive the action.
    int* runs = nullptr;
    bool waitOnce = false;
    // Follows the contract between a list and its steps: a step that sets isRunning and returns a
    // time is called again after that time, and one that clears isRunning is done. With waitOnce,
    // the first call returns 0.5 and the second finds isRunning set, clears it and returns 0.
    // waitOnce itself stays set, so a later pass through the step would wait again.
    float Run() override {
        ++*runs;
        // The explicit this-> is required because isRunning comes from a base class that depends
        // on the template parameter, and an unqualified name would not be looked up there.
        if (waitOnce && !this->isRunning) {
            this->isRunning = true;
            return 0.5f;
        }
        this->isRunning = false;
        return 0.0f;
    }
};

// Keeps the base Run of its copy.
template <class Base>
class PlainAction : public Base {};

// Makes a list of two steps, a plain one and then a counting one, so the counter tells whether the
// list got past the plain step. The counting step keeps the address of counted, so the variable
// must live as long as the list is used.
template <class List, class Action>
List* MakeList(engine::testing::TestWorld& world, int& plainEnds, int& counted, bool waitOnce) {
    auto* list = world.CreateWith<List>("List");
    list->actions.push_back(std::make_unique<PlainAction<Action>>());
    auto counting = std::make_unique<CountingAction<Action>>();
    counting->runs = &counted;
    counting->waitOnce = waitOnce;
    list->actions.push_back(std::move(counting));
    (void)plainEnds;
    return list;
}

// In episode 1 the inherited Run makes the list wait, so right after Interact the second step has
// not run and the list is still running. In episode 2 both steps finish inside the Interact call
// itself.
TEST(ActionListTest, TheOldestReleaseWaitsOnceOnTheBaseRunTheLaterOnesGoOn) {
    engine::testing::TestWorld world;
    int ends = 0;
    int firstRuns = 0;
    auto* first = MakeList<Qv_Episode01::FrameworkActionList, Qv_Episode01::FrameworkAction>(
        world, ends, firstRuns, false);
    int laterRuns = 0;
    auto* later = MakeList<Qv_Episode02::FrameworkActionList, Qv_Episode02::FrameworkAction>(
        world, ends, laterRuns, false);
    first->Interact();
    later->Interact();
    EXPECT_EQ(laterRuns, 1);
    EXPECT_FALSE(later->IsRunning());
    EXPECT_EQ(firstRuns, 0);
    EXPECT_TRUE(first->IsRunning());
    // Letting 0.2 seconds pass is enough for the episode 1 list to leave its plain step, run the
    // counting one and end.
    world.RunFor(0.2);
    EXPECT_EQ(firstRuns, 1);
    EXPECT_FALSE(first->IsRunning());
}

// The counting step asks for 0.5 seconds on its first run. At 0.4 seconds the list is still
// waiting with one run; at 0.6 the second run has happened and ended the list.
TEST(ActionListTest, AStepIsPolledWhileItKeepsRunning) {
    engine::testing::TestWorld world;
    int ends = 0;
    int runs = 0;
    auto* list =
        MakeList<Qv_Episode03::FrameworkActionList, Qv_Episode03::FrameworkAction>(world, ends, runs, true);
    list->Interact();
    EXPECT_EQ(runs, 1);
    world.RunFor(0.4);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(list->IsRunning());
    world.RunFor(0.2);
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(list->IsRunning());
    list->Skip();
    EXPECT_EQ(runs, 3) << "a skipped step runs its effect without waiting";
}

// Loads a scene from text and checks that fields, nested buttons and the typed actions inside a
// list arrive in the right objects, then runs the list.
TEST(SceneDataTest, ScenesHoldFrameworkComponentsAndTypedActions) {
    engine::testing::TestWorld world;
    // The scene names its types as strings, so they must be registered before the scene is loaded.
    Qv_Episode02::RegisterTypes();
    const std::string scene = R"({"objects": [
        {"name": "Door", "id": "door", "components": [
            {"type": "Qv_Episode02.FrameworkConstantID", "fields": {"constantID": 77}},
            {"type": "Qv_Episode02.FrameworkHotspot", "fields": {
                "hotspotName": "Door", "useButtons": [{"iconID": 4}, {"iconID": 6, "isDisabled": true}]}},
            {"type": "Qv_Episode02.FrameworkSound", "fields": {"soundType": 1}}]},
        {"name": "Cutscene", "components": [
            {"type": "Qv_Episode02.FrameworkActionList", "fields": {"actions": [
                {"type": "Qv_Episode02.ActionSound", "fields": {"constantID": 77, "loop": true, "willWait": true}},
                {"type": "Qv_Episode02.ActionInputCheck", "fields": {"checkType": 2}}]}}]}]})";
    ASSERT_TRUE(world.WriteScenes({{"Room", scene}}));
    ASSERT_TRUE(engine::SceneManager::LoadScene("Room"));
    world.Step();
    auto* hotspot = engine::Object::FindObjectOfType<Qv_Episode02::FrameworkHotspot>();
    ASSERT_NE(hotspot, nullptr);
    ASSERT_EQ(hotspot->useButtons.size(), 2u);
    EXPECT_EQ(hotspot->GetFirstUseButton()->iconID, 4);
    auto* list = engine::Object::FindObjectOfType<Qv_Episode02::FrameworkActionList>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->actions.size(), 2u);
    // The scene's short name ActionSound stands for the class FrameworkSoundAction. The cast
    // proves that the list holds the real action type, and the fields below that its own values
    // were read.
    auto* sound = dynamic_cast<Qv_Episode02::FrameworkSoundAction*>(list->actions[0].get());
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->loop);
    EXPECT_TRUE(sound->willWait);
    int clicksAgo = 0;
    // clicksAgo works as a switch and not as a count: 0 makes the hook answer 0.05 seconds,
    // anything else 0.1. The limit therefore lies above 0.05 and no higher than 0.1.
    Qv_Episode02::FrameworkSeams::Get().timeSinceLastAction = [&] { return clicksAgo == 0 ? 0.05f : 0.1f; };
    auto* check = dynamic_cast<Qv_Episode02::FrameworkInputCheckAction*>(list->actions[1].get());
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(check->CheckCondition()) << "a system click 0.05 s ago counts";
    clicksAgo = 1;
    EXPECT_FALSE(check->CheckCondition()) << "at 0.1 s the framework's own test answers";
    // The sound step names its target by constant ID 77, which the Door object carries. The Door's
    // sound playing afterwards shows that the ID was resolved to that object.
    list->Interact();
    EXPECT_TRUE(engine::Object::FindObjectOfType<Qv_Episode02::FrameworkSound>()->IsPlaying());
    Qv_Episode02::FrameworkSeams::Reset();
}

// A list accepts actions of its own copy alone, even when the other copy's type is known to the
// engine.
TEST(SceneDataTest, AnActionTypeOfAnotherCopyIsAnError) {
    engine::testing::TestWorld world;
    Qv_Episode02::RegisterTypes();
    // Registering episode 3 as well is the point of the test: its ActionSound is then a known
    // name, so the error comes from using it inside an episode 2 list.
    Qv_Episode03::RegisterTypes();
    const std::string scene = R"({"objects": [{"name": "Cutscene", "components": [
        {"type": "Qv_Episode02.FrameworkActionList", "fields": {"actions": [
            {"type": "Qv_Episode03.ActionSound"}]}}]}]})";
    ASSERT_TRUE(world.WriteScenes({{"Room", scene}}));
    const engine::Status status = engine::SceneManager::Validate("Room");
    EXPECT_FALSE(status);
    EXPECT_NE(status.Message().find("unknown type 'Qv_Episode03.ActionSound'"), std::string::npos)
        << status.Message();
}

// Five requests lead to three calls. Adding Room is dropped because it is already open, and the
// empty name is dropped too. Room goes through when the second argument is true, Hall is added
// because the third is, and the asynchronous load falls back to number 7 when its name is empty.
TEST(SceneChangeTest, SceneOperationsKeepTheFrameworkChecks) {
    engine::testing::TestWorld world;
    ASSERT_TRUE(world.WriteScenes({{"Room", R"({"objects": []})"}, {"Hall", R"({"objects": []})"}}));
    ASSERT_TRUE(engine::SceneManager::LoadScene("Room"));
    world.Step();
    std::vector<std::string> calls;
    auto& seams = Qv_Episode03::FrameworkSeams::Get();
    // The hooks record instead of loading, so Room remains the sole open scene throughout. This
    // matters for the CloseScene checks at the end, which must refuse both it and an empty name.
    seams.loadSceneByName = [&](std::string_view name, engine::LoadSceneMode mode) {
        calls.push_back(std::string(name) + (mode == engine::LoadSceneMode::Additive ? " additive" : ""));
    };
    seams.loadSceneAsyncByNumber = [&](int number) {
        calls.push_back("async " + std::to_string(number));
        return nullptr;
    };
    using Handler = Qv_Episode03::EngineVersionHandler;
    Handler::OpenScene("Room", false, true);
    Handler::OpenScene("Room", true);
    Handler::OpenScene("Hall", false, true);
    Handler::OpenScene("");
    Handler::LoadLevelAsync(7, "");
    EXPECT_EQ(calls, (std::vector<std::string>{"Room", "Hall additive", "async 7"}));
    EXPECT_FALSE(Handler::CloseScene("Room"));
    EXPECT_FALSE(Handler::CloseScene(""));
    Qv_Episode03::FrameworkSeams::Reset();
}

// Opens the copy's scene "Main" with "Side" ready to open beside it. Both hold the framework object
// with the multi-scene checker and one local integer, then a player and a camera; the scene table
// numbers Side sideNumber and Main 3.
template <int N>
void OpenMainWithSideReady(engine::testing::TestWorld& world, int sideNumber) {
    using Copy = adventure::Ep<N>;
    // Chosen at compile time from N: 2 registers episode 2, and any other value registers episode
    // 3. A further copy would need its own branch.
    if constexpr (N == 2) {
        Qv_Episode02::RegisterTypes();
    } else {
        Qv_Episode03::RegisterTypes();
    }
    std::string room = R"({"objects": [{"name": "GameEngine", "components": [
        {"type": "@FrameworkServiceLocator"},
        {"type": "@FrameworkLocalVariables", "fields": {"localVars": [{"id": 1, "type": 1, "val": 0}]}},
        {"type": "@MultiSceneChecker"}]},
        {"name": "Player", "components": [{"type": "@FrameworkPlayer"}]},
        {"name": "Camera", "components": [{"type": "@FrameworkMainCamera"}]}]})";
    // Each @ stands for the copy's namespace prefix, so one text serves both copies. The search
    // resumes where the prefix was just inserted, which means that the prefix must not contain an
    // @ itself or the loop would not end.
    for (std::size_t at = room.find('@'); at != std::string::npos; at = room.find('@', at)) {
        room.replace(at, 1, Copy::namespacePrefix);
    }
    ASSERT_TRUE(world.WriteScenes({{"Main", room}, {"Side", room}}));
    // The number is captured by value because the hook goes on being called after this function
    // has returned. The calling test resets the seams.
    adventure::FrameworkSeams<Copy>::Get().sceneNumber = [sideNumber](const engine::Scene& scene) {
        return scene.Name() == "Side" ? sideNumber : 3;
    };
    ASSERT_TRUE(engine::SceneManager::LoadScene("Main"));
    world.Step();
}

// Whether the scene's root object of that name is set active.
bool RootActive(const std::string& scene, const std::string& name) {
    // The scene must be open, because the lookup gives null for a closed one and the result is
    // dereferenced here. The first root with a matching name decides, and false is also the answer
    // when no root has that name.
    for (engine::GameObject* root : engine::SceneManager::GetSceneByName(scene)->RootObjects()) {
        if (root->GetName() == name) {
            return root->ActiveSelf();
        }
    }
    return false;
}

// When a second scene is added beside Main, its framework object is wrapped in a sub-scene and put
// to sleep with the rest of its roots, so that Main's engine, player and camera stay the ones in
// use.
TEST(SubSceneTest, AnAdditiveSceneBecomesASubSceneNamedByItsNumber) {
    engine::testing::TestWorld world;
    OpenMainWithSideReady<2>(world, 12);
    auto* storage = Qv_Episode02::FrameworkServiceLocator::LevelStorage();
    ASSERT_NE(storage, nullptr);
    // The stored state must be there before Side opens. Its text "1:5" gives variable 1 the value
    // 5, while the scene file itself says 0, so reading 5 later proves that the stored state was
    // applied.
    storage->allLevelData.push_back({12, {}, "1:5"});
    ASSERT_TRUE(engine::SceneManager::LoadScene("Side", engine::LoadSceneMode::Additive));
    world.Step();
    auto* changer = Qv_Episode02::FrameworkServiceLocator::SceneChanger();
    const auto subScenes = changer->GetSubScenes();
    ASSERT_EQ(subScenes.size(), 1u);
    auto* subScene = subScenes[0];
    EXPECT_EQ(subScene->GetGameObject()->GetName(), "SubScene 12");
    EXPECT_EQ(subScene->SceneInfo(), (Qv_Episode02::FrameworkSceneInfo{"Side", 12}));
    EXPECT_EQ(subScene->GetGameObject()->GetScene()->Name(), "Side");
    ASSERT_NE(subScene->LocalVariables(), nullptr);
    EXPECT_EQ(subScene->LocalVariables()->GetIntegerValue(1), 5) << "state stored under 12 is applied";
    EXPECT_FALSE(subScene->LocalVariables()->GetGameObject()->ActiveSelf());
    // Its player and camera, created after the checker's object, sleep too; the main scene's run.
    EXPECT_FALSE(RootActive("Side", "Player"));
    EXPECT_FALSE(RootActive("Side", "Camera"));
    EXPECT_TRUE(RootActive("Main", "Player"));
    EXPECT_NE(Qv_Episode02::FrameworkServiceLocator::Player(), nullptr);
    Qv_Episode02::FrameworkSeams::Reset();
}

// Drives opening and closing through the action. Side is asked for twice and Main, which is
// already open, once, and the result is still a single sub-scene.
TEST(SubSceneTest, TheAddSceneStepOpensASceneOnceAndClosesItWithItsState) {
    engine::testing::TestWorld world;
    OpenMainWithSideReady<3>(world, 40);
    Qv_Episode03::FrameworkSceneAddAction add;
    add.sceneName = "Side";
    add.Run();
    add.sceneName = "Main";
    add.Run();
    world.Step();
    add.sceneName = "Side";
    add.Run();
    world.Step();
    auto* changer = Qv_Episode03::FrameworkServiceLocator::SceneChanger();
    ASSERT_EQ(changer->GetSubScenes().size(), 1u) << "opened once, however often it is asked for";
    // Changes the variable from the 0 in the scene file to 7, a value that can come back after
    // reopening only if closing stored it.
    changer->GetSubScenes()[0]->LocalVariables()->SetIntegerValue(1, 7);

    add.sceneAddRemove = Qv_Episode03::FrameworkSceneAddAction::SceneAddRemove::Remove;
    add.Run();
    // The close is given two steps to finish before the scene lookup and the sub-scene list are
    // checked.
    world.Step(2);
    EXPECT_EQ(engine::SceneManager::GetSceneByName("Side"), nullptr);
    EXPECT_TRUE(changer->GetSubScenes().empty());
    add.sceneAddRemove = Qv_Episode03::FrameworkSceneAddAction::SceneAddRemove::Add;
    add.Run();
    world.Step();
    ASSERT_EQ(changer->GetSubScenes().size(), 1u);
    EXPECT_EQ(changer->GetSubScenes()[0]->LocalVariables()->GetIntegerValue(1), 7)
        << "the state stored under its number comes back";
    Qv_Episode03::FrameworkSeams::Reset();
}

// Sets up one hotspot with one use button whose interaction counts its runs. Copy supplies the
// episode's types. The action keeps the address of runs, so an instance must stay where it was
// built and must not be copied or moved while the world still uses it.
template <class Copy>
struct ClickedHotspot {
    typename Copy::Hotspot* hotspot = nullptr;
    typename Copy::Interaction* interaction = nullptr;
    int runs = 0;

    explicit ClickedHotspot(engine::testing::TestWorld& world) {
        // Has to come first, since the player interaction fetched through the locator at the end
        // depends on it.
        world.CreateWith<typename Copy::PersistentEngine>("PersistentEngine");
        interaction = world.CreateWith<typename Copy::Interaction>("UseDoor");
        auto action = std::make_unique<CountingAction<typename Copy::Action>>();
        action->runs = &runs;
        interaction->actions.push_back(std::move(action));
        hotspot = world.CreateWith<typename Copy::Hotspot>("Door");
        adventure::FrameworkButton use;
        use.iconID = 4;
        // The button refers to the game object that carries the interaction, not to the
        // interaction component itself.
        use.interaction = interaction->GetGameObject();
        hotspot->useButtons.push_back(use);
        // ClickButton takes no hotspot and works on the active one, so it is set here, after the
        // button has been added.
        Copy::Locator::PlayerInteraction()->SetActiveHotspot(hotspot);
    }
};

// Gathers the type names that ClickedHotspot looks up in its Copy parameter. A further episode
// needs a struct with the same five names.
struct EpisodeOneClicks {
    using PersistentEngine = Qv_Episode01::FrameworkPersistentEngine;
    using Hotspot = Qv_Episode01::FrameworkHotspot;
    using Interaction = Qv_Episode01::FrameworkInteraction;
    using Action = Qv_Episode01::FrameworkAction;
    using Locator = Qv_Episode01::FrameworkServiceLocator;
};
struct EpisodeThreeClicks {
    using PersistentEngine = Qv_Episode03::FrameworkPersistentEngine;
    using Hotspot = Qv_Episode03::FrameworkHotspot;
    using Interaction = Qv_Episode03::FrameworkInteraction;
    using Action = Qv_Episode03::FrameworkAction;
    using Locator = Qv_Episode03::FrameworkServiceLocator;
};

// Episode 3 announces a click through its event manager and episode 1 through a hook, but in both
// the button's interaction runs once.
TEST(PlayerInteractionTest, AClickedButtonIsReportedAndRunsItsInteraction) {
    engine::testing::TestWorld world;
    ClickedHotspot<EpisodeThreeClicks> third(world);
    int reported = 0;
    Qv_Episode03::FrameworkEventManager::OnHotspotInteract().AddListener(
        [&](Qv_Episode03::FrameworkHotspot& hotspot, const adventure::FrameworkButton& button) {
            EXPECT_EQ(&hotspot, third.hotspot);
            EXPECT_EQ(button.iconID, 4);
            ++reported;
        });
    auto* interaction = Qv_Episode03::FrameworkServiceLocator::PlayerInteraction();
    using Type = Qv_Episode03::FrameworkPlayerInteraction::InteractionType;
    // The hotspot's one button has icon 4, so a click for icon 5 finds nothing: no report and no
    // run. The run count of 1 checked after the second click confirms this.
    interaction->ClickButton(Type::Use, 5, -1);
    EXPECT_EQ(reported, 0) << "no button with that icon";
    interaction->ClickButton(Type::Use, 4, -1);
    EXPECT_EQ(reported, 1);
    EXPECT_EQ(third.runs, 1);

    // A second setup in the same world works because each copy has its own locator and player
    // interaction.
    ClickedHotspot<EpisodeOneClicks> first(world);
    int hooked = 0;
    Qv_Episode01::FrameworkSeams::Get().hotspotClicked = [&](Qv_Episode01::FrameworkHotspot&,
                                                             const adventure::FrameworkButton&) { ++hooked; };
    Qv_Episode01::FrameworkServiceLocator::PlayerInteraction()->ClickButton(
        Qv_Episode01::FrameworkPlayerInteraction::InteractionType::Use, 4, -1);
    EXPECT_EQ(hooked, 1) << "episode 1 reports its clicks through the seam";
    EXPECT_EQ(first.runs, 1);
    Qv_Episode01::FrameworkSeams::Reset();
}

// Normally the language number picks the name from the translations, so 1 gives "Puerta". Once
// UsesStudioLocalization is set, the name comes from the locale hook by key and the number no
// longer matters.
TEST(PlayerInteractionTest, EpisodeOneNamesFromTheStudioLocaleWhateverTheLanguage) {
    engine::testing::TestWorld world;
    // The brackets mark text that passed through the hook, so "[door]" cannot be confused with the
    // hotspot's own name or a translation.
    Qv_Episode01::FrameworkSeams::Get().localeText = [](std::string_view key) {
        return "[" + std::string(key) + "]";
    };
    auto* hotspot = world.CreateWith<Qv_Episode01::FrameworkHotspot>("Door");
    hotspot->hotspotName = "Door";
    hotspot->translations = {"Door", "Puerta"};
    EXPECT_EQ(hotspot->GetName(1), "Puerta");
    hotspot->UsesStudioLocalization = true;
    hotspot->LocalizationKey = "door";
    EXPECT_EQ(hotspot->GetName(0), "[door]");
    EXPECT_EQ(hotspot->GetName(1), "[door]");
    Qv_Episode01::FrameworkSeams::Reset();
}

}  // namespace
