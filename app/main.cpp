// vantrell: runs the game headless on its content, driven by an optional input script.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "GameTypes.h"
#include "InputScript.h"
#include "ScreenReport.h"
#include "ScriptPlayer.h"
#include "bundles/ABRuntimeManager.h"
#include "core/TargetPlatformExtensions.h"
#include "core/TargetPlatformNames.h"
#include "engine/AllocationCount.h"
#include "engine/FileLogSink.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "legacy_transfer/VTLStandaloneSaveFileTransfer.h"
#include "ui/UIScreenOverlays.h"

namespace {

// Runs the game from the command line to a distinct exit code. Options are parsed and checked
// first, then the folders and the script, and only then is the engine runtime built, the game's
// types registered and all content validated. After that one loop steps the runtime frame by
// frame, feeding script events and writing reports between frames, until the game quits, the time
// limit is reached or something fails. The setup order matters: the log path is judged before the
// log is opened, and the build platform is set before game types are registered. A failed bundle
// travels through one string that a hook fills and the loop reads.
constexpr int kExitUsage = 2;
// Covers content found broken at start as well as a bundle that fails to open in the middle of a
// run.
constexpr int kExitContent = 3;
// The script could not be read, or one of its events could not be applied; an expectation that
// does not hold has its own code below.
constexpr int kExitScript = 4;
constexpr int kExitExpectation = 5;
constexpr int kExitQuitSave = 6;
// The first frames that allocate are named in the log; the rest are only counted.
constexpr std::int64_t kLoggedAllocatingFrames = 20;

// The user's data folder, so that the game keeps its saves between runs.
std::string DefaultDataFolder() {
    // A variable that is set but empty counts as unset, so the search falls through to HOME and at
    // last to a folder relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return engine::FileSystem::Join(xdg, "vantrell");
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return engine::FileSystem::Join(engine::FileSystem::Join(home, ".local/share"), "vantrell");
    }
    return ".vantrell";
}

engine::SystemLanguage LanguageFromEnvironment() {
    const char* lang = std::getenv("LANG");
    // Only the first two characters count: "fr_CA.UTF-8" gives "fr". The comparison is
    // case-sensitive, and an unset LANG, "C" or any code not listed ends up as English.
    const std::string code = lang != nullptr ? std::string(lang).substr(0, 2) : std::string();
    if (code == "fr") {
        return engine::SystemLanguage::French;
    }
    if (code == "de") {
        return engine::SystemLanguage::German;
    }
    if (code == "it") {
        return engine::SystemLanguage::Italian;
    }
    if (code == "ru") {
        return engine::SystemLanguage::Russian;
    }
    if (code == "es") {
        return engine::SystemLanguage::Spanish;
    }
    return engine::SystemLanguage::English;
}

// The platforms a build can be made for, and the engine platform that such a build reports when it runs.
struct BuildPlatform {
    // Goes to the game's build settings, while the other field goes into the runtime's options.
    // Both come from one row, so the game and the engine agree on the platform.
    TargetPlatform target;
    engine::RuntimePlatform running;
};
// The order here is the order in the help text and in the error for an unknown name. The size must
// match the number of rows: a larger one would compile and leave value-initialised rows that the
// name search also visits.
constexpr std::array<BuildPlatform, 8> kBuildPlatforms{{
    {TargetPlatform::Windows, engine::RuntimePlatform::WindowsPlayer},
    {TargetPlatform::OSX, engine::RuntimePlatform::OSXPlayer},
    {TargetPlatform::Linux, engine::RuntimePlatform::LinuxPlayer},
    {TargetPlatform::Android, engine::RuntimePlatform::Android},
    {TargetPlatform::iOS, engine::RuntimePlatform::IPhonePlayer},
    {TargetPlatform::Xbox, engine::RuntimePlatform::XboxOne},
    {TargetPlatform::PS4, engine::RuntimePlatform::PS4},
    {TargetPlatform::Switch, engine::RuntimePlatform::Switch},
}};

// The match is exact, including case, against the same names that the help lists. No match gives
// an empty optional, which main turns into a usage error.
std::optional<BuildPlatform> BuildPlatformNamed(const std::string& name) {
    for (const BuildPlatform& platform : kBuildPlatforms) {
        if (TargetPlatformNames::Of(platform.target) == name) {
            return platform;
        }
    }
    return std::nullopt;
}

