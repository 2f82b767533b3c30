/*
 * Runs the developer save loader against files written into a TestWorld: it lists the saves of the
 * running episode as buttons, and a click hands the text to the save system of that episode's
 * framework copy. SetUp writes the assets and saves, a test may change them or build a Copy, and
 * MakeLoader then enters a scene and starts the loader, which reads what it finds at that moment.
 * Changes to files or copies therefore come before MakeLoader. Failures show up as log lines, read
 * through log_, and the later tests cover the key sequence that unlocks the canvas.
 */
#include "devtools/DeveloperOptionSaveRuntimeManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../framework_integration/FrameworkCopyFixture.h"
#include "devtools/DeveloperOptionEpisodeLoadProviderFactory.h"
#include "devtools/DeveloperOptionSaveDataManager.h"
#include "devtools/DeveloperOptionsPassword.h"
#include "devtools/DevtoolsTypes.h"
#include "engine/FileSystem.h"
#include "engine/Input.h"
#include "engine/LogCapture.h"
#include "engine/SceneManager.h"

namespace {

using engine::KeyCode;
using engine::LogLevel;
using framework_test::Copy;
using E2 = adventure::Ep<2>;
using E4 = adventure::Ep<4>;

// An episode is tied to the folder suffix of its saves and to its starting scene. Referenced saves
// are named by their path under Resources without the extension, so "Saves/Quay" is the file
// Resources/Saves/Quay.save. The number 2 beside it is what its button later reports as
// EpisodeNumber.
constexpr const char* kDataAsset = R"({"type": "DeveloperOptionSaveDataManager", "fields": {
  "LoadDataPerEpisodeList": [
    {"EpisodeID": "Episode02", "EpisodePathSuffix": "Two", "EpisodeStartingSceneName": "Start2"},
    {"EpisodeID": "Episode04", "EpisodePathSuffix": "Four", "EpisodeStartingSceneName": "Start4"}],
  "InProjectReferencedSaveTextAssetList": [{"EpisodeNumber": 2, "TextAssets": ["Saves/Quay"]}]}})";

// The refs are resolved by id within the whole template, so UIText can point at the label in the
// child object. The tests read the captions through it.
constexpr const char* kButtonTemplate = R"({"template": {"name": "SaveButton", "components": [
  {"type": "Button", "id": "button"},
  {"type": "DeveloperOptionGameSaveButton", "fields": {"UIButton": {"ref": "button"}, "UIText": {"ref": "label"}}}],
  "children": [{"name": "Label", "components": [{"type": "Text", "id": "label"}]}]}})";

// Builds a save with a single player whose current scene is the given one; loading it should lead
// to that scene. E also decides which episode's class names go into the text, and another
// episode's reader refuses those.
template <class E>
std::string SaveText(const std::string& scene) {
    typename adventure::FrameworkSaveText<E>::Contents contents;
    adventure::FrameworkPlayerData<E> player;
    player.currentSceneName = scene;
    contents.saveData.playerData.push_back(player);
    return adventure::FrameworkSaveText<E>::Write(contents).text;
}

