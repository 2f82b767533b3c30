/*
 * Checks the components that emit particles, react to them or change their system. The emitters
 * switch off a system's own emission or sample points themselves, using its rate, and the tests
 * read back the resulting particles to see where they began and how fast they move. The other
 * tests count events, pauses and sounds raised by particle activity. Most objects are made with
 * Held, get their fields filled in and are then started with Wake, so wiring has to come before
 * Wake.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "EffectsFixture.h"
#include "adventure/Episode03.h"
#include "engine/CircleCollider2D.h"
#include "engine/EventList.h"
#include "engine/LogCapture.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteRenderer.h"
#include "engine/TypeRegistry.h"
#include "episodes/audio/VTLParticleSystemSoundPlayer.h"
#include "episodes/effects/EffectSupport.h"
#include "episodes/effects/EmitFromCustomPaths.h"
#include "episodes/effects/EmitFromTexture.h"
#include "episodes/effects/ParticleSystemSetter.h"
#include "episodes/effects/ParticleTriggerEnter.h"
#include "episodes/effects/VTLRainVFXController.h"
#include "episodes/materials/PanMaterialOverTime.h"

namespace {

using effects_test::EffectsTest;
using engine::ParticleSystem;

TEST(EmissionCarryTest, FractionsOfAParticleAreCarriedToLaterFrames) {
    struct Case {
        float rate;
        float dt;
        int frames;
        int emitted;
        float carried;
    };
    // Each frame adds rate x dt to the remainder, gives out the whole part and keeps the rest. At
    // 10 x 0.016 = 0.16 a frame, six frames reach 0.96 and emit none, while the seventh reaches
    // 1.12, emits one and keeps 0.12. The slow rate is tried at 119 and 121 frames, as the sum at
    // 120 is so close to 1 that rounding would decide. Only the first entry names Case; the others
    // take their type from it.
    for (const Case c : {Case{10.0f, 0.016f, 1, 0, 0.16f},
                         {10.0f, 0.016f, 6, 0, 0.96f},
                         {10.0f, 0.016f, 7, 1, 0.12f},
                         {0.5f, 1.0f / 60, 119, 0, 0.9917f},
                         {0.5f, 1.0f / 60, 121, 1, 0.0083f},
                         {100.0f, 0.1f, 1, 10, 0.0f}}) {
        // Passed by reference and changed by each call, so it has to start at zero for each case
        // and live across its frames.
        float remainder = 0.0f;
        int emitted = 0;
        for (int i = 0; i < c.frames; ++i) {
            emitted += episodes::effects::EmissionDue(remainder, c.rate, c.dt);
        }
        EXPECT_EQ(emitted, c.emitted) << c.rate << " x " << c.frames;
        EXPECT_NEAR(remainder, c.carried, 1e-3f) << c.rate << " x " << c.frames;
    }
}

class ParticleEmitterTest : public EffectsTest {
protected:
    ParticleSystem* System(engine::GameObject* object, float rate) {
        auto* system = object->AddComponent<ParticleSystem>();
        system->emission.rateOverTime = engine::AnimationCurve::Constant(rate);
        // Long enough that particles don't die during the tests, which keeps counts and positions
        // complete. A test about fading has to set a shorter one.
        system->main.startLifetime = 100.0f;
        return system;
    }
    engine::GameObject* Point(const std::string& name, engine::Vector3 at) {
        engine::GameObject* p = world.CreateObject(name);
        p->SetPosition(at);
        return p;
    }
};

TEST_F(ParticleEmitterTest, CustomPathsTakeOverEmissionAndChoosePathsByLength) {
    engine::GameObject* object = Held("Sparks");
    ParticleSystem* system = System(object, 600.0f);
    // Leaves room for the many particles this test gathers; a full system would stop emitting and
    // distort the sample.
    system->main.maxParticles = 10000;
    auto* emitter = Add<EmitFromCustomPaths>(object);
    emitter->ParticleSystem = system;
    // Without scatter a particle begins exactly on its path, so its x alone tells which path it
    // came from.
    emitter->RandomRadius = 0.0f;
    // The start and end velocities have no x part, so x stays as emitted, while y must fall
    // between 1 and 3.
    emitter->VelocityStart = {0, 1, 0};
    emitter->VelocityEnd = {0, 3, 0};
    EmitFromCustomPaths::TransformPath shortPath;
    shortPath.PathTransforms = {Point("A1", {0, 0, 0}), Point("A2", {1, 0, 0})};
    EmitFromCustomPaths::TransformPath longPath;
    // The long path has segments of 2 and 1, so 3 in total against 1 for the short one. Choosing
    // by length gives the short path 1 / (1 + 3) = 0.25, where an even choice would give 0.5.
    longPath.PathTransforms = {Point("B1", {10, 0, 0}), Point("B2", {12, 0, 0}), Point("B3", {12, 1, 0})};
    emitter->Paths = {shortPath, longPath};
    Wake(object);
    world.Step();
    EXPECT_FALSE(system->emission.enabled) << "the system's own emission is off";
    EXPECT_FALSE(system->shape.enabled);
    // Read from the emitter because it holds copies: the local longPath never receives the lengths
    // worked out at the start.
    EXPECT_EQ(emitter->Paths[1].Lengths, (std::vector<float>{2.0f, 1.0f}));
    world.Step(240);
    int onShort = 0;
    for (const engine::Particle& p : system->Particles()) {
        onShort += p.position.x <= 1.0f + 1e-4f ? 1 : 0;
        ASSERT_GE(p.velocity.y, 1.0f - 1e-4f);
        ASSERT_LE(p.velocity.y, 3.0f + 1e-4f);
    }
    const double share = static_cast<double>(onShort) / static_cast<double>(system->ParticleCount());
    EXPECT_GT(system->ParticleCount(), 2000u);
    // With 2000 random draws the share varies by about 0.01, so a tolerance of 0.03 leaves room
    // for chance and still rules out an even split.
    EXPECT_NEAR(share, 0.25, 0.03) << "lengths 1 and 3 take a quarter and three quarters";
}

TEST_F(ParticleEmitterTest, CustomPathsWithoutPathsEmitAtTheOriginAndWithoutASystemLogEveryFrame) {
    engine::LogCapture log;
    engine::GameObject* object = Held("Sparks");
    ParticleSystem* system = System(object, 60.0f);
    Add<EmitFromCustomPaths>(object)->ParticleSystem = system;
    engine::GameObject* broken = Held("Broken");
    Add<EmitFromCustomPaths>(broken);
    // Moved away from the origin, so that x = 0 below shows that the object's own position isn't
    // used when there are no paths.
    object->SetPosition({5, 5, 0});
    Wake(object);
    Wake(broken);
    world.Step(10);
    ASSERT_GT(system->ParticleCount(), 0u);
    EXPECT_EQ(system->Particles()[0].position.x, 0.0f) << "emitted at the world origin without scatter";
    // One error at the start plus one for each of the ten steps makes 11. The missing system
    // doesn't stop the other emitter from working.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Particle System is null!"), 11)
        << "once at start and again every frame";
}

TEST_F(ParticleEmitterTest, TexturePointsAreSampledBetweenNeighboursIncludingLastToFirst) {
    engine::GameObject* object = Held("Logo");
    // The points are relative to the object, so this shift of 100 has to show up in the particles;
    // it is subtracted again below.
    object->SetPosition({100, 0, 0});
    auto* sprite = Add<engine::SpriteRenderer>(object);
    ParticleSystem* system = System(object, 600.0f);
    system->main.maxParticles = 5000;
    system->main.startSpeed = engine::AnimationCurve::Constant(2.0f);
    auto* emitter = Add<EmitFromTexture>(object);
    emitter->SourceSpriteRenderer = sprite;
    emitter->ParticleSystem = system;
    emitter->PositionOffsetCircleRadius = 0.0f;
    emitter->SampleBetweenPoints = true;
    // Corners of a square in order. Neighbours in the list share an edge, and the fourth edge, at
    // x = 0, exists only if the last point is paired with the first.
    emitter->Positions = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    Wake(object);
    world.Step(120);
    int onClosingEdge = 0;
    for (const engine::Particle& p : system->Particles()) {
        // Where it was emitted: it has moved by its velocity for its age since.
        const float x = p.position.x - p.velocity.x * p.age - 100.0f;
        const float y = p.position.y - p.velocity.y * p.age;
        const bool onEdge =
            std::abs(x) < 1e-3f || std::abs(x - 4) < 1e-3f || std::abs(y) < 1e-3f || std::abs(y - 4) < 1e-3f;
        ASSERT_TRUE(onEdge) << x << "," << y;
        // Both ends are left out because the corners (0, 0) and (0, 4) also belong to the other
        // edges and would prove nothing about this one.
        onClosingEdge += std::abs(x) < 1e-3f && y > 0.01f && y < 3.99f ? 1 : 0;
        ASSERT_NEAR(std::hypot(p.velocity.x, p.velocity.y), 2.0f, 1e-3f)
            << "start speed in a random direction";
    }
    EXPECT_GT(onClosingEdge, 0) << "the last point pairs with the first";
}

TEST_F(ParticleEmitterTest, TexturesWithoutPointsEmitNothing) {
    engine::GameObject* object = Held("Logo");
    ParticleSystem* system = System(object, 600.0f);
    auto* emitter = Add<EmitFromTexture>(object);
    emitter->SourceSpriteRenderer = Add<engine::SpriteRenderer>(object);
    emitter->ParticleSystem = system;
    // Positions is still empty, so there is no point to choose. The high rate would soon show any
    // particle emitted in spite of that.
    Wake(object);
    world.Step(30);
    EXPECT_EQ(system->ParticleCount(), 0u);
}

class CountingListener : public engine::Component {
public:
    int calls = 0;
    void Count() { ++calls; }
};

TEST_F(ParticleEmitterTest, FiveParticlesEnteringInOneStepRaiseTheEventOnce) {
    engine::GameObject* zone = world.CreateObject("Zone");
    zone->SetPosition({10, 0, 0});
    auto* circle = zone->AddComponent<engine::CircleCollider2D>();
    circle->isTrigger = true;
    circle->radius = 1.0f;
    engine::GameObject* object = Held("Drip");
    // A rate of zero leaves the five particles emitted by hand as the only ones.
    ParticleSystem* system = System(object, 0.0f);
    system->trigger.enabled = true;
    system->trigger.colliders = {circle};
    auto* relay = Add<ParticleTriggerEnter>(object);
    auto* listener = world.CreateWith<CountingListener>("Listener");
    relay->OnParticleEntered.AddListener([listener] { listener->Count(); });
    Wake(object);
    // The test never sets this field; the relay found the system on its own object when it woke.
    EXPECT_EQ(relay->MyParticleSystem.Get(), system) << "its own object's system";
    engine::EmitParams params;
    // The circle covers x from 9 to 11. At 60 units a second a particle covers one unit in a
    // sixtieth of a second, going from 8.5 to 9.5, which is inside, and then to 10.5, still
    // inside.
    params.SetPosition({8.5f, 0, 0});
    params.SetVelocity({60, 0, 0});
    system->Emit(params, 5);
    world.Step();
    EXPECT_EQ(listener->calls, 1);
    // The single event doesn't tell how many particles came in; the relay's list does.
    EXPECT_EQ(relay->enter.size(), 5u);
    world.Step();
    EXPECT_EQ(listener->calls, 1) << "inside since the last step: no new enter";
}

TEST_F(ParticleEmitterTest, RainPausedTwiceAndResumedOncePlaysAndEpisodeThreePansItsMaterial) {
    engine::GameObject* rain = Held("Rain");
    auto* controller = Add<Qv_Episode03::VTLRainVFXController>(rain);
    // The systems are children added after the controller but before Wake, which is when the
    // controller collects them.
    auto* drops = world.CreateObject("Drops", rain)->AddComponent<ParticleSystem>();
    auto* mist = world.CreateObject("Mist", rain)->AddComponent<ParticleSystem>();
    auto* pan = world.CreateWith<PanMaterialOverTime>("Sheet");
    controller->PanMaterial = pan;
    Wake(rain);
    ASSERT_EQ(controller->particleSystems.size(), 2u);
    controller->PauseRain();
    // Pauses aren't counted, so the one ResumeRain below has to undo both.
    controller->PauseRain();
    EXPECT_TRUE(drops->IsPaused());
    EXPECT_FALSE(pan->IsEnabled());
    controller->ResumeRain();
    EXPECT_TRUE(drops->IsPlaying());
    EXPECT_TRUE(mist->IsPlaying());
    EXPECT_TRUE(pan->IsEnabled());
    engine::GameObject* rain4 = Held("Rain4");
    // The episode 4 controller gets no pan material here, and pausing has to work all the same.
    auto* controller4 = Add<VTL_Episode04::VTLRainVFXController>(rain4);
    auto* drops4 = world.CreateObject("Drops", rain4)->AddComponent<ParticleSystem>();
    Wake(rain4);
    controller4->PauseRain();
    EXPECT_TRUE(drops4->IsPaused());
}

TEST_F(ParticleEmitterTest, SetterChangesSpeedOrderAndEmission) {
    engine::GameObject* object = world.CreateObject("Sparks");
    ParticleSystem* system = System(object, 10.0f);
    auto* renderer = object->AddComponent<engine::ParticleSystemRenderer>();
    auto* setter = object->AddComponent<ParticleSystemSetter>();
    setter->PS = system;
    setter->NewSimulationSpeed = 0.25f;
    setter->NewSortingOrder = 9;
    setter->NewEmissionActive = false;
    // Each call applies its own New field at once, which is why the results are read without a
    // world step.
    setter->SetSimulationSpeed();
    setter->SetSortingOrder();
    setter->SetEmissionActive();
    EXPECT_EQ(system->main.simulationSpeed, 0.25f);
    EXPECT_EQ(renderer->sortingOrder, 9);
    EXPECT_FALSE(system->emission.enabled);
}

}  // namespace

// The player remembers the particle count of the last frame and starts its list when the new count
// is higher. It then stores the new count whether it rose or fell.
TEST_F(ParticleEmitterTest, ThunderPlaysInEachFrameTheStormsParticleCountGrew) {
    auto* list = world.CreateObject("Thunder")->AddComponent<Qv_Episode03::FrameworkActionList>();
    int thunders = 0;
    auto step = std::make_unique<Qv_Episode03::FrameworkEventAction>();
    step->unityEvent.AddListener([&thunders] { ++thunders; });
    list->actions.push_back(std::move(step));
    engine::GameObject* storm = Held("Storm");
    ParticleSystem* system = System(storm, 0.0f);
    // Replaces the 100 seconds set by System, so that the 0.6 seconds run in one case outlast the
    // flashes.
    system->main.startLifetime = 0.5f;
    auto* player = Add<Qv_Episode03::VTLParticleSystemSoundPlayer>(storm);
    player->PlayThunderSoundAL = list;
    Wake(storm);
    world.Step();
    EXPECT_EQ(thunders, 0) << "no particles yet";
    const engine::EmitParams at;
    // The thunders expected are a running total, and count is what the player should remember
    // after the case. The cases build on each other, so their order matters.
    struct Case {
        int emit;
        double seconds;
        int thunders;
        int count;
        const char* what;
    };
    // Counts go 0 to 2, stay at 2, rise to 3, fall to 0 and rise to 1, with thunder at the three
    // rises. Had the player kept its peak of 3, the last flash would be silent.
    for (const Case c : {Case{2, 0.0, 1, 2, "two flashes in one frame thunder once"},
                         {0, 0.0, 1, 2, "a steady count is silent"},
                         {1, 0.0, 2, 3, "one more flash thunders again"},
                         {0, 0.6, 2, 0, "the flashes fading out are silent"},
                         {1, 0.0, 3, 1, "a flash after the fall counts from the fallen count"}}) {
        // Emitting comes before the step, so the player meets the new count within that same
        // frame. An emit of zero leaves the count to the particles already there.
        system->Emit(at, c.emit);
        if (c.seconds > 0.0) {
            world.RunFor(c.seconds);
        } else {
            world.Step();
        }
        EXPECT_EQ(thunders, c.thunders) << c.what;
        EXPECT_EQ(player->_numberOfParticles, c.count) << c.what;
    }
    // Both episodes' names must be known to the registry, though just the episode 3 player is run
    // here.
    for (const char* name :
         {"Qv_Episode03.VTLParticleSystemSoundPlayer", "VTL_Episode04.VTLParticleSystemSoundPlayer"}) {
        EXPECT_NE(engine::TypeRegistry::Find(name), nullptr) << name;
    }
}
