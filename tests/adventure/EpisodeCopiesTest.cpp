/*
 * Checks what the four episode copies of the adventure framework share and where they differ:
 * their traits, save names, default profiles, input rules, resource paths and action names. Most
 * differences are seen by putting the same question to several copies and comparing the answers.
 * The seams are hooks held per copy at class level, so what one test installs outlives it until it
 * is reset. A test that supplies its own references therefore installs the hook, clears the cached
 * references so that the next lookup calls it, and undoes both at its end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adventure/Episodes.h"
#include "engine/LogCapture.h"
#include "engine/testing/TestWorld.h"

namespace {

// What each copy must say of itself; the system relies on every value here.
struct CopyFacts {
    std::string savePrefix;
    std::string folder;
    std::string namespacePrefix;
    int customCategory;
    bool hasSubScenes;
    bool convertsTransferredSaves;
    // The options key for profile 2 as the copy builds it when the test supplies no references.
    // Episode 1 answers with a fixed word, the later ones with a name that ends in the number.
    std::string profileTwoKey;
};

// The values are matched to the fields of CopyFacts by position. The first three are all strings,
// so swapping two of them would still compile and only show up as failed comparisons.
template <class E>
CopyFacts FactsOf() {
    return {std::string(E::saveFilePrefix),
            std::string(E::folder),
            std::string(E::namespacePrefix),
            E::customCategory,
            E::hasSubScenes,
            E::convertsTransferredSaves,
            adventure::FrameworkOptions<E>::GetPrefKeyName(2)};
}

TEST(EpisodeCopiesTest, EachCopyCarriesItsOwnTraits) {
    engine::testing::TestWorld world;
    const std::vector<CopyFacts> expected{
        {"Vantrell", "VTL_Episode01", "Qv_Episode01.", 16, false, true, "Options"},
        {"VantrellE2", "VTL_Episode02", "Qv_Episode02.", 18, true, true, "Qv_Profile_2"},
        {"VTL_Episode_3", "VTL_Episode03", "Qv_Episode03.", 18, true, true, "Qv_Profile_2"},
        {"VTL_Episode_4", "VTL_Episode04", "Qv_Episode04.", 18, true, false, "Qv_Profile_2"},
    };
    // The order has to be the same as in the expected list, since the two are compared index by
    // index.
    const std::vector<CopyFacts> actual{FactsOf<Qv_Episode01::Ep>(), FactsOf<Qv_Episode02::Ep>(),
                                        FactsOf<Qv_Episode03::Ep>(), FactsOf<Qv_Episode04::Ep>()};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Names the episode in a failure message, counting from one: index 0 is reported as
        // episode 1.
        SCOPED_TRACE("episode " + std::to_string(i + 1));
        EXPECT_EQ(actual[i].savePrefix, expected[i].savePrefix);
        EXPECT_EQ(actual[i].folder, expected[i].folder);
        EXPECT_EQ(actual[i].namespacePrefix, expected[i].namespacePrefix);
        EXPECT_EQ(actual[i].customCategory, expected[i].customCategory);
        EXPECT_EQ(actual[i].hasSubScenes, expected[i].hasSubScenes);
        EXPECT_EQ(actual[i].convertsTransferredSaves, expected[i].convertsTransferredSaves);
        EXPECT_EQ(actual[i].profileTwoKey, expected[i].profileTwoKey);
    }
}

// A name is the prefix, an underscore, the slot number without padding and the extension, which is
// ".save" if none is given. Episode 3's prefix itself ends in a number, so slot 12 gives
// "VTL_Episode_3_12.savj".
TEST(EpisodeCopiesTest, SaveFileNamesUseThePrefixSlotAndExtension) {
    EXPECT_EQ(Qv_Episode01::FrameworkSaveSystem::GetSaveFileName(0), "Vantrell_0.save");
    EXPECT_EQ(Qv_Episode02::FrameworkSaveSystem::GetSaveFileName(3, ".savx"), "VantrellE2_3.savx");
    EXPECT_EQ(Qv_Episode03::FrameworkSaveSystem::GetSaveFileName(12, ".savj"), "VTL_Episode_3_12.savj");
    EXPECT_EQ(Qv_Episode04::FrameworkSaveSystem::GetSaveFileName(0), "VTL_Episode_4_0.save");
}

// The numbers are pinned because a state inserted before another would silently shift the values
// of those after it.
TEST(EpisodeCopiesTest, GameStatesHaveTheFrameworkValues) {
    using State = Qv_Episode03::FrameworkStateHandler::GameState;
    EXPECT_EQ(static_cast<int>(State::Normal), 0);
    EXPECT_EQ(static_cast<int>(State::Cutscene), 1);
    EXPECT_EQ(static_cast<int>(State::DialogOptions), 2);
    EXPECT_EQ(static_cast<int>(State::Paused), 3);
}

TEST(EpisodeCopiesTest, NewProfileRecordsStartFromTheDefaults) {
    engine::testing::TestWorld world;
    const auto record = Qv_Episode02::FrameworkOptions::DefaultRecord(2);
    // The label counts from one while the ID counts from zero, so ID 2 is shown as "Profile 3".
    EXPECT_EQ(record.label, "Profile 3");
    EXPECT_EQ(record.ID, 2);
    EXPECT_EQ(record.language, 0);
    EXPECT_FALSE(record.showSubtitles);
    EXPECT_FLOAT_EQ(record.sfxVolume, 0.9f);
    EXPECT_FLOAT_EQ(record.musicVolume, 0.6f);
    EXPECT_FLOAT_EQ(record.speechVolume, 1.0f);
    EXPECT_TRUE(record.linkedVariables.empty());
    EXPECT_TRUE(record.saveFileNames.empty());
    // Slot 0 is a real save slot, so a profile without a last save needs a value outside the
    // slots.
    EXPECT_EQ(record.lastSaveID, -1);
}

TEST(EpisodeCopiesTest, ProfileKeysUseTheSaveFileNameWithUnderscores) {
    engine::testing::TestWorld world;
    auto references = std::make_shared<Qv_Episode04::FrameworkReferences>();
    references->settingsManager = std::make_shared<Qv_Episode04::FrameworkSettingsManager>();
    references->settingsManager->saveFileName = "Vantrell Episode Four";
    // The hook holds its own share of the references, so they live as long as it is installed.
    // Only the exact path in episode 4's folder finds them; another path gets null.
    Qv_Episode04::FrameworkSeams::Get().resourcesLoad = [references](std::string_view path) {
        return path == "VTL_Episode04/References" ? references : nullptr;
    };
    // A result cached earlier would be returned without asking the hook, so the cache is emptied
    // after the hook is in place.
    Qv_Episode04::FrameworkHelpers::ClearReferences();
    // The key is "Qv_", the save file name with its spaces turned into underscores, and the
    // profile number.
    EXPECT_EQ(Qv_Episode04::FrameworkOptions::GetPrefKeyName(1), "Qv_Vantrell_Episode_Four_1");
    // Episode 3 was given no references here and falls back to the general profile name, so
    // episode 4's settings do not reach it.
    EXPECT_EQ(Qv_Episode03::FrameworkOptions::GetPrefKeyName(1), "Qv_Profile_1");
    // Both the hook and the cached references are class-level; left in place, they would change
    // the keys that later tests see.
    Qv_Episode04::FrameworkSeams::Reset();
    Qv_Episode04::FrameworkHelpers::ClearReferences();
}

TEST(EpisodeCopiesTest, CopiesKeepClassLevelStateApart) {
    std::vector<std::pair<int, int>> changes;
    // The hook refers to the local list, so it must be reset before this test returns.
    Qv_Episode01::FrameworkSeams::Get().languageNumberChanged = [&](int from, int to) {
        changes.emplace_back(from, to);
    };
    Qv_Episode01::FrameworkOptions::SetLanguageNumber(2);
    // Setting the number it already has reports nothing, which is why the list below holds the
    // single change from 0 to 2. Episode 1's number has to be 0 when the test starts.
    Qv_Episode01::FrameworkOptions::SetLanguageNumber(2);
    EXPECT_EQ(Qv_Episode01::FrameworkOptions::GetLanguageNumber(), 2);
    EXPECT_EQ(Qv_Episode02::FrameworkOptions::GetLanguageNumber(), 0);
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{0, 2}}));
    // The two seams are of unrelated types, so one address is cast to a plain pointer to make them
    // comparable.
    EXPECT_NE(&Qv_Episode01::FrameworkSeams::Get(), static_cast<void*>(&Qv_Episode02::FrameworkSeams::Get()));
    Qv_Episode01::FrameworkSeams::Reset();
}

TEST(PlayerInputTest, OnlyTheLastListenerOfADelegateAnswers) {
    engine::testing::TestWorld world;
    auto* input = world.CreateWith<Qv_Episode02::FrameworkPlayerInput>("Input");
    FrameworkPlayerInputBase* base = input;
    EXPECT_FALSE(input->InputGetMouseButtonDown(0));
    const auto first = base->InputGetMouseButtonDownDelegate.Add([](int) { return true; });
    const auto second = base->InputGetMouseButtonDownDelegate.Add([](int button) { return button == 1; });
    // For button 0 the first listener says true and the second says 0 == 1, which is false; the
    // answer is the second's, not a combination of the two.
    EXPECT_FALSE(input->InputGetMouseButtonDown(0)) << "the second listener decides";
    EXPECT_TRUE(input->InputGetMouseButtonDown(1));
    // Once the second listener is removed by the handle Add returned, the first decides again.
    // With no listener left the answer is false.
    base->InputGetMouseButtonDownDelegate.Remove(second);
    EXPECT_TRUE(input->InputGetMouseButtonDown(0));
    base->InputGetMouseButtonDownDelegate.Remove(first);
    EXPECT_FALSE(input->InputGetMouseButtonDown(0));

    base->InputMousePositionDelegate.Add([](bool) { return engine::Vector2{5.0f, 6.0f}; });
    base->InputMousePositionDelegate.Add([](bool locked) {
        return engine::Vector2{locked ? 1.0f : 7.0f, 8.0f};
    });
    // Positions follow the same rule: the second listener is told that the cursor is locked and
    // gives x = 1, and the first one's (5, 6) is dropped.
    EXPECT_EQ(input->InputMousePosition(true), (engine::Vector2{1.0f, 8.0f}));
    int calls = 0;
    base->InputGetButtonDownDelegate.Add([&](const std::string& name) {
        ++calls;
        return name == "InteractionA";
    });
    EXPECT_TRUE(input->InputGetButtonDown("InteractionA"));
    // One query calls the listener once; a listener with side effects relies on that.
    EXPECT_EQ(calls, 1);
}

TEST(PlayerInputTest, EpisodeOneAsksTheDelegateAndAnswersFalseForAnEmptyName) {
    engine::testing::TestWorld world;
    auto* input = world.CreateWith<Qv_Episode01::FrameworkPlayerInput>("Input");
    int calls = 0;
    input->InputGetButtonDownDelegate.Add([&](const std::string&) {
        ++calls;
        return true;
    });
    // The listener would answer true and count the call, so the false here and the final count of
    // 1 show that an empty name is answered without asking it.
    EXPECT_FALSE(input->InputGetButtonDown(""));
    EXPECT_FALSE(input->InputGetButtonUp(""));
    EXPECT_TRUE(input->InputGetButtonDown("Menu"));
    EXPECT_EQ(calls, 1);
    input->InputMousePositionDelegate.Add([](bool locked) {
        return engine::Vector2{locked ? 1.0f : 2.0f, 0.0f};
    });
    // The caller passes true, yet the listener is told false and returns 2.
    EXPECT_EQ(input->InputMousePosition(true).x, 2.0f) << "episode 1 never reports a locked cursor";
}

TEST(PlayerInputTest, DeclaredInputsBypassTheButtonDelegatesInLaterEpisodes) {
    engine::testing::TestWorld world;
    auto references = std::make_shared<Qv_Episode03::FrameworkReferences>();
    references->settingsManager = std::make_shared<Qv_Episode03::FrameworkSettingsManager>();
    // With this setting the copy's button queries skip their delegate, so "Menu" reads false below
    // although the listener answers true.
    references->settingsManager->assumeInputsDefined = true;
    // This hook ignores the path, so whatever the copy loads while it is installed yields these
    // references.
    Qv_Episode03::FrameworkSeams::Get().resourcesLoad = [references](std::string_view) { return references; };
    Qv_Episode03::FrameworkHelpers::ClearReferences();
    auto* input = world.CreateWith<Qv_Episode03::FrameworkPlayerInput>("Input");
    input->InputGetButtonDownDelegate.Add([](const std::string&) { return true; });
    input->InputGetMouseButtonDownDelegate.Add([](int) { return true; });
    EXPECT_FALSE(input->InputGetButtonDown("Menu"));
    EXPECT_TRUE(input->InputGetMouseButtonDown(0)) << "mouse queries always ask their delegate";
    Qv_Episode03::FrameworkSeams::Reset();
    Qv_Episode03::FrameworkHelpers::ClearReferences();
}

TEST(PlayerInputTest, BaseOperationsSetTheDoubleClickWindowAndThePointer) {
    engine::testing::TestWorld world;
    FrameworkPlayerInputBase* base = world.CreateWith<Qv_Episode04::FrameworkPlayerInput>("Input");
    auto* input = static_cast<Qv_Episode04::FrameworkPlayerInput*>(base);
    input->doubleClickDelay = 0.5f;
    // The reset loads the window with the delay of 0.5 seconds, which runs down as the world
    // advances. After 0.6 seconds it is used up and a double click is no longer possible.
    base->ResetDoubleClick();
    EXPECT_FLOAT_EQ(input->doubleClickTime, 0.5f);
    EXPECT_TRUE(input->CanDoubleClick());
    base->OverrideMousePositionGlobal({100.0f, 200.0f});
    EXPECT_EQ(input->InputMousePosition(), (engine::Vector2{100.0f, 200.0f}));
    world.RunFor(0.6);
    EXPECT_FALSE(input->CanDoubleClick());
}

}  // namespace

namespace {

// Records every path a copy asks its resource seams for.
template <class Seams>
std::vector<std::string>& RecordPaths() {
    // Each seams type gets its own list, which outlives the call, so the returned reference stays
    // valid. The list is not emptied: a second call for the same copy would add to the earlier
    // paths.
    static std::vector<std::string> paths;
    auto record = [](std::string_view path) {
        paths.push_back(std::string(path));
        // Finding nothing makes the copy go on to its fallback paths, so those are recorded as
        // well.
        return std::shared_ptr<engine::Asset>();
    };
    Seams::Get().resourcesLoad = record;
    // The mark in front tells a path asked of the speech loader from one asked of the general
    // loader.
    Seams::Get().speechLoad = [record](std::string_view path) {
        return record("speech:" + std::string(path));
    };
    return paths;
}

TEST(ResourcePathsTest, EachCopyLoadsFromItsFolder) {
    engine::testing::TestWorld world;
    // Recording starts before the state handler is created, because creating it already asks for
    // the music engine.
    auto& second = RecordPaths<Qv_Episode02::FrameworkSeams>();
    world.CreateWith<Qv_Episode02::FrameworkStateHandler>("State");
    Qv_Episode02::FrameworkMenuSavesList().SetImage();
    Qv_Episode02::FrameworkDialog::LoadSpeechAudio("Dadiz", 12);
    // In order: the state handler's music engine, the empty slot picture, then the speech line in
    // the character's folder and, as that is not found, in the common speech folder outside the
    // episode's own.
    EXPECT_EQ(second, (std::vector<std::string>{"VTL_Episode02/MusicEngine", "VTL_Episode02/EmptySlot",
                                                "speech:VTL_Episode02/Speech/Dadiz/Dadiz12",
                                                "speech:Speech/Dadiz12"}));

    auto& third = RecordPaths<Qv_Episode03::FrameworkSeams>();
    Qv_Episode03::FrameworkMenuSavesList().SetImage();
    // Episode 3 asks for the empty slot picture without its folder. No state handler is created
    // for it here, so no music engine path is expected.
    EXPECT_EQ(third, (std::vector<std::string>{"EmptySlot"}));

    auto& fourth = RecordPaths<Qv_Episode04::FrameworkSeams>();
    Qv_Episode04::FrameworkDialog::LoadSpeechAudio("Vuv", 3);
    // Episode 4 loads speech through the general loader, so the mark is missing, and its fallback
    // stays inside the episode's folder.
    EXPECT_EQ(fourth,
              (std::vector<std::string>{"VTL_Episode04/Speech/Vuv/Vuv3", "VTL_Episode04/Speech/Vuv3"}));

    auto& first = RecordPaths<Qv_Episode01::FrameworkSeams>();
    world.CreateWith<Qv_Episode01::FrameworkStateHandler>("State1");
    Qv_Episode01::FrameworkDialog::LoadSpeechAudio("Vuv", 3);
    // Episode 1 tries the character's folder and nothing else, and its state handler asks for no
    // music engine.
    EXPECT_EQ(first, (std::vector<std::string>{"speech:VTL_Episode01/Speech/Vuv/Vuv3"})) << "no music engine";
}

TEST(ResourcePathsTest, TheReferencesAreCachedOnceFound) {
    engine::testing::TestWorld world;
    int loads = 0;
    std::shared_ptr<Qv_Episode03::FrameworkReferences> references;
    // The hook reads the local pointer at each call, so it finds nothing until the pointer is
    // filled further down.
    Qv_Episode03::FrameworkSeams::Get().resourcesLoad = [&](std::string_view) {
        ++loads;
        return references;
    };
    Qv_Episode03::FrameworkHelpers::ClearReferences();
    EXPECT_EQ(Qv_Episode03::FrameworkHelpers::GetReferences(), nullptr);
    EXPECT_EQ(Qv_Episode03::FrameworkHelpers::GetReferences(), nullptr);
    EXPECT_EQ(loads, 2) << "a missing asset is looked for again";
    references = std::make_shared<Qv_Episode03::FrameworkReferences>();
    EXPECT_EQ(Qv_Episode03::FrameworkHelpers::GetReferences(), references.get());
    EXPECT_EQ(Qv_Episode03::FrameworkHelpers::GetReferences(), references.get());
    // Two failed lookups and one that succeeds make 3; the fourth request is answered from the
    // cache.
    EXPECT_EQ(loads, 3);
    Qv_Episode03::FrameworkSeams::Reset();
    Qv_Episode03::FrameworkHelpers::ClearReferences();
}

TEST(ResourcePathsTest, RetrievingAnAssetByNameIsPrevented) {
    engine::testing::TestWorld world;
    engine::LogCapture log;
    EXPECT_EQ(Qv_Episode01::FrameworkHelpers::RetrieveAsset(nullptr, "Key"), nullptr);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "RetrieveAsset \"Key\" Tarnwick Prevented"));
    Qv_Episode04::FrameworkHelpers::RetrieveAsset(nullptr, "Key");
    // Episode 4 adds whether the asset passed in was null; it was, so the message ends in True.
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning,
                        "RetrieveAsset \"Key\" Tarnwick Prevented, original file was null? True"));
}

TEST(ResourcePathsTest, EpisodeTwoTakesItsStudioPrefixForActions) {
    // The class table is asked for names only after the copy has registered its types.
    Qv_Episode02::RegisterTypes();
    // Episode 2 accepts an action under both prefixes, the studio's and the framework's, so either
    // spelling can be created.
    EXPECT_NE(Qv_Episode02::FrameworkAction::ClassTable::Create("VTL_Episode02.ActionSound"), nullptr);
    EXPECT_NE(Qv_Episode02::FrameworkAction::ClassTable::Create("Qv_Episode02.ActionSound"), nullptr);
    Qv_Episode03::RegisterTypes();
    // Episode 3 knows neither its studio prefix nor the framework prefix without an episode
    // number. An unknown name gives null, which a caller has to check.
    EXPECT_EQ(Qv_Episode03::FrameworkAction::ClassTable::Create("VTL_Episode03.ActionSound"), nullptr);
    EXPECT_EQ(Qv_Episode03::FrameworkAction::ClassTable::Create("Qv.ActionSound"), nullptr);
}

}  // namespace