// The loader on an object of its own, in a world with the save-data asset, the password setting, a
// button template, the scenes Room, Start2, Start4, Harbour and Launcher, and saves of episode 2.
class DeveloperSaveLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterDevtoolsTypes();
        world_.WriteContent("Resources/DeveloperOptionSaveDataManager.json", kDataAsset);
        world_.WriteContent("Resources/UI/SaveButton.json", kButtonTemplate);
        world_.WriteContent("Resources/Saves/Quay.save", SaveText<E2>("Harbour"));
        // With the override off, the lock starts closed and waits for Q, then V.
        WritePassword(R"(["Q", "V"])", false);
        framework_test::WriteRooms(world_);
        world_.WriteScenes({{"Room", R"({"objects": []})"},
                            {"Launcher", R"({"objects": []})"},
                            {"Start2", R"({"objects": []})"},
                            {"Start4", R"({"objects": []})"},
                            {"Harbour", R"({"objects": []})"}});
        const std::string folder = engine::FileSystem::Join(world_.Folder(), "streaming/GameSaveData/Two");
        saves_ = folder;
        // The files are written out of alphabetical order so that the list "1. a", "2. b" proves
        // the sorting, and c.txt proves that other extensions are left out.
        WriteSave("b.save", SaveText<E2>("Harbour"));
        WriteSave("a.save", SaveText<E2>("Room"));
        WriteSave("c.txt", "not a save");
    }

    // Writes the key list and the setting that refers to it by name. The keys go into the JSON
    // unchanged, so they must be a JSON array such as ["Q", "V"] or []. A test that wants another
    // password calls this again before MakeLoader.
    void WritePassword(const std::string& keys, bool unlocked) {
        world_.WriteContent(
            "Resources/DeveloperOptionsPassword.json",
            R"({"type": "DeveloperOptionsPassword", "fields": {"PasswordKeyCodeList": )" + keys + "}}");
        world_.WriteContent(
            "Resources/DeveloperOptionPasswordSetting.json",
            std::string(R"({"type": "DeveloperOptionPasswordSetting", "fields": {"OverrideIsUnlocked": )") +
                (unlocked ? "true" : "false") + R"(, "Password": "DeveloperOptionsPassword"}})");
    }

    // An ASSERT needs a function returning void and leaves only this helper, not the test that
    // called it. The folder may already exist: CreateFolder has to succeed on the second save too.
    void WriteSave(const std::string& name, const std::string& text) {
        ASSERT_TRUE(engine::FileSystem::CreateFolder(saves_));
        ASSERT_TRUE(engine::FileSystem::WriteText(engine::FileSystem::Join(saves_, name), text));
    }

    template <class E>
    Copy<E>& WithCopy(Copy<E>& copy) {
        copy.Build(world_);
        // Build does not add the save system, so it is added here, before the loader can look for
        // it.
        copy.object->template AddComponent<adventure::FrameworkSaveSystem<E>>();
        // The locator's cache is static and may still point at components from an earlier test's
        // world, so it is cleared once this copy is complete.
        adventure::FrameworkServiceLocator<E>::ClearCache();
        return copy;
    }

    // Creates the loader and lets it start in the given scene.
    DeveloperOptionSaveRuntimeManager* MakeLoader(const std::string& scene) {
        engine::SceneManager::LoadScene(scene);
        // The scene change takes a frame, so the loader is created only once the requested scene
        // is active.
        world_.Step();
        engine::GameObject* object = world_.CreateObject("Loader");
        canvas_ = object->AddComponent<engine::Canvas>();
        auto* lock = object->AddComponent<DeveloperOptionPasswordLockTracker>();
        root_ = world_.CreateObject("Saves", object);
        auto* loader = object->AddComponent<DeveloperOptionSaveRuntimeManager>();
        // The references are filled in before the next Step, because the loader's start uses them
        // to build the buttons and the two texts.
        loader->MyCanvas = canvas_;
        loader->LockTracker = lock;
        loader->SaveButtonRootTransform = root_;
        loader->SaveButtonTemplate = engine::Resources::Load<engine::Template>("UI/SaveButton");
        loader->SaveFileSourcePathText = world_.CreateWith<engine::Text>("Source", object);
        loader->ToggleKeyText = world_.CreateWith<engine::Text>("ToggleKey", object);
        world_.Step();
        return loader;
    }

    std::vector<std::string> Labels(const DeveloperOptionSaveRuntimeManager& loader) const {
        std::vector<std::string> labels;
        for (const auto& button : loader.SaveButtonList) {
            labels.push_back(button->UIText->text);
        }
        return labels;
    }

    void Tap(KeyCode key) {
        // A press and its release take a frame each, so that tapping a key twice counts as two
        // presses.
        engine::Input::QueueKey(key, true);
        world_.Step();
        engine::Input::QueueKey(key, false);
        world_.Step();
    }

    // Declared before the world, so the capture is in place while the world is built and still
    // there when it is torn down.
    engine::LogCapture log_;
    engine::testing::TestWorld world_;
    std::string saves_;
    engine::Canvas* canvas_ = nullptr;
    engine::GameObject* root_ = nullptr;
};

