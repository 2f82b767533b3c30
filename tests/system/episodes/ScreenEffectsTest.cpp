/*
 * Checks screen filters and the helpers that drive them, by rendering frames in a test world and
 * reading back materials, fields and log text. Filters sit on a lazily created main camera, and
 * each stepped frame gives them a chance to draw. The driving components, which ease a value,
 * install a whole look or keep a wave centred, are tested for what they do on being enabled and
 * disabled and on direct calls. Several of them act at the moment of enabling, so their objects
 * stay inactive until the fields are set.
 */
#include <gtest/gtest.h>

#include <string>

#include "display/VTL4SetupPPFX.h"
#include "display/ep01/CustomPostprocessingSet.h"
#include "engine/Camera.h"
#include "engine/LogCapture.h"
#include "engine/PackagedImageEffects.h"
#include "engine/Screen.h"
#include "engine/testing/TestWorld.h"
#include "episodes/effects/FilmGrainScreenFilter.h"
#include "episodes/effects/PreserveScreenCenter.h"
#include "episodes/effects/RedScaleScreenFilter.h"
#include "episodes/effects/SetValueBehaviour.h"
#include "episodes/effects/ShockWaveScreenDistortion.h"

using engine::LogLevel;

namespace {

// Effects on a camera's object, drawn by the world's frames.
class ScreenEffectsTest : public ::testing::Test {
protected:
    // T on the main camera's object.
    template <class T>
    T* OnCamera() {
        // Creates the camera on first use. Repeated calls add further components to the same
        // object, so several filters can share one camera.
        return MainCamera()->GetGameObject()->AddComponent<T>();
    }
    // The camera is made on the first request rather than in a setup step, which lets a test first
    // check what happens without a main camera. The tag is what marks it as the main one.
    engine::Camera* MainCamera() {
        if (camera_ == nullptr) {
            engine::GameObject* object = world_.CreateObject("Main Camera");
            object->SetTag(engine::Camera::MainCameraTag);
            camera_ = object->AddComponent<engine::Camera>();
        }
        return camera_;
    }

