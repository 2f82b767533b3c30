/*
 * Checks how several components fit orthographic cameras, viewports and canvases to the screen.
 * Most cases set a resolution, build a camera, attach a fitter while the object is inactive and
 * then activate it. Some fitters act at once, others only after two frames, so the number of steps
 * before a check matters. Later changes reach the subscribed fitters through
 * VTLResolutionChangeDispatcher, which the cases raise by hand after changing the resolution.
 */
#include <gtest/gtest.h>

#include "adventure/Episode04.h"
#include "display/CameraAspectEnforcer.h"
#include "display/CameraAspectEnforcerNew.h"
#include "display/CameraAspectRatioUltimateEnforcer.h"
#include "display/CameraCopyViewportRect.h"
#include "display/EventCameraEnforcer.h"
#include "display/VTLCameraSizeEnforcer.h"
#include "display/VTLResolutionChangeDispatcher.h"
#include "engine/Camera.h"
#include "engine/LogCapture.h"
#include "engine/Screen.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"

using engine::LogLevel;

namespace {

// Cameras fitted to screens of several shapes, for scenes made for 16:9.
class CameraFittingTest : public ::testing::Test {
protected:
    // The size is set after the camera exists but before a fitter is attached, so it is the size
    // the fitter starts from.
    engine::Camera* MakeCamera(const char* name, float size) {
        auto* camera = world_.CreateWith<engine::Camera>(name);
        camera->orthographicSize = size;
        return camera;
    }

    // Adds T to an inactive object with a camera, so that its fields are set before it is created.
    template <class T>
    T* Fitter(engine::Camera* camera) {
        // The object is handed back still inactive. The caller sets the remaining fields and then
        // calls SetActive(true), which is the moment the fitter starts working.
        engine::GameObject* object = camera->GetGameObject();
        object->SetActive(false);
        T* fitter = object->AddComponent<T>();
        return fitter;
    }

