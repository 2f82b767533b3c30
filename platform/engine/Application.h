#pragma once

#include <string>
#include <string_view>

#include "engine/EnumRange.h"
#include "engine/EventList.h"

namespace engine {

// The platforms the engine can report as the one it runs on.
enum class RuntimePlatform {
    WindowsPlayer,
    WindowsEditor,
    OSXPlayer,
    OSXEditor,
    LinuxPlayer,
    LinuxEditor,
    IPhonePlayer,
    Android,
    PS4,
    XboxOne,
    Switch,
    WebGLPlayer
};
constexpr engine::EnumRange<RuntimePlatform> EnumRangeOf(RuntimePlatform) {
    return {RuntimePlatform::WindowsPlayer, RuntimePlatform::WebGLPlayer};
}

enum class SystemLanguage { English, French, German, Italian, Russian, Spanish, Unknown };

constexpr engine::EnumRange<SystemLanguage> EnumRangeOf(SystemLanguage) {
    return {SystemLanguage::English, SystemLanguage::Unknown};
}

std::string_view RuntimePlatformName(RuntimePlatform platform);

struct ApplicationSettings {
    RuntimePlatform platform = RuntimePlatform::Android;
    SystemLanguage language = SystemLanguage::English;
    std::string persistentDataPath;
    std::string streamingAssetsPath;
    std::string dataPath;
};

// What the game asks of the application as a whole: platform, folders, focus, pause and quit.
// Focus and pause changes are queued and delivered in the application-events phase of the next
// frame, to components (OnApplicationFocus / OnApplicationPause) and then to the event lists.
class Application {
public:
    explicit Application(ApplicationSettings settings);

    static RuntimePlatform Platform();
    // The game runs in the editor exactly when the platform is one of the editors.
    static bool IsEditor();
    static const std::string& PersistentDataPath();
    static const std::string& StreamingAssetsPath();
    static const std::string& DataPath();
    static SystemLanguage GetSystemLanguage();

    // Asks the runtime to quit at the end of this frame; components get OnApplicationQuit first.
    static void Quit();
    static bool IsQuitRequested();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    // Headless builds never launch anything: the URL is logged.
    static void OpenURL(std::string_view url);

    static bool IsFocused();
    static bool IsPaused();
    static void SendFocus(bool focused);
    static void SendPause(bool paused);
    static EventList<bool>& FocusChanged();
    static EventList<>& Quitting();

    // Delivers queued focus and pause changes (the runtime's application-events phase).
    void DeliverEvents();

private:
    static Application& Instance();

    ApplicationSettings settings_;
    bool quitRequested_ = false;
    int targetFrameRate_ = -1;
    bool focused_ = true;
    bool paused_ = false;
    std::vector<std::pair<bool, bool>> queued_;  // (is focus, value)
    EventList<bool> focusChanged_;
    EventList<> quitting_;
};

}  // namespace engine