    engine::testing::TestWorld world_;
    engine::LogCapture log_;
    // Null until MainCamera or OnCamera has been called, so tests may use it directly only after
    // one of them.
    engine::Camera* camera_ = nullptr;
};

TEST_F(ScreenEffectsTest, TheShockWaveSendsItsInputsAfterEachRender) {
    auto* wave = OnCamera<ShockWaveScreenDistortion>();
    world_.Step();
    // A missing shader is a normal state for a filter: it makes no material and the frame still
    // completes.
    EXPECT_EQ(wave->DrawnMaterial(), nullptr) << "without a shader the picture passes unchanged";
    wave->SCShader = "ShockWave";
    wave->PosX = 0.25f;
    wave->Size = 2.0f;
    // The resolution is changed before the frame, because the filter sends the size that is
    // current when it draws.
    engine::Screen::SetResolution(1280, 720);
    world_.Step();
    const engine::Material* material = wave->DrawnMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_TRUE(material->hideAndDontSave);
    // Two frames have run, yet the sent time is one frame past its starting value of 1.
    EXPECT_FLOAT_EQ(material->GetFloat("_TimeX"), 1.0f + 1.0f / 60.0f);
    // The first value carries PosX and the fourth Size. Their distinct numbers would expose
    // swapped inputs, while the two 0.5 values belong to fields this test leaves alone.
    EXPECT_FLOAT_EQ(material->GetFloat("_Value"), 0.25f);
    EXPECT_FLOAT_EQ(material->GetFloat("_Value2"), 0.5f);
    EXPECT_FLOAT_EQ(material->GetFloat("_Value3"), 0.5f);
    EXPECT_FLOAT_EQ(material->GetFloat("_Value4"), 2.0f);
    EXPECT_EQ(material->GetVector("_ScreenResolution"), (engine::Vector4{1280.0f, 720.0f, 0.0f, 0.0f}));

    wave->TimeX = 100.0f;
    world_.Step();
    EXPECT_FLOAT_EQ(wave->TimeX, 0.0f) << "100.0167 starts again from 0, not 0.0167";

    // The material pointer fetched above must not be used from here on, because disabling destroys
    // what it points to.
    wave->SetEnabled(false);
    EXPECT_EQ(wave->DrawnMaterial(), nullptr) << "disabling destroys the filter's own material";
    wave->SetEnabled(true);
    world_.Step();
    EXPECT_NE(wave->DrawnMaterial(), nullptr) << "the next render makes a new one";
}

TEST_F(ScreenEffectsTest, AShockWavePassRisesAndEndsOnItsStartValue) {
    auto* wave = OnCamera<ShockWaveScreenDistortion>();
    wave->Duration = 0.5f;
    wave->LoopOnce();
    EXPECT_FLOAT_EQ(wave->Value, 0.0f);
    // Fifteen frames are 0.25 s, half of the 0.5 s duration, so the value is halfway from 0 to 1.
    // Twenty more pass the end.
    world_.Step(15);
    EXPECT_NEAR(wave->Value, 0.5f, 0.05f);
    world_.Step(20);
    EXPECT_FLOAT_EQ(wave->Value, 0.0f) << "the time of the duration wraps to 0";

    // A duration that is not positive is raised to 0.01 and written back to the field. The time
    // 0.005 is then half a pass.
    wave->Duration = -1.0f;
    EXPECT_FLOAT_EQ(wave->GetValue(0.005f), 0.5f);
    EXPECT_FLOAT_EQ(wave->Duration, 0.01f) << "kept";
    wave->Duration = 2.0f;
    // Half a pass over the range 1 to 3 gives 1 + 2 x 0.5 = 2.
    wave->StartEndLoopValue = {1.0f, 3.0f};
    EXPECT_FLOAT_EQ(wave->GetValue(5.0f), 2.0f) << "5 s wrap to 1 s of 2";
    wave->UseAnimCurve = true;
    // This curve is flat at 2. Without the clamp the value would be 1 + 2 x 2 = 5, outside the
    // range.
    wave->Curve = engine::AnimationCurve::Linear(0.0f, 2.0f, 1.0f, 2.0f);
    EXPECT_FLOAT_EQ(wave->GetValue(0.0f), 3.0f) << "the curve's factor, clamped to 1";
}

TEST_F(ScreenEffectsTest, TheContinuousLoopRunsWhileEnabled) {
    auto* wave = OnCamera<ShockWaveScreenDistortion>();
    wave->LoopOnEnable = true;
    wave->Duration = 1.0f;
    // The wave was already enabled when it was added, before the loop flag was set. Toggling it
    // gives an enabling that sees the flag.
    wave->SetEnabled(false);
    wave->SetEnabled(true);
    world_.Step(30);
    EXPECT_NEAR(wave->Value, 0.5f, 0.02f);
    world_.Step(45);
    EXPECT_NEAR(wave->Value, 0.25f, 0.02f) << "1.25 s: a quarter into the second loop";
}

TEST_F(ScreenEffectsTest, FiltersDisableThemselvesWithoutImageEffects) {
    // Support is switched off before the filters exist, so none of them has a supported frame
    // before the check.
    engine::ImageEffect::SetSupported(false);
    auto* grain = OnCamera<FilmGrainScreenFilter>();
    auto* red = OnCamera<RedScaleScreenFilter>();
    auto* wave = OnCamera<ShockWaveScreenDistortion>();
    world_.Step();
    EXPECT_FALSE(grain->IsEnabled());
    EXPECT_FALSE(red->IsEnabled());
    EXPECT_FALSE(wave->IsEnabled());
}

TEST_F(ScreenEffectsTest, RedScaleLooksItsShaderUpByName) {
    auto* red = OnCamera<RedScaleScreenFilter>();
    world_.Step(2);
    EXPECT_EQ(red->DrawnMaterial(), nullptr) << "no shader of that name: the picture passes unchanged";
    // The shader appears after two frames without it, and the next frame picks it up. A failed
    // lookup is therefore tried again rather than remembered as final.
    world_.WriteContent("Resources/Shaders/RedScale.txt", "red-scale colour");
    world_.Step();
    EXPECT_EQ(red->SCShader, "RedScale");
    ASSERT_NE(red->DrawnMaterial(), nullptr);
    EXPECT_EQ(red->DrawnMaterial()->shader, "RedScale");
}

TEST_F(ScreenEffectsTest, SetValueBehaviourEasesTheFilmGrain) {
    auto* grain = OnCamera<FilmGrainScreenFilter>();
    grain->SCShader = "FilmGrain";
    engine::GameObject* driverObject = world_.CreateObject("Driver");
    // Activation both starts the easing and writes the first value, so target, duration and range
    // have to be in place beforehand.
    driverObject->SetActive(false);
    auto* driver = driverObject->AddComponent<SetValueBehaviour>();
    driver->Target = grain;
    driver->Duration = 1.0f;
    driver->ValueRange = {10.0f, 20.0f};
    driverObject->SetActive(true);
    // The start value is there at once, before any frame has been stepped.
    EXPECT_FLOAT_EQ(grain->Value, 10.0f);
    world_.Step(30);
    EXPECT_NEAR(grain->Value, 15.0f, 0.2f);
    world_.Step();
    // The tolerance covers one frame of easing, 10 / 60 = 0.17, in case the picture was drawn with
    // the value of the frame before.
    EXPECT_NEAR(grain->DrawnMaterial()->GetFloat("_Value"), grain->Value, 0.2f) << "drawn with its strength";
    // By now 71 frames have passed, more than the 60 of the duration, so the value rests exactly
    // on the end of the range.
    world_.Step(40);
    EXPECT_FLOAT_EQ(grain->Value, 20.0f);
    driverObject->SetActive(false);
    EXPECT_FLOAT_EQ(grain->Value, 10.0f) << "reset to the range's start";

    // Duration 0: the end value at once.
    driver->Duration = 0.0f;
    driverObject->SetActive(true);
    EXPECT_FLOAT_EQ(grain->Value, 20.0f);

    // Episode 4's filter has the other interface: nothing drives it.
    auto* fourth = OnCamera<VTL_Episode04::FilmGrainScreenFilter>();
    // The driver is switched off before its target changes, so that its reset goes to the old
    // filter and not to the new one.
    driverObject->SetActive(false);
    driver->Target = fourth;
    driverObject->SetActive(true);
    // With a duration of 0 a driven filter would jump to 20 on activation, so a value still at 32
    // shows that nothing was written.
    EXPECT_FLOAT_EQ(fourth->Value, 32.0f);
}

TEST_F(ScreenEffectsTest, EpisodeOnesFilmLookIsSetAndUnsetOnce) {
    // This also creates the camera that is dereferenced further down.
    OnCamera<engine::VignetteEffect>();
    // The canvas template has to exist as content before it can be loaded by its resource path.
    world_.WriteContent("Resources/UI/FilmOverlay.json", R"({"template": {"name": "FilmOverlay"}})");
    auto* look = world_.CreateWith<VTL_Episode01::CustomPostprocessingSet>("Look");
    look->FilmTexture = "scratches";
    look->CanvasTemplate = engine::Resources::Load<engine::Template>("UI/FilmOverlay");
    ASSERT_NE(look->CanvasTemplate, nullptr);
    // Undoing a look that was never set must do nothing and leave the flag false.
    look->Unset();
    EXPECT_FALSE(look->IsSet);
    look->Set();
    // The repeated call must not install the look again. A second canvas could survive the single
    // Unset and would then be found by name below.
    look->Set();
    engine::GameObject& camera = *camera_->GetGameObject();
    ASSERT_NE(camera.GetComponent<FilmGrainScreenFilter>(), nullptr);
    EXPECT_FLOAT_EQ(camera.GetComponent<FilmGrainScreenFilter>()->Value, 7.0f);
    const auto* film = camera.GetComponent<engine::OldFilmEffect>();
    ASSERT_NE(film, nullptr);
    EXPECT_EQ(film->texture2, "scratches");
    EXPECT_FLOAT_EQ(film->vignette, 1.0f);
    EXPECT_FLOAT_EQ(film->luminosity, 0.0f);
    EXPECT_NE(look->CanvasInstance(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("FilmOverlay"), look->CanvasInstance()) << "one canvas";
    look->Unset();
    // Removal is checked after a frame, which gives the destroyed components and canvas time to
    // disappear.
    world_.Step();
    EXPECT_EQ(camera.GetComponent<FilmGrainScreenFilter>(), nullptr);
    EXPECT_EQ(camera.GetComponent<engine::OldFilmEffect>(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("FilmOverlay"), nullptr);
    EXPECT_FALSE(look->IsSet);
}

TEST_F(ScreenEffectsTest, EpisodeFoursVignetteGoesOnTheMainCamera) {
    // There is no camera yet, so the helper logs the problem and returns instead of failing.
    VTL4SetupPPFX::AddPostProcessingVFXOnMainCamera();
    EXPECT_TRUE(log_.Contains("the post-processing effect is not set"));
    MainCamera();
    VTL4SetupPPFX::AddPostProcessingVFXOnMainCamera();
    // The effect is added twice but removed once, and none may be left afterwards. Adding
    // therefore must not pile up copies that a removal would miss.
    VTL4SetupPPFX::AddPostProcessingVFXOnMainCamera();
    const auto* vignette = camera_->GetComponent<engine::VignetteEffect>();
    ASSERT_NE(vignette, nullptr);
    EXPECT_FLOAT_EQ(vignette->radius, 10.0f);
    EXPECT_FLOAT_EQ(vignette->darkness, 0.8f);
    VTL4SetupPPFX::RemovePostProcessingVFXFromMainCamera();
    world_.Step();
    EXPECT_EQ(camera_->GetComponent<engine::VignetteEffect>(), nullptr);
}

}  // namespace

// A wave's centre held by a keeper on a second object; the keeper starts disabled so that the test sets it
// up.
class PreserveScreenCenterTest : public ScreenEffectsTest {
protected:
    // The 16:9 resolution is set first because the expected viewport positions depend on it. The
    // three targets stand at x -8, 0 and 8 with y 2.5, which is (2.5 + 5) / 10 = 0.75 of the
    // view's height.
    void SetUp() override {
        engine::Screen::SetResolution(1280, 720);
        wave_ = OnCamera<ShockWaveScreenDistortion>();
        keeperObject_ = world_.CreateObject("Keeper");
        keeperObject_->SetActive(false);
        keeper_ = keeperObject_->AddComponent<PreserveScreenCenter>();
        keeper_->CenterableEffect = wave_;
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* target = world_.CreateObject("Target" + std::to_string(i));
            // Orthographic size 5 on 16:9: the view spans x -8.89..8.89 and y -5..5.
            target->SetPosition({-8.0f + 8.0f * static_cast<float>(i), 2.5f, 0.0f});
            keeper_->TransformReferences.push_back(target);
        }
    }
    engine::Vector2 Center() const { return wave_->GetCenter(); }
    // Works out the expected x independently of the camera code, for a camera at x 0. The view is
    // 17.78 wide, so target 2 gives 8 / 17.78 + 0.5 = 0.95, target 1 gives 0.5 and target 0 gives
    // 0.05.
    float ViewportX(int target) const {
        return (-8.0f + 8.0f * static_cast<float>(target)) / (2.0f * 80.0f / 9.0f) + 0.5f;
    }

    ShockWaveScreenDistortion* wave_ = nullptr;
    engine::GameObject* keeperObject_ = nullptr;
    PreserveScreenCenter* keeper_ = nullptr;
};

TEST_F(PreserveScreenCenterTest, TheCentreGoesOnTheTargetSeenThroughTheMainCamera) {
    MainCamera()->GetGameObject()->SetPosition({0.0f, 0.0f, -10.0f});
    // The target is chosen before activation, since enabling the keeper is what centres the wave
    // the first time.
    keeper_->ReferenceTransform = keeper_->TransformReferences[2];
    keeperObject_->SetActive(true);
    EXPECT_EQ(keeper_->ReferenceCamera.Get(), MainCamera()) << "the main camera when none is set";
    EXPECT_NEAR(Center().x, ViewportX(2), 1e-4f);
    EXPECT_NEAR(Center().y, 0.75f, 1e-4f);

    // The new place is the middle of the bottom edge, (0.5, 0) in the viewport, so both
    // coordinates would change if the keeper followed.
    keeper_->TransformReferences[2].Get()->SetPosition({0.0f, -5.0f, 0.0f});
    world_.Step();
    EXPECT_NEAR(Center().y, 0.75f, 1e-4f) << "it does not follow a moving target by itself";
    keeper_->UpdateCenter();
    EXPECT_NEAR(Center().x, 0.5f, 1e-4f);
    EXPECT_NEAR(Center().y, 0.0f, 1e-4f);
}

TEST_F(PreserveScreenCenterTest, SwitchingAndGoingToTargetsWrapAround) {
    engine::GameObject* outside = world_.CreateObject("Outside");
    keeper_->ReferenceTransform = outside;
    keeperObject_->SetActive(true);
    keeper_->SwitchToNextTarget();
    EXPECT_EQ(keeper_->ReferenceTransform, keeper_->TransformReferences[0])
        << "from outside the list: the first";
    EXPECT_NEAR(Center().x, ViewportX(0), 1e-4f);
    // Three switches go from target 0 to 1, to 2 and back to 0.
    keeper_->SwitchToNextTarget();
    keeper_->SwitchToNextTarget();
    keeper_->SwitchToNextTarget();
    EXPECT_EQ(keeper_->ReferenceTransform, keeper_->TransformReferences[0])
        << "after the last: the first again";

    keeper_->GoToTargetAtIndex(1);
    EXPECT_EQ(keeper_->ReferenceTransform, keeper_->TransformReferences[1]);
    EXPECT_EQ(log_.CountAt(LogLevel::Error), 0u);
    // With three targets, 5 becomes 5 - 3 = 2. The call still moves the wave, and the error names
    // the index that was used.
    keeper_->GoToTargetAtIndex(5);
    EXPECT_EQ(keeper_->ReferenceTransform, keeper_->TransformReferences[2]);
    EXPECT_NEAR(Center().x, ViewportX(2), 1e-4f);
    EXPECT_EQ(log_.Count(LogLevel::Error, "Invalid index, using the valid, modded one 2"), 1u);
    // -1 becomes -1 + 3 = 2. In C++ the remainder of -1 by 3 is -1, so a plain remainder would not
    // give a usable index.
    keeper_->GoToTargetAtIndex(-1);
    EXPECT_EQ(keeper_->ReferenceTransform, keeper_->TransformReferences[2])
        << "a negative index counts from the end";

    // No targets: logged, nothing reached past the list.
    engine::GameObject* last = keeper_->TransformReferences[2].Get();
    // With a count of 0 there is no remainder to take and no entry to pick, so both calls have to
    // stop early and keep the last target.
    keeper_->TransformReferences.clear();
    keeper_->SwitchToNextTarget();
    keeper_->GoToTargetAtIndex(3);
    EXPECT_EQ(keeper_->ReferenceTransform.Get(), last);
    // The four errors are the index 5, the index -1 and the two calls on the empty list.
    EXPECT_EQ(log_.CountAt(LogLevel::Error), 4u);
}

TEST_F(PreserveScreenCenterTest, ARememberedCentreScalesWithTheScreen) {
    // The size is changed before the keeper is enabled, because enabling records the current size
    // and centre as the reference for later scaling.
    engine::Screen::SetResolution(1920, 1080);
    keeper_->UseTransform = false;
    keeperObject_->SetActive(true);
    EXPECT_EQ(keeper_->CachedCenter, (engine::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(keeper_->ScreenSize, (engine::Vector2{1920.0f, 1080.0f}));
    // The width alone changes. The remembered x becomes 0.5 x 1280 / 1920 = 0.333, while y is
    // scaled by 1080 / 1080 and stays at 0.5.
    engine::Screen::SetResolution(1280, 1080);
    keeper_->UpdateCenter();
    EXPECT_NEAR(Center().x, 1280.0f * 0.5f / 1920.0f, 1e-4f);
    EXPECT_NEAR(Center().y, 0.5f, 1e-4f);
}
