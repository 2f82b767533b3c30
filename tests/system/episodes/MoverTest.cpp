/*
 * Checks how clouds, a boat and a train move, and when clouds are spawned, wrapped or destroyed.
 * Generators are built from templates that the tests write as content and load back through the
 * resource system, and the clouds they make are inspected as children of the generator. Objects
 * are held inactive while their fields are set and then woken. Frames last 1/60 second, which the
 * expected distances and spawn counts rely on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "EffectsFixture.h"
#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/Template.h"
#include "episodes/effects/CloudGenerator.h"
#include "episodes/effects/CloudMover.h"
#include "episodes/effects/Train.h"
#include "episodes/effects/VTLParallax2D.h"
#include "episodes/effects/ep02/PierBoatController.h"
#include "episodes/effects/ep04/CloudMoverEp04.h"

namespace {

using effects_test::EffectsTest;

class MoverTest : public EffectsTest {
protected:
    // The file is written under "Resources/" with its extension but loaded without either. The
    // template's own name is also what the spawned clouds are called, which lets the tests tell
    // them apart.
    std::shared_ptr<engine::Template> CloudTemplate(const std::string& name, const std::string& mover) {
        world.WriteContent("Resources/Clouds/" + name + ".json",
                           "{\"template\": {\"name\": \"" + name +
                               "\", \"components\": [{\"type\": \"SpriteRenderer\"}, "
                               "{\"type\": \"" +
                               mover + "\"}]}}");
        return engine::Resources::Load<engine::Template>("Clouds/" + name);
    }
    // Equal minimum and maximum make the spawn interval exactly half a second unless a test
    // changes it. All fields are set before the generator wakes.
    template <class Generator>
    Generator* MakeGenerator(const std::string& mover, const std::vector<std::string>& names) {
        engine::GameObject* object = Held("Sky");
        auto* generator = Add<Generator>(object);
        for (const std::string& name : names) {
            generator->CloudPrefabs.push_back(CloudTemplate(name, mover));
        }
        generator->RandomMinSeconds = 0.5f;
        generator->RandomMaxSeconds = 0.5f;
        generator->SortingLayerName = "Sky";
        generator->SortingOrder = -3;
        Wake(object);
        return generator;
    }
    // A set drops duplicates, so it tells which templates were used but not how often.
    static std::set<std::string> ChildNames(const engine::GameObject& parent) {
        std::set<std::string> names;
        for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
            names.insert(parent.Child(i)->GetName());
        }
        return names;
    }
};

TEST_F(MoverTest, GeneratorsNeverDrawTheirLastTemplateUnlessItIsTheOnlyOne) {
    struct Case {
        std::vector<std::string> templates;
        std::set<std::string> made;
    };
    for (const Case& c : {Case{{"A", "B", "C"}, {"A", "B"}}, Case{{"A", "B"}, {"A"}}, Case{{"A"}, {"A"}}}) {
        auto* generator =
            MakeGenerator<VTL_Episode04::VTLCloudGenerator>("VTL_Episode04.VTLCloudMover", c.templates);
        // Thirty seconds at half-second intervals give about sixty draws, enough for each template
        // that can be drawn to turn up. With three templates only A and B appear; a single one is
        // still used.
        world.RunFor(30.0);
        EXPECT_EQ(ChildNames(*generator->GetGameObject()), c.made) << c.templates.size();
        // The generator is removed, and the step carries that out, before the next case builds
        // another one.
        engine::Object::Destroy(generator->GetGameObject());
        world.Step();
    }
}

TEST_F(MoverTest, AGeneratedCloudTakesTheGeneratorsMarginsSortingAndHeight) {
    auto* generator = MakeGenerator<Qv_Episode03::VTLCloudGenerator>("Qv_Episode03.VTLCloudMover", {"A"});
    generator->GetGameObject()->SetPosition({-5, 3, 0});
    // Long enough for the first cloud at 0.5 seconds and too short for the second at 1.0, so there
    // is exactly one child.
    world.RunFor(0.55);
    engine::GameObject& sky = *generator->GetGameObject();
    ASSERT_EQ(sky.ChildCount(), 1u);
    engine::GameObject& cloud = *sky.Child(0);
    const auto* mover = cloud.GetComponent<Qv_Episode03::VTLCloudMover>();
    EXPECT_EQ(mover->LeftMargin, -1600.0f);
    EXPECT_EQ(mover->Rightmargin, 1600.0f);
    EXPECT_EQ(mover->UpMargin, 1000.0f);
    EXPECT_EQ(mover->DownMargin, -1000.0f);
    EXPECT_GE(mover->MoveSpeed, 0.2f);
    EXPECT_LE(mover->MoveSpeed, 0.6f);
    // The generator stands at y = 3 and clouds may appear up to 2 above or below it, which gives 1
    // to 5.
    EXPECT_GE(cloud.Position().y, 1.0f);
    EXPECT_LE(cloud.Position().y, 5.0f);
    EXPECT_EQ(cloud.Position().z, 0.0f);
    const auto* sprite = cloud.GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(sprite->sortingLayerName, "Sky");
    EXPECT_EQ(sprite->sortingOrder, -3);
}

TEST_F(MoverTest, WithoutRandomSpawnDeltaCloudsComeAtTheOneIntervalDrawnAtStart) {
    auto* generator = MakeGenerator<VTL_Episode02::CloudGenerator>("VTL_Episode02.CloudMover", {"A"});
    generator->RandomizeSpawnDelta = false;
    // Widens the range to 0.5 to 3 seconds before the first step, in which the interval is drawn.
    // A fixed interval could not show that the drawn one is kept.
    generator->RandomMaxSeconds = 3.0f;
    world.Step();
    const float interval = generator->currentSpawnDelta;
    std::vector<int> spawnFrames;
    // 1200 frames are 20 seconds. Even at the longest interval of 3 seconds that leaves room for
    // the six spawns required below.
    for (int frame = 0; frame < 1200; ++frame) {
        const std::size_t before = generator->GetGameObject()->ChildCount();
        world.Step();
        if (generator->GetGameObject()->ChildCount() > before) {
            spawnFrames.push_back(frame);
        }
    }
    EXPECT_EQ(generator->currentSpawnDelta, interval);
    ASSERT_GE(spawnFrames.size(), 6u);
    // Gaps are compared with the gap between the first two spawns. The wait before the first spawn
    // is left out because counting starts one step late.
    for (std::size_t i = 2; i < spawnFrames.size(); ++i) {
        EXPECT_EQ(spawnFrames[i] - spawnFrames[i - 1], spawnFrames[1] - spawnFrames[0]) << i;
    }
}

TEST_F(MoverTest, ALevelCloudIsDestroyedOnlyAheadOfItOrBelowItsDownMargin) {
    struct Case {
        engine::Vector3 at;
        bool out;
    };
    engine::GameObject* object = world.CreateObject("Cloud");
    auto* mover = object->AddComponent<VTL_Episode04::VTLCloudMover>();
    world.Step();
    // The bounds test is called directly and the world is not stepped between cases, so the cloud
    // stays alive for the next position. Equal distances on opposite sides give different answers:
    // 21 is out and -21 is not, -17 is out and 17 is not.
    for (const Case c : {Case{{21, 0, 0}, true},
                         {{-21, 0, 0}, false},
                         {{0, -17, 0}, true},
                         {{0, 17, 0}, false},
                         {{19, 15, 0}, false}}) {
        object->SetPosition(c.at);
        EXPECT_EQ(mover->IsCloudOutOfBounds(), c.out) << c.at.x << "," << c.at.y;
    }
}

TEST_F(MoverTest, AWrappingCloudMovingLeftReappearsAtTheRightMarginWithANewSpeed) {
    engine::GameObject* object = Held("Cloud");
    object->SetPosition({-19.9f, 4, 3});
    auto* mover = Add<VTL_Episode04::CloudMoverEp04>(object);
    // Even the lowest speed covers 6 / 60 = 0.1 in one frame, which takes the cloud from -19.9 to
    // the left margin at -20, so a single step is enough for the wrap. The height is kept, but z
    // goes from 3 to 0.
    mover->MoveSpeedRange = {6, 12};
    mover->MoveDirectionScale = {-1, 0, 0};
    Wake(object);
    world.Step();
    EXPECT_EQ(object->Position().x, 20.0f);
    EXPECT_EQ(object->Position().y, 4.0f);
    EXPECT_EQ(object->Position().z, 0.0f);
}

TEST_F(MoverTest, AParallaxCloudWithoutXScrollGainsTheWholeElapsedDistanceEachFrame) {
    engine::GameObject* camera = world.CreateObject("Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    camera->SetPosition({0, 2, -10});
    engine::GameObject* object = Held("Cloud");
    auto* layer = Add<Qv_Episode03::VTLParallax2D>(object);
    layer->yScroll = true;
    layer->depth = 0.5f;
    auto* mover = Add<Qv_Episode03::VTLCloudMover>(object);
    mover->MoveSpeed = 1.0f;
    mover->Rightmargin = 1000.0f;
    Wake(object);
    float previous = 0.0f;
    float previousStep = 0.0f;
    for (int frame = 1; frame <= 60; ++frame) {
        world.Step();
        // Frame n adds about n/60, not a constant 1/60, so the step itself must keep growing.
        // After 60 frames the sum is 60 x 61 / 120 = 30.5. Vertically the cloud stays at 2 x 0.5 =
        // 1.
        const float step = object->Position().x - previous;
        EXPECT_GT(step, previousStep - 1e-6f) << "speeds up";
        previousStep = step;
        previous = object->Position().x;
        EXPECT_NEAR(object->Position().y, 1.0f, 1e-5f) << "the parallax place: camera y times depth";
    }
    EXPECT_NEAR(previous, 60.0f * 61.0f / 120.0f, 0.01f) << "the sum of 1/60 .. 60/60 seconds";
}

TEST_F(MoverTest, BoatIsDestroyedPastEitherBoundAndTheTrainFallsForEver) {
    engine::GameObject* boat = Held("Boat");
    boat->SetPosition({19.5f, 0, 0});
    Add<VTL_Episode02::PierBoatController>(boat);
    Wake(boat);
    // A raw pointer would dangle once the boat is destroyed, while this reference then reads as
    // null. The two runs place the crossing between 0.45 and 0.55 seconds.
    engine::Ref<engine::GameObject> watched = boat;
    world.RunFor(0.45);
    EXPECT_TRUE(watched.Get() != nullptr);
    world.RunFor(0.1);
    EXPECT_TRUE(watched.Get() == nullptr);
    engine::GameObject* train = world.CreateObject("Train");
    train->AddComponent<Train>();
    world.RunFor(2.0);
    // Two seconds of falling at 5 units a second.
    EXPECT_NEAR(train->Position().y, -10.0f, 0.1f);
}

}  // namespace
