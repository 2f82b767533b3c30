/*
 * Checks the components that put characters, props and scenes in their starting places, by running
 * them in a small simulated world. A shared fixture registers the types, builds a scene changer
 * and a companion, and hands each test helpers for laying out markers and faking an arrival. The
 * tests then set up objects, step whole frames where a component acts over time, and compare
 * positions, flags and log text. The service locators remember what they looked up, so their
 * caches are cleared after new framework components are created and before they are needed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "adventure/Episode01.h"
#include "adventure/Episode02.h"
#include "core/CoreTypes.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "episodes/EpisodeTypes.h"
#include "episodes/placement/NPCFollow.h"
#include "episodes/placement/VuvNPCPlacer.h"
#include "episodes/placement/VuvStart.h"
#include "episodes/placement/ep01/AsyncLoadingScene.h"
#include "episodes/placement/ep01/Flashlight.h"
#include "episodes/placement/ep01/PositionEnforcer.h"
#include "episodes/placement/ep02/DadizMCDHack.h"
#include "episodes/placement/ep02/TransformZAxisAdjuster.h"

namespace {

using engine::LogLevel;
using engine::Vector3;

class PlacementTest : public ::testing::Test {
protected:
    // Types are registered before any object is built. The cache is cleared once this world's
    // scene changer exists, so that a lookup remembered from an earlier test's world is not used
    // in this one.
    void SetUp() override {
        RegisterCoreTypes();
        episodes::RegisterEpisodeTypes();
        engine::GameObject* copy = world.CreateObject("Engine");
        changer = copy->AddComponent<Qv_Episode02::FrameworkSceneChanger>();
        Qv_Episode02::FrameworkServiceLocator::ClearCache();
        vuv = world.CreateObject("Vuv");
        npc = vuv->AddComponent<Qv_Episode02::FrameworkNPC>();
        placer = vuv->AddComponent<VTL_Episode02::VuvNPCPlacer>();
    }
    // Builds a marker that serves arrivals from one scene. The angle goes into the z Euler angle,
    // and the default flag makes the marker the fallback whatever scene name it carries.
    VTL_Episode02::VuvStart* Marker(const std::string& from, Vector3 at, bool isDefault = false,
                                    float angle = 0.0f) {
        engine::GameObject* object = world.CreateObject("Start" + from);
        object->SetPosition(at);
        object->SetEulerAngles({0.0f, 0.0f, angle});
        auto* marker = object->AddComponent<VTL_Episode02::VuvStart>();
        marker->PreviousSceneName = from;
        marker->IsDefaultVuvStart = isDefault;
        return marker;
    }
    // The previous scene is written first because the placement chooses its marker by that name.
    // No real scene change takes place.
    void ArriveFrom(const std::string& scene) {
        changer->previousSceneInfo.name = scene;
        placer->SetVuvStartingPosition();
    }

    engine::testing::TestWorld world;
    engine::LogCapture log;
    // These pointers refer to objects created through the world. The fixture never deletes them,
    // and they must not be used once the world is gone.
    Qv_Episode02::FrameworkSceneChanger* changer = nullptr;
    engine::GameObject* vuv = nullptr;
    Qv_Episode02::FrameworkNPC* npc = nullptr;
    VTL_Episode02::VuvNPCPlacer* placer = nullptr;
};

TEST_F(PlacementTest, TheCompanionStandsOnTheMarkerOfThePreviousSceneElseOnTheDefault) {
    Marker("A", {1, 0, 0}, false, 30.0f);
    Marker("B", {2, 0, 0});
    Marker("Default", {3, 0, 0}, true);
    ArriveFrom("A");
    EXPECT_EQ(vuv->Position(), (Vector3{1, 0, 0}));
    // The marker's z angle reaches the character with its sign reversed: 30 degrees on the marker
    // become -30.
    EXPECT_EQ(npc->GetRotation(), -30.0f);
    // No marker names scene C, so the marker flagged as default at x 3 is chosen.
    ArriveFrom("C");
    EXPECT_EQ(vuv->Position(), (Vector3{3, 0, 0}));
    EXPECT_EQ(log.CountAt(LogLevel::Error), 0u);

    // A second default is an ambiguity, not a failure: one error is logged and the companion still
    // lands on x 3 rather than x 4.
    Marker("Second default", {4, 0, 0}, true);
    ArriveFrom("C");
    EXPECT_EQ(vuv->Position(), (Vector3{3, 0, 0})) << "the first default found";
    EXPECT_EQ(log.CountAt(LogLevel::Error), 1u);
    // The count runs straight into the next word, without a space. The message is matched in two
    // pieces, so the text between them is left unchecked.
    EXPECT_TRUE(log.Contains("2default VuvStarts found on scene "));
    EXPECT_TRUE(log.Contains(" using first found default VuvStart"));
}

TEST_F(PlacementTest, WithoutAnyMarkerTheCompanionStaysAndTheLogSaysWhy) {
    vuv->SetPosition({7, 7, 0});
    // This marker neither matches the arriving scene nor is a default, so its mere presence must
    // not attract the companion.
    Marker("A", {1, 0, 0});
    ArriveFrom("Elsewhere");
    EXPECT_EQ(vuv->Position(), (Vector3{7, 7, 0}));
    EXPECT_TRUE(log.Contains("Could not find default VuvStart on scene "));
    EXPECT_TRUE(
        log.Has(LogLevel::Warning, "WARNING: VuvStart object not found ! Vuv wont be spawned on scene !"));
    // The depth correction works without a marker: x and y stay at 7 while z goes from 0 to 5.
    placer->CorrectVuvZAxis();
    EXPECT_EQ(vuv->Position(), (Vector3{7, 7, 5}));
}

TEST_F(PlacementTest, TheFollowActionIsMadeByItsClassNameAndRunOnce) {
    engine::GameObject* object = world.CreateObject("Follower");
    auto* follower = object->AddComponent<Qv_Episode02::FrameworkNPC>();
    // The test builds no action list itself, so the change of both flags has to come from the
    // component within a single frame.
    object->AddComponent<VTL_Episode02::NPCFollow>();
    world.Step();
    EXPECT_TRUE(follower->followPlayer);
    EXPECT_FALSE(follower->followFaceWhenIdle);
}

TEST_F(PlacementTest, TheDepthIsFixedOnceAtTheEndOfTheFirstFrame) {
    engine::GameObject* object = world.CreateObject("Crate");
    object->SetPosition({1, 2, 3});
    object->AddComponent<VTL_Episode02::TransformZAxisAdjuster>();
    world.Step();
    EXPECT_EQ(object->Position(), (Vector3{1, 2, 10}));
    // Putting the old depth back shows that the adjuster has finished: three further frames leave
    // z at 3 instead of raising it to 10 again.
    object->SetPosition({1, 2, 3});
    world.Step(3);
    EXPECT_EQ(object->Position().z, 3.0f);
}

// The comparison of heights is strict. With the marker at y 1, a player at y 1 starts no walk and
// a player at y 1.5 starts one.
TEST_F(PlacementTest, ThePlayerWalksDownOnlyWhenAboveTheMarker) {
    engine::GameObject* player = world.CreateObject("Dadiz");
    player->AddComponent<Qv_Episode02::FrameworkPlayer>();
    // The player was created after the fixture's own clearing, so the cache is emptied again
    // before the hack needs the player.
    Qv_Episode02::FrameworkServiceLocator::ClearCache();
    engine::GameObject* markerObject = world.CreateObject("Marker");
    markerObject->SetPosition({0, 1, 0});
    auto* hack = world.CreateWith<VTL_Episode02::DadizMCDHack>("Hack");
    hack->TestMarker = markerObject->AddComponent<Qv_Episode02::FrameworkMarker>();
    hack->DadizWalkToMarker1 = std::make_shared<Qv_Episode02::FrameworkActionListAsset>();
    int walks = 0;
    auto action = std::make_unique<Qv_Episode02::FrameworkEventAction>();
    // The walk list holds a counting action instead of a real walk, so the counter tells how often
    // the list ran.
    action->unityEvent.AddListener([&walks] { ++walks; });
    hack->DadizWalkToMarker1->actions.push_back(std::move(action));
    player->SetPosition({0, 1, 0});
    hack->MovePlayerToMarker();
    // A list that had been started would get its frame here, so the zero below does not merely
    // mean that it has yet to begin.
    world.Step();
    EXPECT_EQ(walks, 0) << "at the marker's height";
    player->SetPosition({0, 1.5f, 0});
    hack->MovePlayerToMarker();
    world.Step();
    EXPECT_EQ(walks, 1);
}

TEST_F(PlacementTest, AFlashlightMirrorsItsOffsetWithTheCharacter) {
    engine::GameObject* dadiz = world.CreateObject("Dadiz");
    dadiz->SetPosition({2, 0, 0});
    dadiz->SetLocalScale({-1, 1, 1});
    dadiz->SetEulerAngles({0, 180, 0});
    auto* light = world.CreateWith<VTL_Episode01::Flashlight>("Light");
    // The offset is multiplied by the character's x scale of -1, so the light stands at 2 - 0.5 =
    // 1.5. Its z angle is 90 - 180 = -90.
    light->PositionOffset = {0.5f, 0, 0};
    world.Step();
    EXPECT_EQ(light->GetGameObject()->Position(), (Vector3{1.5f, 0, 0}))
        << "half a unit to the character's left";
    EXPECT_EQ(light->GetGameObject()->EulerAngles(), (Vector3{0, 0, -90}))
        << "90 minus the character's y angle";
}

TEST_F(PlacementTest, AnEnforcerOutsideItsScenesPutsTheOriginalPositionBackEachTimeItIsEnabled) {
    ASSERT_TRUE(world.WriteScenes({{"Street", R"({"objects": []})"}}));
    ASSERT_TRUE(engine::SceneManager::LoadScene("Street"));
    world.Step();
    engine::GameObject* lamp = world.CreateObject("Lamp");
    // The object is inactive while the fields are filled in, because the enforcer acts at the
    // moment it is enabled.
    lamp->SetActive(false);
    auto* enforcer = lamp->AddComponent<VTL_Episode01::PositionEnforcer>();
    enforcer->OriginalPosition = {1, 1, 0};
    enforcer->NewPosition = {5, 5, 0};
    enforcer->SceneNames = {"Alley"};
    lamp->SetActive(true);
    EXPECT_EQ(lamp->Position(), (Vector3{1, 1, 0}));
    // Moving the lamp away first proves that the next enabling places it again, and that the
    // earlier result was not simply left standing.
    lamp->SetPosition({9, 9, 0});
    enforcer->SetEnabled(false);
    enforcer->SetEnabled(true);
    EXPECT_EQ(lamp->Position(), (Vector3{1, 1, 0}));
    // The loaded scene is now in the list, so the same toggle chooses the new position instead of
    // the original one.
    enforcer->SceneNames = {"Street"};
    enforcer->SetEnabled(false);
    enforcer->SetEnabled(true);
    EXPECT_EQ(lamp->Position(), (Vector3{5, 5, 0}));
}

TEST_F(PlacementTest, ThePreloadRunsItsListAtNinetyPercentAndActivatesOnlyWhenAllowed) {
    ASSERT_TRUE(world.WriteScenes({{"Cellar", R"({"objects": []})"}, {"Attic", R"({"objects": []})"}}));
    ASSERT_TRUE(engine::SceneManager::LoadScene("Cellar"));
    world.Step();
    auto* variables = world.CreateObject("Engine1")->AddComponent<Qv_Episode01::FrameworkRuntimeVariables>();
    Qv_Episode01::FrameworkServiceLocator::ClearCache();
    // The loader is given a variable's number, not a scene name: variable 3 holds the text that
    // names the scene to load.
    variables->SetStringValue(3, "Attic");
    auto* loader = world.CreateWith<VTL_Episode01::AsyncLoadingScene>("Preload");
    loader->NextSceneGlobalVariableID = 3;
    loader->ActionListToCall = std::make_shared<Qv_Episode01::FrameworkActionListAsset>();
    int ran = 0;
    auto action = std::make_unique<Qv_Episode01::FrameworkEventAction>();
    action->unityEvent.AddListener([&ran] { ++ran; });
    loader->ActionListToCall->actions.push_back(std::move(action));
    loader->StartAsyncLoading();
    world.Step(5);
    EXPECT_EQ(ran, 1);
    // Both states are accepted while activation is held back: the scene may be unknown to the
    // manager, or known but not yet loaded.
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("Attic") != nullptr &&
                 engine::SceneManager::GetSceneByName("Attic")->IsLoaded());
    loader->AllowLoading();
    world.Step(2);
    ASSERT_NE(engine::SceneManager::GetSceneByName("Attic"), nullptr);
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("Attic")->IsLoaded());
    // Finishing the load must not run the list a second time.
    EXPECT_EQ(ran, 1);
}

}  // namespace