std::string BuildPlatformNames() {
    std::string names;
    for (const BuildPlatform& platform : kBuildPlatforms) {
        names += (names.empty() ? "" : ", ") + TargetPlatformNames::Of(platform.target);
    }
    return names;
}

// Whether `path` is `folder` or lies below it, as the file system resolves both (links, "..").
bool IsWithin(const std::filesystem::path& path, const std::filesystem::path& folder) {
    std::error_code ec;
    // The weak form also accepts a path whose last parts do not exist yet, which is the usual
    // state of a new log file.
    const std::filesystem::path file = std::filesystem::weakly_canonical(path, ec);
    if (ec) {
        return false;
    }
    const std::filesystem::path base = std::filesystem::weakly_canonical(folder, ec);
    if (ec) {
        return false;
    }
    // Compares whole path components, not characters. With base /a/content, the file
    // /a/content/x.log matches to the end of base and is within; /a/content2/x.log stops at
    // "content2" and is not. Passing both end iterators keeps the walk in bounds when the file's
    // path is the shorter one.
    const auto [end, ignored] = std::mismatch(base.begin(), base.end(), file.begin(), file.end());
    return end == base.end();
}

// Why the log may not be written at that path: it is the script, or within the content or the data folder.
std::string RefusedLogFile(const std::string& log, const std::string& script, const std::string& content,
                           const std::string& data) {
    // An empty result means the path is accepted, and no log at all is accepted too.
    if (log.empty()) {
        return {};
    }
    std::error_code ec;
    // Asks the file system whether both name the same file, so another spelling or a link is
    // caught as well. The error code overload returns false instead of throwing when the log does
    // not exist yet.
    if (!script.empty() && std::filesystem::equivalent(log, script, ec)) {
        return "names the input script: " + log;
    }
    if (IsWithin(log, content)) {
        return "lies in the content folder: " + log;
    }
    if (IsWithin(log, data)) {
        return "lies in the data folder: " + log;
    }
    return {};
}

