/*
 * Answers the game's static questions about platform, folders, language, focus and quitting from
 * the Application that the current Runtime holds. SendFocus and SendPause only append to a queue;
 * what IsFocused and IsPaused report changes when DeliverEvents drains it, in the order of
 * sending. Quit likewise just raises a flag, which IsQuitRequested reads back.
 */
#include "engine/Application.h"

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace engine {

std::string_view RuntimePlatformName(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::WindowsPlayer:
            return "WindowsPlayer";
        case RuntimePlatform::WindowsEditor:
            return "WindowsEditor";
        case RuntimePlatform::OSXPlayer:
            return "OSXPlayer";
        case RuntimePlatform::OSXEditor:
            return "OSXEditor";
        case RuntimePlatform::LinuxPlayer:
            return "LinuxPlayer";
        case RuntimePlatform::LinuxEditor:
            return "LinuxEditor";
        case RuntimePlatform::IPhonePlayer:
            return "IPhonePlayer";
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::PS4:
            return "PS4";
        case RuntimePlatform::XboxOne:
            return "XboxOne";
        case RuntimePlatform::Switch:
            return "Switch";
        case RuntimePlatform::WebGLPlayer:
            return "WebGLPlayer";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer. Leaving
    // out a default label lets a compiler warn when a new platform has no case.
    return "Unknown";
}

Application::Application(ApplicationSettings settings) : settings_(std::move(settings)) {}

Application& Application::Instance() {
    return Runtime::Current().GetApplication();
}

RuntimePlatform Application::Platform() {
    return Instance().settings_.platform;
}
const std::string& Application::PersistentDataPath() {
    return Instance().settings_.persistentDataPath;
}
const std::string& Application::StreamingAssetsPath() {
    return Instance().settings_.streamingAssetsPath;
}
const std::string& Application::DataPath() {
    return Instance().settings_.dataPath;
}
SystemLanguage Application::GetSystemLanguage() {
    return Instance().settings_.language;
}

void Application::Quit() {
    Instance().quitRequested_ = true;
}
bool Application::IsQuitRequested() {
    return Instance().quitRequested_;
}
int Application::TargetFrameRate() {
    return Instance().targetFrameRate_;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    Instance().targetFrameRate_ = framesPerSecond;
}

bool Application::IsEditor() {
    const RuntimePlatform platform = Platform();
    return platform == RuntimePlatform::WindowsEditor || platform == RuntimePlatform::OSXEditor ||
           platform == RuntimePlatform::LinuxEditor;
}

void Application::OpenURL(std::string_view url) {
    Log::Info("OpenURL (not launched): " + std::string(url));
}

bool Application::IsFocused() {
    return Instance().focused_;
}
bool Application::IsPaused() {
    return Instance().paused_;
}
void Application::SendFocus(bool focused) {
    Instance().queued_.emplace_back(true, focused);
}
void Application::SendPause(bool paused) {
    Instance().queued_.emplace_back(false, paused);
}
EventList<bool>& Application::FocusChanged() {
    return Instance().focusChanged_;
}
EventList<>& Application::Quitting() {
    return Instance().quitting_;
}

void Application::DeliverEvents() {
    if (queued_.empty()) {
        return;
    }
    // The batch is moved out before anything is called, so a handler that sends another change
    // appends to the emptied queue and not to the vector being walked; that change waits for the
    // next call.
    auto events = std::move(queued_);
    queued_.clear();
    Dispatcher& dispatcher = Runtime::Current().GetDispatcher();
    for (const auto& [isFocus, value] : events) {
        if (isFocus) {
            // Set before the callbacks, so a handler that reads the state sees the value it is
            // being told. Changes are not merged: false then true in one batch runs the handlers
            // twice and ends focused.
            focused_ = value;
            dispatcher.RunFocus(value);
            focusChanged_.Invoke(value);
        } else {
            // Pause has no event list of its own, so components alone hear of it.
            paused_ = value;
            dispatcher.RunPause(value);
        }
    }
}

}  // namespace engine