    // Members are built in this order and destroyed in reverse, so the log capture begins after
    // the world is up and ends before the world is taken down.
    engine::testing::TestWorld world_;
    engine::LogCapture log_;
};

// On a screen narrower than 16:9 the size grows by (16/9) / (width/height). For 4:3 that is 4/3,
// so 5.4 becomes 7.2 and 6 becomes 8. For 5:4 it is 1.4222, giving 7.68 and 8.5333.
struct ScreenCase {
    int width;
    int height;
    float newSize;       // CameraAspectEnforcerNew, from its reference 5.4 (camera at 6)
    float ultimateSize;  // CameraAspectRatioUltimateEnforcer with its defaults (camera at 6)
    float onceSize;      // the one-shot CameraAspectEnforcer (camera at 6)
};

// At exactly 16:9 the first fitter replaces 6 by its reference of 5.4, while on the wider screen
// it leaves the 6 alone. The other two keep 6 in both cases, so a camera is not zoomed in to fill
// a wide screen.
TEST_F(CameraFittingTest, CameraSizesForTheScreenShapes) {
    for (const ScreenCase& c : {ScreenCase{1024, 768, 7.2f, 7.2f, 8.0f},           // 4:3
                                ScreenCase{1920, 1080, 5.4f, 6.0f, 6.0f},          // exactly 16:9
                                ScreenCase{2560, 1080, 6.0f, 6.0f, 6.0f},          // wider
                                ScreenCase{1280, 1024, 7.68f, 7.68f, 8.5333f}}) {  // 5:4
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // The resolution comes before the cameras, because two of the fitters read it as soon as
        // their objects are activated.
        engine::Screen::SetResolution(c.width, c.height);
        engine::Camera* fresh = MakeCamera("New", 6.0f);
        Fitter<VTL_Episode02::CameraAspectEnforcerNew>(fresh);
        engine::Camera* ultimate = MakeCamera("Ultimate", 6.0f);
        Fitter<CameraAspectRatioUltimateEnforcer>(ultimate)->MyCamera = ultimate;
        engine::Camera* once = MakeCamera("Once", 6.0f);
        Fitter<VTL_Episode01::CameraAspectEnforcer>(once);
        for (engine::Camera* camera : {fresh, ultimate, once}) {
            camera->GetGameObject()->SetActive(true);
        }
        EXPECT_NEAR(ultimate->orthographicSize, c.ultimateSize, 1e-4f) << "fitted when enabled";
        EXPECT_NEAR(once->orthographicSize, c.onceSize, 1e-4f) << "fitted when created";
        EXPECT_NEAR(fresh->orthographicSize, 6.0f, 1e-4f) << "not before two frame ends";
        world_.Step(2);
        EXPECT_NEAR(fresh->orthographicSize, c.newSize, 1e-4f);
        // The old cameras and their fitters are removed, and a frame is run to carry that out,
        // before the next shape is set. Each shape then starts from a size of 6 again.
        for (engine::Camera* camera : {fresh, ultimate, once}) {
            engine::Object::Destroy(camera->GetGameObject());
        }
        world_.Step();
    }
}

// The fit has to start from the unfitted size each time. From 6 a 4:3 screen gives 8; fitting the
// fitted 8 again would give 10.67, and more with each further change.
TEST_F(CameraFittingTest, RepeatedResolutionChangesDoNotCompoundEpisodeFoursFit) {
    engine::Screen::SetResolution(1024, 768);
    engine::Camera* camera = MakeCamera("Main", 6.0f);
    Fitter<VTL_Episode04::CameraAspectEnforcer>(camera);
    camera->GetGameObject()->SetActive(true);
    world_.Step(2);
    EXPECT_NEAR(camera->orthographicSize, 8.0f, 1e-4f);
    VTLResolutionChangeDispatcher::Instance()->OnResolutionChange();
    world_.Step(2);
    VTLResolutionChangeDispatcher::Instance()->OnResolutionChange();
    world_.Step(2);
    EXPECT_NEAR(camera->orthographicSize, 8.0f, 1e-4f) << "from the size before fitting, not from 8";
    engine::Screen::SetResolution(1920, 1080);
    VTLResolutionChangeDispatcher::Instance()->OnResolutionChange();
    world_.Step(2);
    EXPECT_NEAR(camera->orthographicSize, 6.0f, 1e-4f) << "a 16:9 screen gets the scene's size back";
    // A size someone else set is the new size to fit from.
    camera->orthographicSize = 3.0f;
    engine::Screen::SetResolution(1024, 768);
    VTLResolutionChangeDispatcher::Instance()->OnResolutionChange();
    world_.Step(2);
    // 3 * 4/3 = 4. A fitter that still worked from the remembered 6 would give 8 here, so it has
    // to notice that the current size is not the one it last set.
    EXPECT_NEAR(camera->orthographicSize, 4.0f, 1e-4f);
}

TEST_F(CameraFittingTest, FittersFollowTheDispatcherOnlyWhileEnabled) {
    engine::Screen::SetResolution(1920, 1080);
    engine::Camera* main = MakeCamera("Main", 5.0f);
    // This component marks the camera whose size the UI camera takes over. The UI camera starts at
    // 1, so the 5 checked below can only have been copied.
    main->GetGameObject()->AddComponent<Qv_Episode04::FrameworkMainCamera>();
    engine::Camera* ui = MakeCamera("UI", 1.0f);
    Fitter<VTLCameraSizeEnforcer>(ui);
    ui->GetGameObject()->SetActive(true);
    engine::Camera* fresh = MakeCamera("New", 5.4f);
    Fitter<VTL_Episode01::CameraAspectEnforcerNew>(fresh);
    fresh->GetGameObject()->SetActive(true);
    world_.Step(2);
    EXPECT_FLOAT_EQ(ui->orthographicSize, 5.0f) << "the UI camera follows the main camera";

    // Three frames pass without a raise and the copy stays at 5: the size is not followed frame by
    // frame.
    main->orthographicSize = 7.0f;
    world_.Step(3);
    EXPECT_FLOAT_EQ(ui->orthographicSize, 5.0f) << "only after creation or a raise";
    engine::Screen::SetResolution(1024, 768);
    // Changing the resolution alone does not notify the fitters; this call does. The work then
    // waits for the second frame, which is why 5 is still expected after one step and 7 after two.
    VTLResolutionChangeDispatcher::Instance()->OnResolutionChange();
    world_.Step(1);
    EXPECT_FLOAT_EQ(ui->orthographicSize, 5.0f) << "read at the end of the following frame";
    world_.Step(1);
    EXPECT_FLOAT_EQ(ui->orthographicSize, 7.0f);
    EXPECT_NEAR(fresh->orthographicSize, 7.2f, 1e-4f);

    fresh->GetGameObject()->SetActive(false);
    engine::Screen::SetResolution(1280, 1024);
    VTLResolutionChangeDispatcher::Instance()->OnResolutionChange();
    world_.Step(2);
    // For 1280 x 1024 an enabled fitter would have set 7.68. The unchanged 7.2 shows that
    // disabling ends the subscription.
    EXPECT_NEAR(fresh->orthographicSize, 7.2f, 1e-4f) << "a disabled fitter is not subscribed";
}

TEST_F(CameraFittingTest, TheDispatcherIsNoneOnceTheApplicationQuits) {
    // The first call creates the dispatcher and its object on demand, and later calls return the
    // same one.
    VTLResolutionChangeDispatcher* dispatcher = VTLResolutionChangeDispatcher::Instance();
    ASSERT_NE(dispatcher, nullptr);
    EXPECT_EQ(dispatcher->GetGameObject()->GetName(), "VTLResolutionChangeDispatcher");
    EXPECT_EQ(VTLResolutionChangeDispatcher::Instance(), dispatcher);
    dispatcher->OnResolutionChange();  // no subscriber: nothing happens
    engine::Object::Destroy(dispatcher->GetGameObject());
    world_.Step();
    // Once the dispatcher has been destroyed, asking for it yields null and does not build a new
    // one, so callers have to check the result.
    EXPECT_EQ(VTLResolutionChangeDispatcher::Instance(), nullptr);
    engine::Camera* fresh = MakeCamera("New", 5.4f);
    Fitter<VTL_Episode03::CameraAspectEnforcerNew>(fresh);
    // Enabling would subscribe and disabling would unsubscribe, and here both happen with no
    // dispatcher. Neither may dereference the null instance or bring an object to life.
    fresh->GetGameObject()->SetActive(true);
    fresh->GetGameObject()->SetActive(false);
    EXPECT_EQ(VTLResolutionChangeDispatcher::Instance(), nullptr) << "no new dispatcher during shutdown";
}

TEST_F(CameraFittingTest, TheUltimateEnforcerLooksForACameraOrDisablesItself) {
    engine::Screen::SetResolution(1024, 768);
    // No camera exists in the world at this point, so both fallbacks fail in turn: first the same
    // object, then the main camera. Creating the camera further down any earlier could change the
    // outcome.
    engine::GameObject* bare = world_.CreateObject("Bare");
    bare->SetActive(false);
    auto* lost = bare->AddComponent<CameraAspectRatioUltimateEnforcer>();
    bare->SetActive(true);
    EXPECT_TRUE(log_.Has(LogLevel::Info, "No camera, getting from the same object"));
    EXPECT_TRUE(log_.Has(LogLevel::Info, "No camera, getting the main camera"));
    EXPECT_TRUE(log_.Has(LogLevel::Error, "No camera at all, disabling script"));
    EXPECT_FALSE(lost->IsEnabled());

    engine::Camera* own = MakeCamera("Own", 5.0f);
    Fitter<CameraAspectRatioUltimateEnforcer>(own);
    own->GetGameObject()->SetActive(true);
    // The result does not depend on the camera's own 5, which in proportion would give 6.67.
    // MyCamera was left unset, so the camera was found on the same object.
    EXPECT_NEAR(own->orthographicSize, 7.2f, 1e-4f) << "19.2 * 768 / 2048";
}

TEST_F(CameraFittingTest, TheViewportIsCopiedWhenItsHeightOrYDiffers) {
    engine::Camera* reference = MakeCamera("Reference", 6.0f);
    engine::Camera* mine = MakeCamera("Mine", 5.0f);
    auto* copier = world_.CreateWith<CameraCopyViewportRect>("Copier");
    copier->ReferenceCamera = reference;
    copier->MyCamera = mine;
    // Only x and width differ from the viewport of the other camera, so the rectangle is not
    // copied, although the orthographic size is taken over in the same frame.
    reference->rect = {0.25f, 0.0f, 0.5f, 1.0f};
    world_.Step();
    EXPECT_FLOAT_EQ(mine->rect.x, 0.0f) << "x and width alone are not copied";
    EXPECT_FLOAT_EQ(mine->orthographicSize, 6.0f);
    // Now y and height differ too, and the whole rectangle is copied, including the x of 0.25 that
    // was ignored before.
    reference->rect = {0.25f, 0.1f, 0.5f, 0.8f};
    world_.Step();
    EXPECT_FLOAT_EQ(mine->rect.x, 0.25f);
    EXPECT_FLOAT_EQ(mine->rect.height, 0.8f);
}

TEST_F(CameraFittingTest, ACanvasIsBoundAgainWhenItsCameraIsLost) {
    engine::Camera* first = MakeCamera("First", 5.0f);
    // The tag is what makes a camera the main one. It is set before the enforcer is added, as the
    // canvas is bound at that moment, without a frame in between.
    first->GetGameObject()->SetTag(engine::Camera::MainCameraTag);
    auto* canvas = world_.CreateWith<engine::Canvas>("Canvas");
    canvas->GetGameObject()->AddComponent<VTL_Episode04::EventCameraEnforcer>();
    EXPECT_EQ(canvas->worldCamera.Get(), first);
    engine::Object::Destroy(first->GetGameObject());
    world_.Step();
    engine::Camera* second = MakeCamera("Second", 5.0f);
    second->GetGameObject()->SetTag(engine::Camera::MainCameraTag);
    // The enforcer goes on checking after the first binding: a frame with no camera passes, then
    // the newly tagged one is picked up in the next.
    world_.Step();
    EXPECT_EQ(canvas->worldCamera.Get(), second);
}

}  // namespace