TEST_F(DeveloperSaveLoaderTest, AnEpisodesStartingSceneListsItsSaveFilesThenTheReferencedSaves) {
    Copy<E2> copy;
    WithCopy(copy);
    auto* loader = MakeLoader("Start2");
    EXPECT_EQ(loader->CurrentEpisodeID, "Episode02");
    // The referenced saves are numbered from 1 again, after the files and not together with them.
    EXPECT_EQ(Labels(*loader), (std::vector<std::string>{"1. a", "2. b", "1. [Referenced] Quay"}));
    EXPECT_EQ(loader->SaveButtonList[0]->EpisodeNumber, 2);
    EXPECT_EQ(loader->SaveFileSourcePathText->text, "Save files from path: \"" + saves_ + "\"");
    EXPECT_EQ(loader->ToggleKeyText->text, "Press F6 to toggle visibility");
    EXPECT_FALSE(canvas_->IsEnabled()) << "hidden until the sequence is typed";

    // A starting scene rebuilds the list on every load, even for the same episode.
    const std::size_t made = root_->ChildCount();
    engine::SceneManager::LoadScene("Start2");
    world_.Step(2);
    EXPECT_EQ(Labels(*loader).size(), 3u);
    EXPECT_EQ(root_->ChildCount(), made) << "the old buttons went";
}

TEST_F(DeveloperSaveLoaderTest, AClickLoadsTheSaveIntoTheRunningEpisodesCopy) {
    Copy<E2> copy;
    WithCopy(copy);
    auto* loader = MakeLoader("Start2");
    ASSERT_EQ(loader->SaveButtonList[1]->UIText->text, "2. b");
    // The second button belongs to b.save, which names Harbour, while a.save names Room; a mix-up
    // of the two would show in the scene below. The save is read during the press itself, with no
    // Step before LastLoaded is checked, but the change of scene needs some frames.
    loader->SaveButtonList[1]->UIButton->Press();
    auto* saves = adventure::FrameworkServiceLocator<E2>::SaveSystem();
    ASSERT_TRUE(saves->LastLoaded().has_value());
    EXPECT_EQ(saves->LastLoaded()->saveData.playerData[0].currentSceneName, "Harbour");
    world_.Step(3);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "Harbour");
}

TEST_F(DeveloperSaveLoaderTest, AReferencedSaveOfAnotherEpisodeGoesToTheRunningEpisode) {
    Copy<E4> copy;
    WithCopy(copy);
    // Room is not the starting scene of either episode, so the ID must come from the running copy
    // of episode 4.
    auto* loader = MakeLoader("Room");
    ASSERT_EQ(loader->CurrentEpisodeID, "Episode04");
    // Episode 4's folder is missing: an error, then only the referenced save of episode 2.
    EXPECT_TRUE(log_.Has(LogLevel::Error,
                         "Exception while searching for the files in the folder \"" +
                             engine::FileSystem::Join(world_.Folder(), "streaming/GameSaveData/Four") +
                             "\""));
    ASSERT_EQ(Labels(*loader), (std::vector<std::string>{"1. [Referenced] Quay"}));
    EXPECT_EQ(loader->SaveButtonList[0]->EpisodeNumber, 2);
    // The button carries episode 2, yet the provider follows the running episode: the text of
    // episode 2 reaches the save system of episode 4.
    loader->SaveButtonList[0]->UIButton->Press();
    // Episode 4's copy reads it, and its reader binds only that copy's own records.
    EXPECT_TRUE(log_.Contains("class not allowed: Qv_Episode02.SaveData"));
    EXPECT_FALSE(adventure::FrameworkServiceLocator<E4>::SaveSystem()->LastLoaded().has_value());
}

