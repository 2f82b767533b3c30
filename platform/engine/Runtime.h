#pragma once

#include <cstdint>
#include <vector>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Dispatcher.h"
#include "engine/GUILayout.h"
#include "engine/Input.h"
#include "engine/Physics2D.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/RoutineScheduler.h"
#include "engine/RuntimeOptions.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Status.h"
#include "engine/Tween.h"
#include "engine/ui/ScreenOverlays.h"

namespace engine {

class Camera;

// One running game: clock, objects, scenes, routines, resources, preferences, input and the
// application services. One runtime exists at a time; the engine's static accessors (Time,
// SceneManager, Resources, Prefs, Input, Application) read the current one.
//
// The frame order, fixed here and nowhere else:
//   0. the immediate-mode layout of the frame before is dropped
//   1. pending scene loads and unloads complete (objects awake and enabled, then notifications)
//   2. input events, then the input-applied listeners, then application focus / pause events
//   3. fixed steps, 0..n from the accumulated scaled time: FixedUpdate, the 2D physics step (trigger
//      exits, then enters), then fixed-update routines
//   3b. pointer press and release on 2D colliders
//   4. Start of components that have not started (before their first update)
//   5. Update, in creation order, then the tweens that play
//   6. routines resume: next frame, scaled and real time, conditions, wait objects, operations
//   7. LateUpdate, in creation order
//   8. draw: the immediate-mode pass (OnGUI, in creation order); nothing else in headless runs
//   9. end-of-frame routines
//  10. deferred destroys
//  11. a requested quit: OnApplicationQuit, the quitting event, the preferences are saved
// When the runtime ends, its objects go first and then the reset list runs (engine/ResetList.h), so
// that no class-level state outlives the run.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool HasCurrent();

    // Reads the content folder's build list.
    Status LoadBuildList();

    void Step();
    void RunFrames(std::int64_t frames);
    // Whole frames until the unscaled time has advanced by seconds (virtual clock).
    void RunFor(double seconds);
    bool HasQuit() const { return quit_; }
    // The preferences could not be written at the quit: values of this run are lost.
    bool QuitSaveFailed() const { return quitSaveFailed_; }

    const RuntimeOptions& Options() const { return options_; }
    Clock& GetClock() { return clock_; }
    Dispatcher& GetDispatcher() { return dispatcher_; }
    RoutineScheduler& Routines() { return routines_; }
    SceneManager& GetScenes() { return scenes_; }
    Resources& GetResources() { return resources_; }
    Prefs& GetPrefs() { return prefs_; }
    Input& GetInput() { return input_; }
    Application& GetApplication() { return application_; }
    ScreenOverlays& GetScreenOverlays() { return overlays_; }
    Physics2D& GetPhysics2D() { return physics2D_; }
    Tweens& GetTweens() { return tweens_; }
    Screen& GetScreen() { return screen_; }
    GUILayout& GetGUILayout() { return guiLayout_; }
    // The live cameras, in the order they were enabled.
    std::vector<Camera*>& GetCameras() { return cameras_; }
    std::int64_t FixedStepCount() const { return fixedSteps_; }

private:
    static constexpr int kMaxFixedStepsPerFrame = 8;

    void RunFixedSteps();
    void HandleQuit();
    void Pace();

    RuntimeOptions options_;
    Clock clock_;
    Dispatcher dispatcher_;
    RoutineScheduler routines_;
    Application application_;
    Input input_;
    std::vector<Camera*> cameras_;
    Prefs prefs_;
    Resources resources_;
    // Before the scenes, so it outlives the colliders in them.
    Physics2D physics2D_;
    Tweens tweens_;
    SceneManager scenes_;
    ScreenOverlays overlays_;
    Screen screen_;
    GUILayout guiLayout_;
    std::int64_t fixedSteps_ = 0;
    bool quit_ = false;
    bool quitSaveFailed_ = false;
    std::chrono::steady_clock::time_point frameStart_;
};

}  // namespace engine
