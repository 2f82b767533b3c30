/*
 * Builds one run of the engine and drives it frame by frame. The constructor publishes the runtime
 * in g_current, which the log's time source and the static accessors read, so everything they
 * reach needs a live runtime. RunFrames and RunFor repeat Step until their goal or the quit flag,
 * which HandleQuit sets at the end of a frame. The destructor tears the run down while g_current
 * still points to it.
 */
#include "engine/Runtime.h"

#include <cmath>
#include <thread>

#include "engine/ContentBundle.h"
#include "engine/EngineTypes.h"
#include "engine/FileSystem.h"
#include "engine/ImageEffect.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ResetList.h"

namespace engine {

namespace {

Runtime* g_current = nullptr;

void RuntimeTime(double& time, std::int64_t& frame) {
    if (g_current != nullptr) {
        time = g_current->GetClock().UnscaledTime();
        frame = g_current->GetClock().FrameCount();
    }
}

ApplicationSettings SettingsOf(const RuntimeOptions& options) {
    ApplicationSettings settings;
    settings.platform = options.platform;
    settings.language = options.language;
    settings.persistentDataPath = options.persistentDataFolder;
    settings.streamingAssetsPath = options.streamingAssetsFolder;
    settings.dataPath = options.contentFolder;
    return settings;
}

std::string ResourcesFolder(const RuntimeOptions& options) {
    return options.contentFolder.empty() ? std::string()
                                         : FileSystem::Join(options.contentFolder, "Resources");
}

}  // namespace

// The members are built in the order the class declares them: options_ comes first, so the others
// read it and not the moved-from parameter. g_current is set only in the body, so no member
// constructor can use Current().
Runtime::Runtime(RuntimeOptions options)
    : options_(std::move(options)),
      clock_(options_.frameTime, options_.realtime),
      application_(SettingsOf(options_)),
      prefs_(options_.persistentDataFolder),
      resources_(ResourcesFolder(options_)),
      screen_(options_.screenWidth, options_.screenHeight),
      frameStart_(std::chrono::steady_clock::now()) {
    g_current = this;
    Log::SetTimeSource(&RuntimeTime);
    if (!options_.persistentDataFolder.empty()) {
        std::vector<std::string> written = {std::string(Prefs::kFileName),
                                            std::string(Prefs::kFileName) + ".bad",
                                            std::string(Prefs::kFileName) + ".bad.*"};
        written.insert(written.end(), options_.writtenFiles.begin(), options_.writtenFiles.end());
        for (const std::string& file :
             FileSystem::RemoveLeftoverTemporaryFiles(options_.persistentDataFolder, written)) {
            Log::Warning("Removed " + file + ", left over from a write that did not finish");
        }
    }
    RegisterEngineTypes();
    Random::InitState(options_.randomSeed);
}

Runtime::~Runtime() {
    // Unloading goes through Runtime::Current() to reach the dispatcher, so g_current must stay
    // set until the end.
    scenes_.UnloadAll();
    dispatcher_.ProcessDestroys();
    // Bundles belong to the run that opened them; the next runtime starts without them.
    ContentBundle::UnloadAll();
    routines_.Clear();
    // Class-level state belongs to the run: the next runtime starts as a fresh process would.
    ResetList::RunAll();
    Log::SetTimeSource(nullptr);
    g_current = nullptr;
}

Runtime& Runtime::Current() {
    return *g_current;
}

bool Runtime::HasCurrent() {
    return g_current != nullptr;
}

Status Runtime::LoadBuildList() {
    return scenes_.ReadBuildList(options_.contentFolder);
}

void Runtime::Step() {
    if (quit_) {
        return;
    }
    // Taken before any work, so that Pace sleeps only for what is left of the frame.
    frameStart_ = std::chrono::steady_clock::now();
    clock_.BeginFrame();
    guiLayout_.BeginFrame();
    scenes_.ProcessPending();
    input_.BeginFrame();
    application_.DeliverEvents();
    RunFixedSteps();
    physics2D_.SendMouseEvents();
    dispatcher_.RunStarts();
    dispatcher_.Run(Callback::Update);
    tweens_.Step(static_cast<float>(clock_.DeltaTime()));
    routines_.Resume(RoutineScheduler::Phase::Frame, clock_.FrameCount(), fixedSteps_, clock_.ScaledTime(),
                     clock_.RealtimeSinceStartup());
    dispatcher_.Run(Callback::LateUpdate);
    // The draw: headless, only the full-screen effects see a picture.
    ImageEffect::RenderAll();
    dispatcher_.Run(Callback::GUI);
    routines_.Resume(RoutineScheduler::Phase::EndOfFrame, clock_.FrameCount(), fixedSteps_,
                     clock_.ScaledTime(), clock_.RealtimeSinceStartup());
    dispatcher_.ProcessDestroys();
    HandleQuit();
    Pace();
}

// Six frames of 1/60 s hold 0.1 s, exactly five steps of 0.02 s. Rounding can leave the last
// backlog a hair short, and without the 1e-9 that step would slip into the next frame. A long
// frame runs at most 8 steps, 0.16 s at that length.
void Runtime::RunFixedSteps() {
    int steps = 0;
    // A small tolerance keeps 0.02 s steps in step with 1/60 s frames despite rounding.
    while (clock_.FixedBacklog() >= clock_.FixedDeltaTime() - 1e-9 && steps < kMaxFixedStepsPerFrame) {
        ++steps;
        ++fixedSteps_;
        clock_.BeginFixedStep();
        dispatcher_.Run(Callback::FixedUpdate);
        physics2D_.Step();
        routines_.Resume(RoutineScheduler::Phase::Fixed, clock_.FrameCount(), fixedSteps_,
                         clock_.ScaledTime(), clock_.RealtimeSinceStartup());
        clock_.EndFixedSteps();
    }
}

void Runtime::HandleQuit() {
    if (!Application::IsQuitRequested()) {
        return;
    }
    dispatcher_.RunQuit();
    Application::Quitting().Invoke();
    // Saved after the quit callbacks and the event, so values they set are written too. A failed
    // save does not stop the quit; it is only logged and remembered.
    if (Status s = prefs_.SaveIfDirty(); !s) {
        Log::Error("Preferences could not be saved at quit: " + s.Message());
        quitSaveFailed_ = true;
    }
    quit_ = true;
}

void Runtime::Pace() {
    if (!options_.realtime) {
        return;
    }
    const int target = Application::TargetFrameRate();
    // A target of 50 gives 0.02 s; zero or a negative target falls back to frameTime. A deadline
    // already past returns at once, and the next frame measures from its own start, so lost time
    // is not caught up.
    const double frame = target > 0 ? 1.0 / target : options_.frameTime;
    std::this_thread::sleep_until(frameStart_ +
                                  std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                      std::chrono::duration<double>(frame)));
}

void Runtime::RunFrames(std::int64_t frames) {
    for (std::int64_t i = 0; i < frames && !quit_; ++i) {
        Step();
    }
}

void Runtime::RunFor(double seconds) {
    // Sixty frames of 1/60 s may add up to slightly less than 1.0; without the tolerance
    // RunFor(1.0) could run a 61st.
    const double end = clock_.UnscaledTime() + seconds - 1e-9;
    while (!quit_ && clock_.UnscaledTime() < end) {
        Step();
    }
}

}  // namespace engine
