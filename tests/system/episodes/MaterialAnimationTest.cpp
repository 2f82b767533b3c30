/*
 * Runs the components that animate materials, and one that moves an object, over simulated time
 * and compares offsets, colours and shader floats with values worked out from speed and duration.
 * Most tests add a component to an inactive object, fill in its fields and then activate it, so
 * that its start-up code sees the final settings. Results are read from the material or renderer
 * the component writes to, which also shows whether it works on a shared material or on its own
 * copy. Tolerances allow for a few frames of error in timing.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/AnimationCurve.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/Shader.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/testing/TestWorld.h"
#include "episodes/EpisodeTypes.h"
#include "episodes/materials/MaterialPanner.h"
#include "episodes/materials/ObjectPannerWithReset.h"
#include "episodes/materials/PanMaterialOverTime.h"
#include "episodes/materials/PanUV.h"
#include "episodes/materials/SetShaderPropertyByCurve.h"
#include "episodes/materials/SpriteDistort.h"
#include "episodes/materials/ep01/PanTexture.h"
#include "episodes/materials/ep03/CustomElevatorAnimator.h"
#include "episodes/materials/ep04/PanUVRenderer.h"

namespace {

using engine::Vector2;

// Each test gets a fresh world, but the time scale is global, so a test that sets it to 0 has to
// put it back to 1 itself.
class MaterialAnimationTest : public ::testing::Test {
protected:
    void SetUp() override { episodes::RegisterEpisodeTypes(); }

    // A component added to an inactive object, so that its fields are set before it wakes.
    template <class T>
    T* Inactive(const std::string& name, engine::GameObject** object = nullptr) {
        engine::GameObject* made = world.CreateObject(name);
        // Deactivation has to come before the component is added, or the component would wake at
        // once with its default fields. The caller activates the object when the set-up is done.
        made->SetActive(false);
        if (object != nullptr) {
            *object = made;
        }
        return made->AddComponent<T>();
    }
    // The curve-driven float as the renderer draws with it.
    static float Swish(const engine::Renderer& renderer) {
        // Reads the renderer's property block rather than its material, because the driven value
        // is a per-renderer override.
        engine::MaterialPropertyBlock block;
        renderer.GetPropertyBlock(block);
        return block.GetFloat(engine::Shader::PropertyToID("_MaskSwish"));
    }
    static std::shared_ptr<engine::Material> Tinted(float alpha) {
        auto material = std::make_shared<engine::Material>();
        // Red, green and blue all differ, so a fade that touched more than alpha would be noticed.
        material->SetColor("_TintColor", {0.2f, 0.4f, 0.6f, alpha});
        return material;
    }

    engine::testing::TestWorld world;
};

TEST_F(MaterialAnimationTest, PanMaterialOverTimeScrollsAndFadesAfterItsInitialWait) {
    engine::GameObject* object = nullptr;
    auto* pan = Inactive<PanMaterialOverTime>("Fog", &object);
    object->AddComponent<engine::SpriteRenderer>();
    pan->OriginalMaterial = Tinted(0.9f);
    pan->PanSpeed = {0.5f, 0};
    pan->UseFade = true;
    pan->AlphaFadeCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    object->SetActive(true);
    world.RunFor(1.0);
    EXPECT_NEAR(pan->ReferenceMaterial->MainTextureOffset().x, 0.5f, 0.02f);
    EXPECT_EQ(pan->ReferenceMaterial, pan->OriginalMaterial) << "shared without DuplicateMaterial";
    // Brings the total to 17.9 seconds, just short of the 18 second wait, so alpha must still be
    // exactly 0.9. The 0.2 seconds that follow cross the limit before sampling begins.
    world.RunFor(16.9);
    EXPECT_EQ(pan->ReferenceMaterial->GetColor("_TintColor").a, 0.9f) << "no fade before 18 seconds";
    world.RunFor(0.2);
    float lowest = 1.0f;
    float highest = 0.0f;
    // The fade is sampled over 600 frames because its phase is not known here. The curve runs from
    // 0 to 1, yet alpha is expected to swing between 0.1 and 0.25. The near checks show that both
    // ends are reached, and the two inequalities after them that neither is passed.
    for (int frame = 0; frame < 600; ++frame) {
        world.Step();
        const engine::Color tint = pan->ReferenceMaterial->GetColor("_TintColor");
        EXPECT_EQ(tint.b, 0.6f) << "colour kept";
        lowest = std::min(lowest, tint.a);
        highest = std::max(highest, tint.a);
    }
    EXPECT_NEAR(lowest, 0.1f, 0.02f);
    EXPECT_NEAR(highest, 0.25f, 0.02f);
    EXPECT_GE(lowest, 0.1f - 1e-6f);
    EXPECT_LE(highest, 0.25f + 1e-6f);

    const Vector2 before = pan->ReferenceMaterial->MainTextureOffset();
    engine::Time::SetTimeScale(0.0);
    world.Step(10);
    EXPECT_EQ(pan->ReferenceMaterial->MainTextureOffset(), before) << "no scroll while the time scale is 0";
    // The scale is global and would otherwise freeze scrolling in later tests.
    engine::Time::SetTimeScale(1.0);
}

TEST_F(MaterialAnimationTest, PanMaterialOverTimeMakesAFreshCopyAtEachEnabling) {
    engine::GameObject* object = nullptr;
    auto* pan = Inactive<VTL_Episode02::PanMaterialOverTime>("Water", &object);
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    pan->OriginalMaterial = Tinted(1.0f);
    pan->DuplicateMaterial = true;
    object->SetActive(true);
    const auto first = pan->ReferenceMaterial;
    EXPECT_NE(first, pan->OriginalMaterial);
    EXPECT_EQ(renderer->sharedMaterial, first);
    // Switching the component off and on has to produce another copy and hand it to the renderer,
    // so a reference kept from before the switch no longer points to what is drawn.
    pan->SetEnabled(false);
    pan->SetEnabled(true);
    EXPECT_NE(pan->ReferenceMaterial, first);
    EXPECT_EQ(renderer->sharedMaterial, pan->ReferenceMaterial);
}

TEST_F(MaterialAnimationTest, AShaderFloatFollowsItsCurveOnceEveryPause) {
    engine::GameObject* object = nullptr;
    auto* driver = Inactive<SetShaderPropertyByCurve>("Swish", &object);
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    driver->MyRenderer = renderer;
    driver->Curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    driver->CurveAmplitude = 2.0f;
    driver->CurveOffset = 1.0f;
    // Equal limits fix the random delay at three seconds. The curve lasts one second, so the run
    // ends at 1 with 1 x 2 + 1 = 3 and that value holds until the next run starts at 3. The last
    // check, at 3.5 seconds, is again half way through a run and gives 2.
    driver->PauseDelayRange = {3, 3};
    object->SetActive(true);
    const auto value = [&] { return Swish(*renderer); };
    world.RunFor(0.5);
    EXPECT_NEAR(value(), 2.0f, 0.1f) << "curve 0.5 x 2 + 1";
    world.RunFor(1.0);
    EXPECT_EQ(value(), 3.0f) << "the end of the run holds";
    world.RunFor(1.0);
    EXPECT_EQ(value(), 3.0f);
    world.RunFor(1.0);
    EXPECT_NEAR(value(), 2.0f, 0.15f) << "the next run started three seconds after the first";
}

TEST_F(MaterialAnimationTest, AnUnscaledRunGoesOnWhilePausedButNoNewRunStarts) {
    engine::GameObject* object = nullptr;
    auto* driver = Inactive<SetShaderPropertyByCurve>("Swish", &object);
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    driver->MyRenderer = renderer;
    driver->Curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    driver->UseUnscaledTime = true;
    driver->PauseDelayRange = {2, 2};
    object->SetActive(true);
    const auto value = [&] { return Swish(*renderer); };
    // One step at normal speed gets the first run going before scaled time is stopped.
    world.Step();
    engine::Time::SetTimeScale(0.0);
    world.RunFor(1.5);
    EXPECT_EQ(value(), 1.0f) << "the run finished on unscaled time";
    // Three seconds are longer than the two second delay, which shows that the delay counts scaled
    // time although the run itself doesn't.
    world.RunFor(3.0);
    EXPECT_EQ(value(), 1.0f) << "no new run while scaled time stands";
    engine::Time::SetTimeScale(1.0);
    // After 2.2 scaled seconds the delay is over and the second run is about 0.2 seconds old, so
    // the value has dropped well below the 1 it was holding.
    world.RunFor(2.2);
    EXPECT_LT(value(), 1.0f);
}

TEST_F(MaterialAnimationTest, TheElevatorRampsUpLoopsAndRampsDown) {
    engine::GameObject* object = nullptr;
    auto* elevator = Inactive<Qv_Episode03::CustomElevatorAnimator>("Shaft", &object);
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    object->SetActive(true);
    const auto offset = [&] { return renderer->sharedMaterial->MainTextureOffset().y; };
    // Ramping from rest to a speed of 1 within a second covers 0.5, and two more seconds at full
    // speed bring the offset to 2.5. The ramp-down adds another 0.5 and ends at 3.0, well inside
    // the 1.5 seconds given to it.
    world.RunFor(1.0);
    EXPECT_NEAR(offset(), 0.5f, 0.03f);
    world.RunFor(2.0);
    EXPECT_NEAR(offset(), 2.5f, 0.05f);
    elevator->StartEndAnimationCoroutine();
    world.RunFor(1.5);
    EXPECT_NEAR(offset(), 3.0f, 0.06f);
    const float stopped = offset();
    world.RunFor(1.0);
    EXPECT_EQ(offset(), stopped) << "the texture stays where the ramp-down ended";
    EXPECT_FALSE(elevator->ShouldLoop);
}

TEST_F(MaterialAnimationTest, PannersScrollTheirTexturesAtTheirVelocity) {
    engine::GameObject* belt = nullptr;
    auto* panner = Inactive<VTL_Episode04::MaterialPanner>("Belt", &belt);
    auto* beltRenderer = belt->AddComponent<engine::SpriteRenderer>();
    auto shared = std::make_shared<engine::Material>();
    beltRenderer->SetSharedMaterial(shared);
    // Direction times speed times time gives -1 x 2 x 0.5 = -1 for the x offset.
    panner->Direction = {-1, 0};
    panner->Speed = 2.0f;
    belt->SetActive(true);
    world.RunFor(0.5);
    EXPECT_NEAR(beltRenderer->sharedMaterial->MainTextureOffset().x, -1.0f, 0.04f);
    EXPECT_EQ(shared->MainTextureOffset(), (Vector2{})) << "the panner works on its own copy";
    panner->Speed = 0.0f;
    const Vector2 held = beltRenderer->sharedMaterial->MainTextureOffset();
    world.RunFor(0.5);
    EXPECT_EQ(beltRenderer->sharedMaterial->MainTextureOffset(), held);

    engine::GameObject* glass = nullptr;
    auto* distort = Inactive<Qv_Episode03::SpriteDistort>("Glass", &glass);
    glass->AddComponent<engine::SpriteRenderer>();
    // Without a copy the component writes to the very material it was given. It moves the offset
    // of the distortion texture, so that is the one checked here and not the main texture's.
    distort->CreateCopy = false;
    distort->Material = shared;
    distort->PanSpeed = {0, 0.5f};
    glass->SetActive(true);
    world.RunFor(1.0);
    EXPECT_NEAR(shared->GetTextureOffset("_Distort").y, 0.5f, 0.02f) << "a shared material scrolls for all";
    EXPECT_EQ(distort->ReferenceMaterial, shared);
}

TEST_F(MaterialAnimationTest, UVPannersAccumulateAndEpisodeFourAimsByAngle) {
    engine::GameObject* first = nullptr;
    auto* old = Inactive<VTL_Episode01::PanUV>("River", &first);
    auto* mesh = first->AddComponent<engine::MeshRenderer>();
    old->UVSpeed = {0, 2};
    first->SetActive(true);
    // The test never assigns this field; the component fills it in when its object is activated.
    EXPECT_EQ(old->MeshRenderer.Get(), mesh) << "looked up on its object";
    world.RunFor(1.0);
    EXPECT_NEAR(mesh->sharedMaterial->MainTextureOffset().y, 2.0f, 0.05f);

    engine::GameObject* second = nullptr;
    auto* angled = Inactive<VTL_Episode04::PanUVRenderer>("Sign", &second);
    auto* sprite = second->AddComponent<engine::SpriteRenderer>();
    angled->Angle = 90.0f;
    angled->UVSpeedAmplitude = 3.0f;
    // Called by hand while the object is still inactive. An angle of 90 degrees gives the unit
    // direction (0, 1), and the amplitude is left out of it and applied while scrolling: 1 x 3 for
    // one second makes 3.
    angled->SetUVSpeedFromAngle();
    EXPECT_NEAR(angled->UVSpeed.x, 0.0f, 1e-6f);
    EXPECT_NEAR(angled->UVSpeed.y, 1.0f, 1e-6f);
    second->SetActive(true);
    world.RunFor(1.0);
    EXPECT_NEAR(sprite->sharedMaterial->MainTextureOffset().y, 3.0f, 0.1f) << "speed times amplitude";
    EXPECT_NEAR(angled->UvAccumulatedOffset.y, sprite->sharedMaterial->MainTextureOffset().y, 1e-6f);
}

TEST_F(MaterialAnimationTest, PanTextureFollowsTheRealTimeSinceStart) {
    auto* pan = world.CreateWith<VTL_Episode01::PanTexture>("Mask");
    pan->Material = std::make_shared<engine::Material>();
    pan->Speed = {1, 2};
    world.RunFor(1.0);
    // The offset is speed times the clock, not a sum of frame steps, so it is compared with the
    // time since start-up and not with the one second run here.
    const double now = engine::Time::RealtimeSinceStartup();
    const Vector2 offset = pan->Material->GetTextureOffset("_MaskTex");
    EXPECT_NEAR(offset.x, now, 0.02);
    EXPECT_NEAR(offset.y, 2 * now, 0.04);
}

TEST_F(MaterialAnimationTest, TheVerticalPannerWrapsPastItsLowerBound) {
    auto* panner = world.CreateWith<ObjectPannerWithReset>("Strip");
    // Amounts to -1.8 units a second, or -0.03 in a frame of 1/60 second.
    panner->Speed = -0.03f * 60.0f;
    world.Step();
    // The object is placed far down only after a first step, so that start-up is already over. One
    // more step must lift it from -87.3 to -5.41 and leave x and z as they were.
    panner->GetGameObject()->SetPosition({4, -87.3f, 2});
    world.Step();
    EXPECT_NEAR(panner->GetGameObject()->Position().y, -5.41f, 1e-3f);
    EXPECT_EQ(panner->GetGameObject()->Position().x, 4.0f);
    EXPECT_EQ(panner->GetGameObject()->Position().z, 2.0f);
}

}  // namespace
