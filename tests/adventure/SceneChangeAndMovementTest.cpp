/*
 * Runs scene changes, character movement and a variable action in a test world and checks where
 * things stand after a given number of steps or seconds. The LoadingSceneChangeTest fixture writes
 * three scenes, supplies the settings through a seam and opens the first scene; its tests then ask
 * the scene changer for another and watch which scene is active. The remaining tests build their
 * characters in code, let the world run and compare positions with distance and speed worked out
 * by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "adventure/Episodes.h"
#include "engine/LogCapture.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/testing/TestWorld.h"

namespace {

// Episode 4's copy with its settings in code: a room to leave, a loading scene and a hall to reach.
class LoadingSceneChangeTest : public ::testing::Test {
protected:
    // The order matters: the types are registered before a scene names them, the seam is in place
    // before anything asks for the references, and the scene changer is fetched only after a scene
    // with a service locator has been opened and stepped.
    void SetUp() override {
        Qv_Episode04::RegisterTypes();
        references = std::make_shared<Qv_Episode04::FrameworkReferences>();
        references->settingsManager = std::make_shared<Qv_Episode04::FrameworkSettingsManager>();
        references->settingsManager->loadingSceneName = "Loading";
        references->settingsManager->loadingDelay = 0.5f;
        // Only this one path is answered and any other gives null. The lambda holds the fixture's
        // this pointer, so TearDown has to reset the seam before the fixture is destroyed.
        Qv_Episode04::FrameworkSeams::Get().resourcesLoad = [this](std::string_view path) {
            return path == "VTL_Episode04/References" ? references : nullptr;
        };
        Qv_Episode04::FrameworkHelpers::ClearReferences();
        // Room and Hall share this text, so the locator is present at both ends of a change, while
        // the loading scene is empty.
        const std::string room = R"({"objects": [{"name": "GameEngine", "components": [
            {"type": "Qv_Episode04.FrameworkServiceLocator"}, {"type": "Qv_Episode04.FrameworkLocalVariables"}]}]})";
        ASSERT_TRUE(world.WriteScenes({{"Room", room}, {"Loading", R"({"objects": []})"}, {"Hall", room}}));
        ASSERT_TRUE(engine::SceneManager::LoadScene("Room"));
        world.Step();
        changer = Qv_Episode04::FrameworkServiceLocator::SceneChanger();
        ASSERT_NE(changer, nullptr);
    }
    // Clearing the references as well keeps this fixture's settings from being found by a test
    // that runs later.
    void TearDown() override {
        Qv_Episode04::FrameworkSeams::Reset();
        Qv_Episode04::FrameworkHelpers::ClearReferences();
    }
    static std::string Active() { return engine::SceneManager::GetActiveScene()->Name(); }

    engine::testing::TestWorld world;
    // The seam hands out this same object, so a test can still alter the settings after SetUp, for
    // instance by clearing the loading scene's name.
    std::shared_ptr<Qv_Episode04::FrameworkReferences> references;
    Qv_Episode04::FrameworkSceneChanger* changer = nullptr;
};

TEST_F(LoadingSceneChangeTest, TheLoadingSceneShowsTheHeldLoadUntilTheDelayHasPassed) {
    // The last argument asks for the loading scene; the call in the next test that leaves it out
    // goes straight to Hall although a loading scene is set.
    changer->ChangeScene({"Hall", -1}, true, false, true);
    world.Step();
    EXPECT_EQ(Active(), "Loading");
    EXPECT_EQ(changer->GetLoadingProgress(), 0.0f) << "the loading scene is not where the change ends";
    world.Step(2);
    EXPECT_EQ(Active(), "Loading");
    EXPECT_FLOAT_EQ(changer->GetLoadingProgress(), 0.9f) << "loaded, its activation held";
    EXPECT_EQ(changer->previousSceneInfo.name, "Room");
    // The delay is 0.5 seconds. After 0.4 more the load is still held, and a further 0.2 brings
    // the wait to at least 0.6, so Hall opens.
    world.RunFor(0.4);
    EXPECT_EQ(Active(), "Loading");
    world.RunFor(0.2);
    EXPECT_EQ(Active(), "Hall");
    EXPECT_EQ(changer->GetLoadingProgress(), 1.0f);
}

TEST_F(LoadingSceneChangeTest, WithoutALoadingSceneOrWhenNotAskedTheChangeGoesStraightOn) {
    changer->ChangeScene({"Hall", -1});
    world.Step();
    EXPECT_EQ(Active(), "Hall");
    // Now the loading scene is asked for but none is named, which is the other way to get a direct
    // change. The changer fetched in Room is still used here, so it has to outlive that scene.
    references->settingsManager->loadingSceneName.clear();
    changer->ChangeScene({"Room", -1}, true, false, true);
    world.Step();
    EXPECT_EQ(Active(), "Room");
}

TEST_F(LoadingSceneChangeTest, ALoadingSceneThatCannotOpenLeavesThePlainChange) {
    engine::LogCapture log;
    // No scene of this name was written in SetUp, so opening it fails and the change has to go on
    // to Hall by itself.
    references->settingsManager->loadingSceneName = "Missing";
    changer->ChangeScene({"Hall", -1}, true, false, true);
    world.Step(3);
    EXPECT_EQ(Active(), "Hall");
    EXPECT_TRUE(log.Contains("Loading scene Missing did not open; changing scene without it"));
}

TEST_F(LoadingSceneChangeTest, ANextSceneThatCannotLoadTakesThePlayerBack) {
    engine::LogCapture log;
    // Here the loading scene opens but the target does not exist. Without the way back the player
    // would be left in the empty loading scene.
    changer->ChangeScene({"Nowhere", -1}, true, false, true);
    world.Step(3);
    EXPECT_EQ(Active(), "Room");
    EXPECT_TRUE(log.Contains("Scene Nowhere cannot be loaded; going back to Room"));
}

TEST(CharacterMovementTest, ACharacterWalksStraightToItsPointAtItsSpeedAndKeepsItsDepth) {
    engine::testing::TestWorld world;
    auto* npc = world.CreateWith<Qv_Episode02::FrameworkNPC>("Vuv");
    npc->GetGameObject()->SetPosition({0.0f, 0.0f, 5.0f});
    npc->walkSpeed = 2.0f;
    // The way is 5 units long (sides 3 and 4). At 2 units a second, one second covers 2 of the 5,
    // which is (1.2, 1.6), and the walk ends after 2.5 seconds, within the 3 that are run. The
    // target's z of 0 is ignored and the character keeps its 5.
    npc->MoveToPoint({3.0f, 4.0f, 0.0f});
    world.RunFor(1.0);
    const engine::Vector3 halfway = npc->GetGameObject()->Position();
    EXPECT_NEAR(halfway.x, 1.2f, 0.05f);
    EXPECT_NEAR(halfway.y, 1.6f, 0.05f);
    EXPECT_TRUE(npc->isMoving);
    world.RunFor(2.0);
    EXPECT_EQ(npc->GetGameObject()->Position(), (engine::Vector3{3.0f, 4.0f, 5.0f})) << "ends on the point";
    EXPECT_FALSE(npc->isMoving);
}

TEST(CharacterMovementTest, AFollowerWalksAfterThePlayerAndWaitsWithinItsDistance) {
    engine::testing::TestWorld world;
    world.CreateWith<Qv_Episode04::FrameworkPersistentEngine>("PersistentEngine");
    auto* player = world.CreateWith<Qv_Episode04::FrameworkPlayer>("Flint");
    auto* npc = world.CreateWith<Qv_Episode04::FrameworkNPC>("Vuv");
    npc->GetGameObject()->SetPosition({-4.0f, 0.0f, 0.0f});
    npc->followDistance = 1.0f;
    Qv_Episode04::FrameworkCharFollowAction follow;
    follow.npcToMove = npc;
    follow.followPlayer = true;
    follow.Run();
    // The player stands at the origin, so the follower has 3 of its 4 units to walk before it is
    // within followDistance.
    world.RunFor(3.0);
    EXPECT_NEAR(npc->GetGameObject()->Position().x, -1.0f, 0.01f) << "one unit short of the player";
    EXPECT_FALSE(npc->isMoving);
    player->GetGameObject()->SetPosition({0.0f, 5.0f, 0.0f});
    world.RunFor(4.0);
    const engine::Vector3 at = npc->GetGameObject()->Position();
    // From (-1, 0) the follower comes up at a slant, so the distance to the player is checked
    // instead of a single coordinate.
    EXPECT_NEAR(std::hypot(at.x, at.y - 5.0f), 1.0f, 0.01f) << "it catches up again";
}

TEST(CharacterMovementTest, APathFindStepLastsUntilTheCharacterHasArrivedAndASkipPutsItThere) {
    engine::testing::TestWorld world;
    world.CreateWith<Qv_Episode02::FrameworkPersistentEngine>("PersistentEngine");
    auto* player = world.CreateWith<Qv_Episode02::FrameworkPlayer>("Dadiz");
    auto* marker = world.CreateWith<Qv_Episode02::FrameworkMarker>("Floor");
    marker->GetGameObject()->SetPosition({0.0f, -2.0f, 0.0f});
    // The action refers to the marker by this number and not by pointer, so it must equal the
    // markerID set on the action below.
    marker->GetGameObject()->AddComponent<Qv_Episode02::FrameworkConstantID>()->constantID = 202;
    auto asset = std::make_shared<Qv_Episode02::FrameworkActionListAsset>();
    auto walk = std::make_unique<Qv_Episode02::FrameworkCharPathFindAction>();
    walk->isPlayer = true;
    walk->markerID = 202;
    walk->willWait = true;
    // The list takes ownership here and walk is empty afterwards, so its fields have to be set
    // before this line.
    asset->actions.push_back(std::move(walk));
    auto* list = world.CreateWith<Qv_Episode02::FrameworkActionList>("Walk");
    list->source = Qv_Episode02::FrameworkActionList::ActionListSource::AssetFile;
    list->assetFile = asset;
    list->Interact();
    // The marker is 2 units away, a walk of one second: after 0.5 seconds the waiting list is
    // still running, and after 1.5 it has finished.
    world.RunFor(0.5);
    EXPECT_TRUE(list->IsRunning());
    world.RunFor(1.0);
    EXPECT_FALSE(list->IsRunning()) << "two units at two a second";
    EXPECT_EQ(player->GetGameObject()->Position(), (engine::Vector3{0.0f, -2.0f, 0.0f}));

    // The player is moved off the point and given a z of 1, so the skip has to place it again: x
    // and y come from the marker, and z stays 1.
    player->GetGameObject()->SetPosition({5.0f, 5.0f, 1.0f});
    list->Skip();
    EXPECT_EQ(player->GetGameObject()->Position(), (engine::Vector3{0.0f, -2.0f, 1.0f}));
    EXPECT_FALSE(player->isMoving);
}

TEST(VarSetActionTest, SetsAVariableByItsTypeAndLeavesAMissingOneAlone) {
    engine::testing::TestWorld world;
    auto* variables = world.CreateWith<Qv_Episode02::FrameworkRuntimeVariables>("Variables");
    variables->SetPopUpValue(16, 0);
    variables->SetStringValue(3, "old");
    Qv_Episode02::FrameworkVarSetAction set;
    set.variableID = 16;
    set.intValue = 1;
    set.Run();
    // The same action object is used again, so intValue is still 1 here. The variable's own type
    // decides which field is read, and the string variable takes "new".
    set.variableID = 3;
    set.stringValue = "new";
    set.Run();
    // No variable has the ID 99. The run must neither fail nor create one, which the null lookup
    // at the end confirms.
    set.variableID = 99;
    set.Run();
    EXPECT_EQ(variables->GetIntegerValue(16), 1);
    EXPECT_EQ(variables->GetStringValue(3), "new");
    EXPECT_EQ(variables->GetVariable(99), nullptr);
}

}  // namespace
