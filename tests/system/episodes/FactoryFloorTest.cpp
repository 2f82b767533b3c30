/*
 * Tests the factory floor puzzle twice over: through the buttons of the demo scene, and on a small
 * floor built in code that isolates single rules. The package takes one switch of an eleven-entry
 * sequence per tile, 1 for plus and 0 for minus, and turns accordingly; a dead end brings the
 * crane, which carries it back to the start. Movement and tile contact happen while the world
 * steps, so most tests run until a state is reached, with a time limit, and then check lights,
 * belts and positions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DemoSceneFixture.h"
#include "engine/BoxCollider2D.h"
#include "engine/LogCapture.h"
#include "engine/Rigidbody2D.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "episodes/materials/MaterialPanner.h"
#include "episodes/minigames/ep04/FactoryFloorMinigameCrane.h"
#include "episodes/minigames/ep04/FactoryFloorMinigamePackage.h"
#include "episodes/minigames/ep04/FactoryFloorMinigamePackageDestination.h"
#include "episodes/minigames/ep04/FactoryFloorMinigameShared.h"
#include "episodes/minigames/ep04/FactoryFloorMinigameSortingOrderAdjuster.h"
#include "episodes/minigames/ep04/FactoryFloorMinigameTrack.h"

namespace {

using VTL_Episode04::FactoryFloorMinigameCrane;
using VTL_Episode04::FactoryFloorMinigamePackage;
using VTL_Episode04::FactoryFloorMinigameTrack;
using Crane = FactoryFloorMinigameCrane::CraneStatus;

class FactoryFloorDemoTest : public episodes_test::DemoSceneTest {
protected:
    void SetUp() override {
        DemoSceneTest::SetUp();
        Open("vtl_ep04_scenes", "[Ep04] Factory Floor");
        // A failed ASSERT in Open ends only Open, so setup has to stop here itself when the scene
        // did not load.
        if (HasFatalFailure()) {
            return;
        }
        package = Get<FactoryFloorMinigamePackage>("Factory/Floor/Package");
        crane = Get<FactoryFloorMinigameCrane>("Factory/Crane");
        ASSERT_NE(package, nullptr);
        ASSERT_NE(crane, nullptr);
    }
    void Click(const std::string& path) {
        ASSERT_TRUE(Get<engine::Button>("Canvas/" + path)->Press()) << path;
    }
    // Gives one character per light, Light1 first, so a whole row compares as text: "11000000000"
    // means the first two are lit and the other nine are dark.
    std::string Lights() const {
        std::string on;
        for (int i = 1; i <= 11; ++i) {
            on += Get<engine::SpriteRenderer>("Factory/Floor/Lights/Light" + std::to_string(i))->IsEnabled()
                      ? '1'
                      : '0';
        }
        return on;
    }

    FactoryFloorMinigamePackage* package = nullptr;
    FactoryFloorMinigameCrane* crane = nullptr;
};

TEST_F(FactoryFloorDemoTest, TheProgrammedRouteReachesTheLoadingBay) {
    Click("Switches/Step2/Plus");
    Click("Switches/Step3/Plus");
    Click("Switches/Step5/Plus");
    // The canvas counts steps from 1 and the sequence from 0, so Step2, Step3 and Step5 set
    // indices 1, 2 and 4.
    EXPECT_EQ(package->PackageSequence, (std::vector<int>{0, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0}));
    Click("Start");
    EXPECT_FALSE(Get<engine::Button>("Canvas/Start")->IsInteractable());
    EXPECT_EQ(Lights(), "10000000000");
    // The button still works after Start, but the run follows a working copy of the sequence, so
    // this change cannot affect the route under way.
    Click("Switches/Step4/Plus");
    ASSERT_TRUE(world.RunUntil([&] { return Object("Canvas/Done")->ActiveSelf(); }, 10.0));
    EXPECT_EQ(package->MoveDirection, (engine::Vector3{})) << "the goal stops the package";
    EXPECT_NEAR(package->GetGameObject()->Position().y, -1.0f, 1e-4f);
    EXPECT_EQ(Lights(), "11111000000") << "five turns, five lights; step 4's change came too late to count";
    // An inactive crane shows that the stop counted as the goal and not as a dead end.
    EXPECT_EQ(crane->craneStatus, Crane::Inactive);
}

TEST_F(FactoryFloorDemoTest, ADeadEndSendsTheCraneAndStartsOver) {
    const engine::Vector3 start = package->GetGameObject()->Position();
    Click("Start");
    // The crane's states are awaited one by one, since each is passed through only for a while: it
    // looks for the package, returns with it and becomes inactive again.
    ASSERT_TRUE(world.RunUntil([&] { return crane->craneStatus == Crane::FindPackage; }, 10.0))
        << "all minus: the second tile turns left into the scrap";
    EXPECT_EQ(Lights(), "11000000000");
    ASSERT_TRUE(world.RunUntil([&] { return crane->craneStatus == Crane::Return; }, 10.0));
    // While the crane carries the package, the package's own picture is hidden and the one hanging
    // from the crane is shown instead, so exactly one of the two is visible.
    EXPECT_TRUE(Get<engine::SpriteRenderer>("Factory/Crane/HangingPackage")->IsEnabled());
    EXPECT_FALSE(package->Picture()->IsEnabled());
    EXPECT_EQ(Get<engine::SpriteRenderer>("Factory/Crane")->sprite, "CraneClosed");
    ASSERT_TRUE(world.RunUntil([&] { return crane->craneStatus == Crane::Inactive; }, 10.0));
    // The comparison is exact, without a tolerance: the package must be back at its starting
    // position, not merely near it.
    EXPECT_EQ(package->GetGameObject()->Position(), start);
    EXPECT_FALSE(package->IsStarted);
    EXPECT_TRUE(package->Picture()->IsEnabled());
    EXPECT_EQ(Lights(), "00000000000");
    EXPECT_TRUE(Get<engine::Button>("Canvas/Start")->IsInteractable())
        << "the reset list restored the start button";
}

TEST_F(FactoryFloorDemoTest, ResetWhileTheCraneCarriesPutsEverythingBack) {
    Click("Start");
    ASSERT_TRUE(world.RunUntil([&] { return crane->craneStatus == Crane::Return; }, 10.0));
    // Lets the crane travel a little with its load, so that the reset has a moved crane, a closed
    // claw and a hidden package to undo.
    world.RunFor(0.2);
    Click("Reset");
    EXPECT_EQ(crane->craneStatus, Crane::Inactive);
    EXPECT_EQ(crane->GetGameObject()->Position(), crane->initialCranePosition);
    EXPECT_EQ(Get<engine::SpriteRenderer>("Factory/Crane")->sprite, "CraneOpen");
    EXPECT_FALSE(Get<engine::SpriteRenderer>("Factory/Crane/HangingPackage")->IsEnabled());
    EXPECT_TRUE(package->Picture()->IsEnabled());
    // The same local position as kStart in the fixture below, which the reset writes to the
    // package.
    EXPECT_EQ(package->GetGameObject()->LocalPosition(), (engine::Vector3{-1.485f, 2.079f, 0}));
    EXPECT_EQ(Lights(), "00000000000");
    EXPECT_TRUE(Get<engine::Button>("Canvas/Start")->IsInteractable());
}

// A floor built in code, for the rules the demo route does not reach.
class FactoryFloorRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        episodes::RegisterEpisodeTypes();
        floor = world.CreateObject("Floor");
        // The floor stays inactive while it is built, so that the components wake only after their
        // fields and neighbours are in place. Start activates it.
        floor->SetActive(false);
        shared = floor->AddComponent<FactoryFloorMinigameShared>();
        shared->InactiveSprite = "Idle";
        shared->ActiveSpriteLeft = "Left";
        shared->ActiveSpriteRight = "Right";
        shared->InactiveTileAlpha = 0.5f;
        // One light per switch; the package's sequence is filled to the same length of 11 below.
        for (int i = 0; i < 11; ++i) {
            auto* light = world.CreateObject("Light" + std::to_string(i), floor)
                              ->AddComponent<engine::SpriteRenderer>();
            light->SetEnabled(false);
            shared->LightsList.emplace_back(light);
        }
        engine::GameObject* box = world.CreateObject("Package", floor);
        box->SetLocalPosition(kStart);
        picture = box->AddComponent<engine::SpriteRenderer>();
        box->AddComponent<engine::BoxCollider2D>()->size = {0.5f, 0.5f};
        // A kinematic body is moved by the package's code and is not pushed by gravity or
        // collisions, yet it still takes part in trigger contacts.
        box->AddComponent<engine::Rigidbody2D>()->bodyType = engine::Rigidbody2D::BodyType::Kinematic;
        package = box->AddComponent<FactoryFloorMinigamePackage>();
        package->PackageSequence.assign(11, 0);
        engine::GameObject* child = world.CreateObject("Adjuster", box);
        // Wider than the package, so it reaches a tile first.
        child->AddComponent<engine::BoxCollider2D>()->size = {0.8f, 0.8f};
        // At 0.8 against the package's 0.5, the adjuster's box extends 0.15 further on each side,
        // which is what lets it raise the sorting order before the package itself arrives.
        adjuster = child->AddComponent<FactoryFloorMinigameSortingOrderAdjuster>();
    }

    // The reset puts the package at this local position, so the tiles lie in its column.
    static constexpr engine::Vector3 kStart{-1.485f, 2.079f, 0.0f};

    // Places a tile in the package's column at height y. The order is the tile's level: the
    // package starts on level 0, and a tile of another level needs a transition entry to take it.
    FactoryFloorMinigameTrack* Tile(const std::string& name, float y, bool vertical, int order = 0) {
        engine::GameObject* object = world.CreateObject(name, floor);
        object->SetLocalPosition({kStart.x, y, 0});
        auto* collider = object->AddComponent<engine::BoxCollider2D>();
        // A trigger reports the package's contact without blocking its way.
        collider->isTrigger = true;
        auto* tile = object->AddComponent<FactoryFloorMinigameTrack>();
        tile->IsVertical = vertical;
        tile->MySortingOrder = order;
        engine::GameObject* belt = world.CreateObject("Belt", object);
        belt->AddComponent<engine::SpriteRenderer>();
        // The belt begins at speed 0, so a later reading of 1 proves that the tile set it running.
        belt->AddComponent<VTL_Episode04::MaterialPanner>()->Speed = 0.0f;
        return tile;
    }
    static VTL_Episode04::MaterialPanner* Belt(FactoryFloorMinigameTrack* tile) {
        return tile->GetGameObject()->FindChild("Belt")->GetComponent<VTL_Episode04::MaterialPanner>();
    }
    // Tiles and switches have to be set up before this call. The step between activation and the
    // start of the run gives the components their first update.
    void Start() {
        floor->SetActive(true);
        world.Step();
        package->StartMinigame();
    }

    engine::testing::TestWorld world;
    engine::GameObject* floor = nullptr;
    FactoryFloorMinigameShared* shared = nullptr;
    FactoryFloorMinigamePackage* package = nullptr;
    FactoryFloorMinigameSortingOrderAdjuster* adjuster = nullptr;
    engine::SpriteRenderer* picture = nullptr;
};

TEST_F(FactoryFloorRulesTest, PlusSendsUpOnAVerticalTileAndMinusLeftOnAHorizontalOne) {
    package->PackageSequence[0] = 1;
    // The package sets off downwards from y 2.079 and meets First at 1. Switch 0 is plus, so this
    // vertical tile sends it back up to Second at 3, where switch 1 is minus and the horizontal
    // tile sends it left.
    auto* first = Tile("First", 1, true);
    auto* second = Tile("Second", 3, false);
    Start();
    // The current track changes on contact, before the turn. The package travels on in its old
    // direction until the transition ends, so the new direction is awaited separately.
    ASSERT_TRUE(world.RunUntil([&] { return package->MyCurrentTrack.Get() == first; }, 3.0));
    EXPECT_EQ(Belt(first)->Direction, (engine::Vector2{-1, 0})) << "plus pans the belt one way";
    EXPECT_EQ(Belt(first)->Speed, 1.0f);
    EXPECT_EQ(first->GetGameObject()->FindChild("Belt")->GetComponent<engine::SpriteRenderer>()->sprite,
              "Right");
    ASSERT_TRUE(world.RunUntil([&] { return package->MoveDirection == engine::Vector3{0, 1, 0}; }, 3.0));
    ASSERT_TRUE(world.RunUntil([&] { return package->MyCurrentTrack.Get() == second; }, 3.0));
    ASSERT_TRUE(world.RunUntil([&] { return !package->IsTransitioning(); }, 3.0));
    EXPECT_EQ(package->MoveDirection, (engine::Vector3{-1, 0, 0}));
    EXPECT_NEAR(package->GetGameObject()->Position().y, 3.0f, 1e-5f)
        << "on the centre line of its new direction";
    EXPECT_EQ(Belt(second)->Direction, (engine::Vector2{1, 0}));
    world.RunFor(0.5);
    // The first belt stops only once the package has left the tile, and it then takes the idle
    // sprite and the alpha of 0.5 from the shared settings.
    EXPECT_FALSE(first->IsTrackActive()) << "a tile left stops its belt";
    EXPECT_EQ(Belt(first)->Speed, 0.0f);
    const auto* idle = first->GetGameObject()->FindChild("Belt")->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(idle->sprite, "Idle");
    EXPECT_EQ(idle->color.a, 0.5f);
}

TEST_F(FactoryFloorRulesTest, TheSequenceWrapsAndArrivesOncePerPass) {
    std::vector<int> arrivals;
    engine::GameObject* listObject = world.CreateObject("Arrives");
    auto* list = listObject->AddComponent<Qv_Episode04::FrameworkActionList>();
    auto step = std::make_unique<Qv_Episode04::FrameworkEventAction>();
    // The listener records the index at the moment the list runs, so the test sees when in a pass
    // the arrival happens as well as how often.
    step->unityEvent.AddListener([&] { arrivals.push_back(package->MyCurrentSequenceIndex); });
    list->actions.push_back(std::move(step));
    package->PackageArrivesSoundAL = list;
    for (int turn = 0; turn < 22; ++turn) {
        package->IncreaseMyCurrentSequenceIndex();
    }
    // From 0, the 10th increase reaches index 10 and the 11th wraps to 0; the 21st and 22nd do the
    // same again. Two passes therefore give two arrivals, both at the last index.
    EXPECT_EQ(arrivals, (std::vector<int>{10, 10}));
    EXPECT_EQ(package->MyCurrentSequenceIndex, 0);
}

TEST_F(FactoryFloorRulesTest, AJammedTileIgnoresTheSwitchButUsesItUp) {
    auto* jammed = Tile("Jammed", 1, true);
    jammed->IsJammed = true;
    // The tile's own vector replaces the direction that the switch would choose. The sequence is
    // all minus, while the belt is set to plus by default, so the two sources can be told apart.
    jammed->DefaultPackageDirectionVector = {1, 0, 0};
    jammed->IsMovingAtStart = true;
    jammed->IsPlusByDefault = true;
    Start();
    EXPECT_EQ(Belt(jammed)->Speed, 1.0f) << "running from the start";
    ASSERT_TRUE(world.RunUntil([&] { return package->MyCurrentTrack.Get() == jammed; }, 3.0));
    // Contact alone does not use up the switch; the index moves on only with the turn.
    EXPECT_EQ(package->MyCurrentSequenceIndex, 0);
    ASSERT_TRUE(world.RunUntil([&] { return !package->IsTransitioning(); }, 3.0));
    EXPECT_EQ(package->MoveDirection, (engine::Vector3{1, 0, 0}));
    EXPECT_EQ(package->MyCurrentSequenceIndex, 1) << "the switch is consumed all the same";
    EXPECT_EQ(Belt(jammed)->Direction, (engine::Vector2{-1, 0})) << "the belt runs as it did at the start";
    // Gives the package time to leave. An ordinary tile would stop its belt then, but one that
    // moves from the start and is jammed keeps running.
    world.RunFor(1.5);
    EXPECT_TRUE(jammed->IsTrackActive()) << "and is never stopped";
    EXPECT_EQ(Belt(jammed)->Speed, 1.0f);
}

TEST_F(FactoryFloorRulesTest, OtherLevelsAreEnteredOnlyFromTheirTransitionTiles) {
    auto* low = Tile("Low", 1, true, 0);
    auto* bridge = Tile("Bridge", -1, true, 1);
    // Jamming Low with a downward vector keeps the package heading straight for the bridge,
    // whatever the switches say.
    low->IsJammed = true;
    low->DefaultPackageDirectionVector = {0, -1, 0};
    Start();
    ASSERT_TRUE(world.RunUntil([&] { return package->MyCurrentTrack.Get() == low; }, 3.0));
    world.RunFor(2.5);
    EXPECT_EQ(package->MyCurrentTrack.Get(), low) << "order 1 ignores an unlisted tile of another level";
    EXPECT_FALSE(bridge->IsTrackActive());

    package->ResetMinigame();
    // The entry belongs to the tile being entered and names the tile it may be entered from, here
    // Low. The first run, without it, is the counter-check.
    bridge->TransitionTracksFromLowerOrUpperLevel.emplace_back(low);
    world.Step();
    package->StartMinigame();
    ASSERT_TRUE(world.RunUntil([&] { return package->MyCurrentTrack.Get() == bridge; }, 5.0))
        << "listed: the bridge takes the package";
    // The bridge has order 1 and the picture ends at 2, so the package is drawn above the tile it
    // is crossing.
    EXPECT_EQ(picture->sortingOrder, 2) << "raised early by the adjuster";
}

TEST_F(FactoryFloorRulesTest, TheAdjusterOnlyRaisesAndAnExitTakesTheTilesOrder) {
    // The floor is active but the package is never started, so no tile contact interferes with the
    // sorting order.
    floor->SetActive(true);
    world.Step();
    picture->sortingOrder = 4;
    engine::LogCapture log;
    // 2 is below the current 4 and is refused, while 6 is accepted. The message must appear once,
    // which shows that the refused call does not log it.
    adjuster->SetSortinOrder(2);
    EXPECT_EQ(picture->sortingOrder, 4);
    adjuster->SetSortinOrder(6);
    EXPECT_EQ(picture->sortingOrder, 6);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Set sorting order to HIGHER order"), 1u);
    // The change comes after about two seconds: at 1.9 the order is still 6, and at 2.1 it has
    // dropped to 1.
    adjuster->SetSortingOrederWithDelay(1);
    world.RunFor(1.9);
    EXPECT_EQ(picture->sortingOrder, 6);
    world.RunFor(0.2);
    EXPECT_EQ(picture->sortingOrder, 1) << "the delayed form may lower it";
}

TEST_F(FactoryFloorRulesTest, BadSequencesAreReportedAndFallBackToMinus) {
    engine::LogCapture log;
    package->PackageSequence = {1, 1};
    Tile("First", 1, true);
    Start();
    // The two given switches are kept and the missing nine are filled with 0, which is minus. The
    // padding goes into the working copy.
    EXPECT_EQ(package->PackageSequenceWorkingCopy, (std::vector<int>{1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(log.Contains("the sequence holds 2 switches instead of 11"));
    package->SetPlusAtIndex(11);
    // Valid indices run from 0 to 10, so 11 is the first one past the end and must be reported,
    // not written.
    EXPECT_TRUE(
        log.Has(engine::LogLevel::Error, "FactoryFloorMinigamePackage: no switch 11 in the sequence"));
}

}  // namespace
