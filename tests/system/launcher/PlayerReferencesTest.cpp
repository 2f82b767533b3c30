/*
 * Checks how the player reference manager loads an episode's reference scene and hands its
 * templates, inventory and menus to that episode's framework copy. SetUp writes small assets and
 * scenes for four episodes, and a test then requests one episode and steps the world until the
 * manager reports that it has finished. Results are read from the copy's references asset, from
 * the log and from the loading slider. The references are cached per copy rather than per world,
 * so SetUp has to clear them before a test reads them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameTypes.h"
#include "adventure/Episodes.h"
#include "bundles/CustomLoadingScreen.h"
#include "core/BuildSettings.h"
#include "engine/LogCapture.h"
#include "engine/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "framework_integration/EpisodeCopyDispatch.h"
#include "framework_integration/TnwFrameworkPlayerReferenceManager.h"

namespace {

using engine::LogLevel;

// Returns a template with one player component of the given copy, so 2 yields the type
// "Qv_Episode02.FrameworkPlayer". The zero is part of the text, so only single-digit episodes give
// a matching name.
std::string Template(int episode) {
    return R"({"template": {"name": "Player", "components": [{"type": "Qv_Episode0)" +
           std::to_string(episode) + R"(.FrameworkPlayer"}]}})";
}

// Every episode's references with a settings asset of two player slots; the player-reference scenes of
// episodes 2 and 3 hold three templates (the third of them no player), episode 4's holds none.
class PlayerReferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameTypes();
        for (int n = 1; n <= 4; ++n) {
            const std::string ns = "Qv_Episode0" + std::to_string(n);
            const std::string folder = "VTL_Episode0" + std::to_string(n);
            // The asset refers to its settings by a resource path without folder prefix or
            // extension: "VTL_Episode01/Settings" is the file
            // Resources/VTL_Episode01/Settings.json written next.
            world_.WriteContent("Resources/" + folder + "/References.json",
                                R"({"type": ")" + ns +
                                    R"(.FrameworkReferences", "fields": {"settingsManager": ")" + folder +
                                    R"(/Settings"}})");
            // Two slots against three templates in the scenes, so a test can see that surplus
            // templates do not extend the list.
            world_.WriteContent(
                "Resources/" + folder + "/Settings.json",
                R"({"type": ")" + ns +
                    R"(.FrameworkSettingsManager", "fields": {"players": [{"ID": 0}, {"ID": 1}]}})");
            world_.WriteContent("Resources/" + folder + "/Player.json", Template(n));
            world_.WriteContent("Resources/" + folder + "/Inventory.json",
                                R"({"type": ")" + ns + R"(.FrameworkInventoryManager", "fields": {}})");
            world_.WriteContent("Resources/" + folder + "/Menus.json",
                                R"({"type": ")" + ns + R"(.FrameworkMenuManager", "fields": {}})");
        }
        // A template without components. It takes the third place in each holder's list.
        world_.WriteContent("Resources/NoPlayer.json", R"({"template": {"name": "Prop"}})");
        // Switches the asynchronous path on by default; the one test of the other path turns it
        // off for a single call.
        world_.WriteContent("Resources/BuildSettings.json",
                            R"({"type": "BuildSettings", "fields": {"UseAsyncPlayerTemplates": true}})");
        // The LoadingSlider field refers to the id "bar" on the child object. The tests read that
        // slider to see the progress reported at the end.
        world_.WriteContent("Resources/CustomLoadingScreen.json",
                            R"({"template": {"name": "CustomLoadingScreen", "components": [
                                  {"type": "CustomLoadingScreen", "fields": {"LoadingSlider": {"ref": "bar"}}}],
                                "children": [{"name": "Bar", "components": [{"type": "Slider", "id": "bar"}]}]}})");
        // Builds a scene with a single holder object. The inventory path is a separate argument,
        // while everything else follows from n, so a scene can be given an inventory that belongs
        // to a different copy.
        const auto holder = [](int n, const std::string& inventory) {
            const std::string folder = "VTL_Episode0" + std::to_string(n);
            return R"({"objects": [{"name": "Holder", "components": [{"type": "CustomPlayerReferenceHolder", "fields": {
                "DefaultPlayerTemplate": ")" +
                   folder + R"(/Player",
                "PlayerTemplates": [")" +
                   folder + R"(/Player", ")" + folder + R"(/Player", "NoPlayer"],
                "FrameworkInventoryManager": ")" +
                   inventory + R"(",
                "FrameworkMenuManager": ")" +
                   folder + R"(/Menus"}}]}]})";
        };
        ASSERT_TRUE(world_.WriteScenes({{"Launcher", R"({"objects": []})"},
                                        {"PlayerRefEp1", holder(1, "VTL_Episode01/Inventory")},
                                        {"PlayerRefEp2", holder(2, "VTL_Episode02/Inventory")},
                                        // episode 3's inventory slot holds another copy's asset
                                        {"PlayerRefEp3", holder(3, "VTL_Episode02/Inventory")},
                                        {"PlayerRefEp4", R"({"objects": [{"name": "Empty"}]})"}}));
        // Starts in an empty scene, so the reference scenes enter the world only when the manager
        // loads them.
        engine::SceneManager::LoadScene("Launcher");
        world_.Step();
        // The copies keep their references asset for the whole run: this world's are read afresh.
        for (int n = 1; n <= 4; ++n) {
            // A copy that still held the asset of an earlier test would keep serving that one, and
            // the files written above would go unread.
            EpisodeCopyDispatch::Visit(n,
                                       []<class E>() { adventure::FrameworkHelpers<E>::ClearReferences(); });
        }
    }
    // Dereferences without a check, so it needs the references asset that SetUp wrote for the copy
    // E.
    template <class E>
    static adventure::FrameworkReferences<E>& References() {
        return *adventure::FrameworkHelpers<E>::GetReferences();
    }
    // Requests the episode and steps for at most one second. False means the manager did not
    // finish in time, which is why callers wrap this in ASSERT_TRUE.
    bool Prepare(int episode) {
        TnwFrameworkPlayerReferenceManager* manager = TnwFrameworkPlayerReferenceManager::Instance();
        manager->LoadPlayersForEpisode(episode);
        return world_.RunUntil([manager] { return manager->IsFinished(); }, 1.0);
    }

    engine::testing::TestWorld world_;
    engine::LogCapture log_;
};

TEST_F(PlayerReferencesTest, PreparingAnEpisodeFillsItsCopyAndClearsTheOthers) {
    using E2 = Qv_Episode02::Ep;
    using E3 = Qv_Episode03::Ep;
    ASSERT_TRUE(Prepare(2));
    // The manager logs this line at error level on a normal run too, so its presence does not mean
    // that the preparation failed.
    EXPECT_TRUE(log_.Has(LogLevel::Error, "TnwQv - LoadPlayersForEpisode 2"));
    auto& two = References<E2>();
    EXPECT_NE(two.settingsManager->player, nullptr);
    ASSERT_EQ(two.settingsManager->players.size(), 2u) << "three templates, two slots";
    EXPECT_NE(two.settingsManager->players[0].playerOb, nullptr);
    EXPECT_NE(two.settingsManager->players[1].playerOb, nullptr);
    EXPECT_NE(two.inventoryManager, nullptr);
    EXPECT_NE(two.menuManager, nullptr);
    // The manager reports that it has finished before the scene is gone, so the unloading gets two
    // more steps.
    world_.Step(2);
    EXPECT_EQ(engine::SceneManager::GetSceneByName("PlayerRefEp2"), nullptr) << "the scene is unloaded again";
    EXPECT_EQ(VTL_123::CustomLoadingScreen::Instance()->LoadingSlider->value, 1.0f);

    // Preparing episode 3 in the same world shows the hand-over: the reference to episode 2's
    // asset is kept from above, and its player, first slot, inventory and menus must now be null.
    ASSERT_TRUE(Prepare(3));
    EXPECT_EQ(two.settingsManager->player, nullptr);
    EXPECT_EQ(two.settingsManager->players[0].playerOb, nullptr);
    EXPECT_EQ(two.inventoryManager, nullptr);
    EXPECT_EQ(two.menuManager, nullptr);
    auto& three = References<E3>();
    EXPECT_NE(three.settingsManager->player, nullptr);
    // The holder of episode 3 names an inventory of type Qv_Episode02, which does not fit this
    // copy. Only that field stays null; the player and the menus are still taken.
    EXPECT_EQ(three.inventoryManager, nullptr) << "an inventory of the wrong copy is not taken";
    EXPECT_NE(three.menuManager, nullptr);
}

TEST_F(PlayerReferencesTest, AReferenceSceneWithoutHolderIsReportedAndTheEpisodeGoesOn) {
    // The scene loads but has no holder. The manager must still finish, otherwise a caller polling
    // IsFinished would wait without end.
    ASSERT_TRUE(Prepare(4));
    EXPECT_TRUE(log_.Has(LogLevel::Error, "No PR found - scene loaded PlayerRefEp4"));
}

TEST_F(PlayerReferencesTest, TheManagerKnowsTheFourSceneNamesAndWaitsForTheLoad) {
    TnwFrameworkPlayerReferenceManager* manager = TnwFrameworkPlayerReferenceManager::Instance();
    manager->LoadPlayersForEpisode(1);
    // Checked before the world makes any step, so the load cannot have completed yet.
    EXPECT_FALSE(manager->IsFinished());
    // The list counts from zero, so the scene of episode n is at index n - 1.
    EXPECT_EQ(manager->PlayerEpisodeIdSceneNames,
              (std::vector<std::string>{"PlayerRefEp1", "PlayerRefEp2", "PlayerRefEp3", "PlayerRefEp4"}));
    EXPECT_TRUE(world_.RunUntil([manager] { return manager->IsFinished(); }, 1.0));
}

TEST_F(PlayerReferencesTest, WithoutAsyncTemplatesNothingIsInjectedAndTheEpisodeIsReadyAtOnce) {
    auto* settings = Tarnwick::Data::BuildSettings::Instance();
    // Asserted before the flag is changed, so an early exit here leaves the setting as it was.
    ASSERT_NE(settings, nullptr);
    const bool before = settings->UseAsyncPlayerTemplates;
    settings->UseAsyncPlayerTemplates = false;
    TnwFrameworkPlayerReferenceManager* manager = TnwFrameworkPlayerReferenceManager::Instance();
    manager->LoadPlayersForEpisode(2);
    // Restored right after the call and ahead of the checks, because the settings object is
    // reached through a shared accessor. The manager is therefore expected to have read the flag
    // during the call.
    settings->UseAsyncPlayerTemplates = before;
    // No step has run since the request, so the manager must have finished within the call itself.
    EXPECT_TRUE(manager->IsFinished());
    EXPECT_EQ(VTL_123::CustomLoadingScreen::Instance()->LoadingSlider->value, 1.0f);
    // A null inventory shows that episode 2's scene was not used, since its holder would have
    // supplied one.
    EXPECT_EQ(References<Qv_Episode02::Ep>().inventoryManager, nullptr);
}

TEST_F(PlayerReferencesTest, AnEpisodeOutsideOneToFourIsRefused) {
    TnwFrameworkPlayerReferenceManager* manager = TnwFrameworkPlayerReferenceManager::Instance();
    manager->LoadPlayersForEpisode(0);
    // The refusal also has to leave the manager finished, so that code waiting for it can
    // continue.
    EXPECT_TRUE(manager->IsFinished());
    EXPECT_TRUE(log_.Has(LogLevel::Error, "TnwQv - LoadPlayersForEpisode 0 - there is no such episode"));
}

}  // namespace