TEST_F(DeveloperSaveLoaderTest, ABrokenSaveIsRefusedByTheSaveReader) {
    // Replaces the a.save from SetUp, which sorts first, so button 0 carries this text.
    WriteSave("a.save", "Binary" + std::string(64, '!'));
    Copy<E2> copy;
    WithCopy(copy);
    auto* loader = MakeLoader("Start2");
    loader->SaveButtonList[0]->OnButtonClicked();
    EXPECT_TRUE(log_.Contains("The save file could not be loaded: "));
    EXPECT_FALSE(adventure::FrameworkServiceLocator<E2>::SaveSystem()->LastLoaded().has_value());
}

TEST_F(DeveloperSaveLoaderTest, TheLauncherKeepsTheLastEpisodesListAndAnUnknownEpisodeHasNoProvider) {
    Copy<E2> copy;
    WithCopy(copy);
    auto* loader = MakeLoader("Start2");
    engine::SceneManager::LoadScene("Launcher");
    // Launcher is no episode's starting scene, so unlike a reload of Start2 it leaves the ID and
    // the three buttons as they were.
    world_.Step(2);
    EXPECT_EQ(loader->CurrentEpisodeID, "Episode02");
    EXPECT_EQ(Labels(*loader).size(), 3u);

    // An unknown ID and an empty one are treated alike: an error in the log and a null provider,
    // which the caller has to check for.
    EXPECT_EQ(DeveloperOptionEpisodeLoadProviderFactory::GetCurrentEpisodeProvider("Episode07"), nullptr);
    EXPECT_TRUE(log_.Has(LogLevel::Error, "Missing Provider - Unknown episodeID \"Episode07\""));
    EXPECT_EQ(DeveloperOptionEpisodeLoadProviderFactory::GetCurrentEpisodeProvider(""), nullptr);
    EXPECT_TRUE(log_.Has(LogLevel::Error, "Missing Provider - Unknown episodeID \"\""));
}

TEST_F(DeveloperSaveLoaderTest, WithoutAnEpisodeAClickFindsNoProvider) {
    // No copy runs and the scene belongs to no episode, so nothing can supply an ID.
    auto* loader = MakeLoader("Launcher");
    EXPECT_EQ(loader->CurrentEpisodeID, "");
    EXPECT_TRUE(log_.Has(LogLevel::Error, "DevOpsSaveDataManager EpisodeID \"\" not found!"));
    // The handler is called directly, as a button would do it. The missing provider ends the call
    // with an error instead of a null access.
    loader->OnButtonClickedSave("text", 2);
    EXPECT_TRUE(log_.Has(LogLevel::Error, "Tarnwick Error - Load Provider is still null!"));
}

TEST_F(DeveloperSaveLoaderTest, AChangingCopyRefusesTheClick) {
    Copy<E2> copy;
    WithCopy(copy);
    auto* loader = MakeLoader("Start2");
    // The change is begun but no Step follows, so the copy is still in the middle of it when the
    // button is clicked.
    copy.changer->ChangeScene({"Harbour", -1}, false, false);
    loader->SaveButtonList[0]->OnButtonClicked();
    EXPECT_TRUE(log_.Has(LogLevel::Error, "Cannot load the game while the plugin is loading!"));
}

TEST_F(DeveloperSaveLoaderTest, TheSequenceOpensTheLockAndThenTheToggleKeyWorks) {
    auto* loader = MakeLoader("Launcher");
    Tap(KeyCode::F6);
    EXPECT_FALSE(canvas_->IsEnabled()) << "the toggle key waits for the sequence";
    loader->Show();
    EXPECT_TRUE(canvas_->IsEnabled()) << "shown without the sequence";
    // Show opened the canvas but not the lock. Hiding it again lets the later check prove that the
    // completed sequence shows it.
    loader->MyCanvas->SetEnabled(false);

    Tap(KeyCode::Q);
    Tap(KeyCode::A);
    Tap(KeyCode::V);
    EXPECT_FALSE(loader->IsUnlocked) << "a wrong key restarts the sequence";
    Tap(KeyCode::Q);
    engine::Input::QueueMouseButton(0, true);
    world_.Step();
    // The release has no frame of its own; it is taken in the same Step as the press of V. The
    // click was already seen in the frame before, so Q is forgotten.
    engine::Input::QueueMouseButton(0, false);
    Tap(KeyCode::V);
    EXPECT_FALSE(loader->IsUnlocked) << "so does a click";
    Tap(KeyCode::Q);
    Tap(KeyCode::V);
    EXPECT_TRUE(loader->IsUnlocked);
    EXPECT_TRUE(canvas_->IsEnabled());
    // The canvas was shown by the unlocking, so the first toggle hides it and the second brings it
    // back.
    Tap(KeyCode::F6);
    EXPECT_FALSE(canvas_->IsEnabled());
    Tap(KeyCode::F6);
    EXPECT_TRUE(canvas_->IsEnabled());
}