// Hands the code back so that a caller can log and leave main in a single return statement.
int Fail(int code, const std::string& message) {
    engine::Log::Error("vantrell: " + message);
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"vantrell: runs the game headless on its content"};
    std::string content = VANTRELL_DEFAULT_CONTENT;
    std::string data = DefaultDataFolder();
    std::string streaming = VANTRELL_DEFAULT_STREAMING;
    std::string scriptFile;
    std::string logFile;
    double seconds = 0.0;
    double screenEvery = 0.0;
    bool realtime = false;
    // Negative means off. The option's check refuses negative input, so a user cannot enter this
    // value, and 0 stays free to mean counting from the first frame.
    double countAllocationsFrom = -1.0;
    std::string platformName = TargetPlatformNames::Of(TargetPlatform::Android);
    app.add_option("--content", content, "content folder (build list, scenes, resources)");
    app.add_option("--data", data, "persistent-data folder (saves, preferences)");
    app.add_option("--streaming", streaming, "streaming-assets folder (packed content bundles)");
    app.add_option("--script", scriptFile, "input script of timed events");
    app.add_option("--seconds", seconds, "stop after this many seconds of game time (0: run until quit)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--screen-every", screenEvery,
                   "write the screen to the log every this many seconds of game time (0: never)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--count-allocations-from", countAllocationsFrom,
                   "count the heap allocations of the frames from this many seconds of game time on, and log "
                   "them at the end")
        ->check(CLI::NonNegativeNumber);
    app.add_option(
        "--platform", platformName,
        "the platform the game is built for and runs on: " + BuildPlatformNames() + " (default: Android)");
    app.add_flag("--realtime", realtime, "pace frames by the wall clock instead of the virtual clock");
    app.add_option("--log", logFile, "also write the log to this file");
    std::array<std::string, 3> legacySaves;
    for (int episode = 1; episode <= 3; ++episode) {
        // The option keeps a reference to the array element, which parsing fills later; episode 1
        // goes to index 0. An episode not given leaves its string empty.
        app.add_option("--legacy-saves-ep" + std::to_string(episode), legacySaves[episode - 1],
                       "save folder of the separately sold episode " + std::to_string(episode) +
                           ", offered by the launcher's transfer panel (default: none)");
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // A request for help also arrives as an exception, but with exit code 0. Every other parse
        // error is mapped to the usage code instead of the library's own numbers.
        return app.exit(e) == 0 ? 0 : kExitUsage;
    }
    for (const auto& [option, value] :
         {std::pair{"--seconds", seconds}, std::pair{"--screen-every", screenEvery},
          std::pair{"--count-allocations-from", countAllocationsFrom}}) {
        // NaN is false in every ordered comparison, so a range check may let it through; as
        // --seconds it would then silently mean no limit in the loop below.
        if (!std::isfinite(value)) {
            std::cerr << option << ": must be a finite number of seconds\n";
            return kExitUsage;
        }
    }
    // Opening the log truncates its file: it must not be one the run reads or keeps.
    if (const std::string refused = RefusedLogFile(logFile, scriptFile, content, data); !refused.empty()) {
        std::cerr << "--log: " << refused << "\n";
        return kExitUsage;
    }
    const std::optional<BuildPlatform> platform = BuildPlatformNamed(platformName);
    if (!platform) {
        std::cerr << "--platform: unknown platform " << platformName << "; one of " << BuildPlatformNames()
                  << "\n";
        return kExitUsage;
    }

    // Declared before the runtime and therefore destroyed after it.
    engine::FileLogSink fileSink;
    if (!logFile.empty()) {
        if (engine::Status s = fileSink.Open(logFile); !s) {
            return Fail(kExitUsage, s.Message());
        }
    }

    // A folder given where a file belongs, or a file where a folder belongs, is a usage error.
    if (!scriptFile.empty() && engine::FileSystem::IsFolder(scriptFile)) {
        return Fail(kExitUsage, "--script names a folder, not a file: " + scriptFile);
    }
    // A path that does not exist passes here: the data folder is created further down, while a
    // missing streaming folder is reported there as missing content.
    for (const auto& [option, folder] : {std::pair{"--data", &data}, std::pair{"--streaming", &streaming}}) {
        if (engine::FileSystem::Exists(*folder) && !engine::FileSystem::IsFolder(*folder)) {
            return Fail(kExitUsage, std::string(option) + " names a file, not a folder: " + *folder);
        }
    }
    if (streaming.empty()) {
        return Fail(kExitUsage, "--streaming names no folder");
    }
    vantrell::InputScript script;
    if (!scriptFile.empty()) {
        if (engine::Status s = vantrell::InputScript::Read(scriptFile, script); !s) {
            return Fail(kExitScript, s.Message());
        }
    }
    if (!engine::FileSystem::IsFolder(content)) {
        return Fail(kExitContent, "content folder not found: " + content);
    }
    if (!engine::FileSystem::IsFolder(streaming)) {
        return Fail(kExitContent, "streaming-assets folder not found: " + streaming);
    }
    // Done after the content and streaming checks, so a run that fails on those leaves no new data
    // folder behind.
    if (engine::Status s = engine::FileSystem::CreateFolder(data); !s) {
        return Fail(kExitUsage, s.Message());
    }

    engine::RuntimeOptions options;
    options.contentFolder = content;
    options.persistentDataFolder = data;
    options.writtenFiles = GameWrittenFiles();
    options.streamingAssetsFolder = streaming;
    options.realtime = realtime;
    options.language = LanguageFromEnvironment();
    options.platform = platform->running;
    // Outlives the runtime, whose end resets the hook that fills it.
    std::string brokenBundle;
    engine::Runtime runtime(options);
    // Before anything creates the application manager, whose set-up takes the build's platform.
    TargetPlatformExtensions::SetBuildPlatform(platform->target);
    RegisterGameTypes();
    // A bundle that does not open is missing content: the run ends after the frame that asked for it,
    // not later on whatever the bundle should have held.
    ABRuntimeManager::OnAssetBundleOpenFailed = [&brokenBundle](const std::string& name, const std::string&,
                                                                const std::string& reason) {
        // Keeps the first failure only, since later ones in the same frame may just follow from
        // it.
        if (brokenBundle.empty()) {
            brokenBundle = "content bundle \"" + name + "\" did not open: " + reason;
        }
    };
    VTL_123::VTLStandaloneSaveFileTransfer::StandaloneSavePathSettings = legacySaves;
    UIScreenOverlays::Install();

    if (engine::Status s = runtime.LoadBuildList(); !s) {
        return Fail(kExitContent, s.Message());
    }
    // Every resource is read now, so that a broken one stops the start instead of a later scene.
    if (engine::Status s = engine::Resources::CheckAll(); !s) {
        return Fail(kExitContent, s.Message());
    }
    // The load of scene 0 below relies on there being at least one scene.
    if (engine::SceneManager::SceneCountInBuildSettings() == 0) {
        return Fail(kExitContent, "the build list names no scene");
    }
    for (int i = 0; i < engine::SceneManager::SceneCountInBuildSettings(); ++i) {
        if (engine::Status s = engine::SceneManager::Validate(engine::SceneManager::SceneNameByBuildIndex(i));
            !s) {
            return Fail(kExitContent, s.Message());
        }
    }

    engine::Log::Info("vantrell: content " + content + ", data " + data + ", platform " + platformName +
                      (realtime ? ", real time" : ""));
    engine::SceneManager::LoadScene(0);
    vantrell::ScriptPlayer player(script);
    double nextPicture = screenEvery;
    // Only the engine's frames are counted, not the runner's script and reports around them.
    std::int64_t allocatingFrames = 0;
    // Called on both normal ways out, the time limit and the quit. It captures by reference, so it
    // reports the counts as they stand at that moment.
    const auto logAllocations = [&] {
        if (countAllocationsFrom >= 0.0) {
            engine::Log::Info("vantrell: " + engine::FormatInt(engine::AllocationCount::Count()) +
                              " heap allocations in " + engine::FormatInt(allocatingFrames) +
                              " frames from " + engine::FormatFixed(countAllocationsFrom, 3) + " seconds");
        }
    };
    // The order within a pass matters: a bundle failure from the previous frame ends the run
    // first, then comes the picture, then the time limit, then the script, then the step. So a
    // picture due exactly at the limit is still written, while script events due at that moment
    // are not applied.
    while (!runtime.HasQuit()) {
        if (!brokenBundle.empty()) {
            return Fail(kExitContent, brokenBundle);
        }
        const double now = engine::Time::UnscaledTime();
        // The small tolerance accepts a time that rounding left just short of the mark. The first
        // picture comes after one full period, not at time 0.
        if (screenEvery > 0.0 && now + 1e-9 >= nextPicture) {
            vantrell::ScreenReport::LogPicture();
            // On whole multiples of the period, one picture a frame at most.
            nextPicture = (std::floor((now + 1e-9) / screenEvery) + 1.0) * screenEvery;
        }
        if (seconds > 0.0 && now >= seconds - 1e-9) {
            logAllocations();
            engine::Log::Info("vantrell: stopped after " + engine::FormatFixed(now, 3) + " seconds");
            return 0;
        }
        if (engine::Status s = player.ApplyDue(now); !s) {
            return Fail(player.ExpectationFailed() ? kExitExpectation : kExitScript, s.Message());
        }
        if (countAllocationsFrom >= 0.0 && now + 1e-9 >= countAllocationsFrom) {
            // The difference from this value is the frame's own share: 40 before and 43 after
            // means 3 allocations. The log message is built after counting stops, so its strings
            // are not included.
            const std::int64_t before = engine::AllocationCount::Count();
            engine::AllocationCount::Start();
            runtime.Step();
            engine::AllocationCount::Stop();
            if (engine::AllocationCount::Count() != before) {
                ++allocatingFrames;
                if (allocatingFrames <= kLoggedAllocatingFrames) {
                    engine::Log::Info(
                        "vantrell: the frame at " + engine::FormatFixed(now, 3) + " seconds allocated " +
                        engine::FormatInt(engine::AllocationCount::Count() - before) + " times");
                }
            }
        } else {
            runtime.Step();
        }
    }
    // The frame in which the game quits ends the loop before the check at its top, so a bundle
    // that failed in that very frame is caught here.
    if (!brokenBundle.empty()) {
        return Fail(kExitContent, brokenBundle);
    }
    logAllocations();
    const std::string quit =
        "quit after " + engine::FormatFixed(engine::Time::UnscaledTime(), 3) + " seconds";
    // Asked only once the loop has ended by a quit, so a failed save is not reported as a clean
    // exit.
    if (runtime.QuitSaveFailed()) {
        return Fail(kExitQuitSave, quit + ", but the save at the quit failed: values of this run are lost");
    }
    engine::Log::Info("vantrell: " + quit + ", clean exit");
    return 0;
}