TEST_F(DeveloperSaveLoaderTest, AnEmptySequenceOpensAtOnceWithTheCanvasHidden) {
    // Overwrites the Q, V password before the loader starts. With no keys to wait for, the lock
    // opens on start but does not show the canvas as a typed sequence does, so the first F6 shows
    // it.
    WritePassword("[]", false);
    auto* loader = MakeLoader("Launcher");
    EXPECT_TRUE(log_.Has(LogLevel::Error, "Password has a length of 0!"));
    EXPECT_TRUE(loader->IsUnlocked);
    EXPECT_FALSE(canvas_->IsEnabled());
    Tap(KeyCode::F6);
    EXPECT_TRUE(canvas_->IsEnabled());
}

TEST_F(DeveloperSaveLoaderTest, AMissingPasswordSettingLeavesTheLockClosed) {
    // SetUp has already written the setting, so it is removed here. Without it there is no
    // sequence to compare with, and the usual Q, V must not open the lock.
    ASSERT_TRUE(engine::FileSystem::Delete(
        engine::FileSystem::Join(world_.ContentPath(), "Resources/DeveloperOptionPasswordSetting.json")));
    auto* loader = MakeLoader("Launcher");
    EXPECT_TRUE(log_.Has(LogLevel::Error, "DeveloperOptionPasswordSetting could not be loaded"));
    EXPECT_TRUE(log_.Has(LogLevel::Error, "DeveloperOptionPasswordSetting are null!"));
    Tap(KeyCode::Q);
    Tap(KeyCode::V);
    EXPECT_FALSE(loader->IsUnlocked);
}

TEST_F(DeveloperSaveLoaderTest, ASecondLoaderRemovesItself) {
    auto* first = MakeLoader("Launcher");
    engine::GameObject* second = world_.CreateObject("Second");
    // This one gets none of the references MakeLoader fills in; it has to be found as a duplicate
    // and leave the first loader as the instance.
    second->AddComponent<DeveloperOptionSaveRuntimeManager>();
    world_.Step();
    EXPECT_TRUE(log_.Has(LogLevel::Error,
                         "Duplicated DeveloperOptionSaveRuntimeManager, destroying non-instance one"));
    EXPECT_EQ(DeveloperOptionSaveRuntimeManager::Instance(), first);
}

TEST(DeveloperOptionsPassword, TheTextBecomesKeysAndBadCharactersAreSkipped) {
    engine::testing::TestWorld world;
    engine::LogCapture log;
    DeveloperOptionsPassword password;
    // Small letters become the same key codes as capitals. The exclamation mark has no key: it
    // logs one exception, and the conversion goes on to D, so four characters give three keys.
    password.StringPasswordToKeycodeList = "qv!d";
    password.ConvertStringPasswordToKeycodeList();
    EXPECT_EQ(password.PasswordKeyCodeList, (std::vector<KeyCode>{KeyCode::Q, KeyCode::V, KeyCode::D}));
    EXPECT_EQ(log.CountAt(LogLevel::Exception), 1u);
    password.StringPasswordToKeycodeList = "";
    password.ConvertStringPasswordToKeycodeList();
    EXPECT_TRUE(log.Has(LogLevel::Error, "The password is empty! Please re-enter it."));
}

}  // namespace
