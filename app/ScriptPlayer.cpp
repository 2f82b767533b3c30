/*
 * Plays the events of an input script against the running game. The caller passes the current time
 * to ApplyDue, which first lets go of what the previous call tapped and then applies the events
 * that have come due, in order, through Apply. Key, mouse and gamepad events are queued as device
 * input, while buttons, toggles and sliders are found by path and operated directly. An expect
 * compares what ScreenReport reads from an object with what the script wants. The first error ends
 * the call and is returned with the script's file and line.
 */
#include "ScriptPlayer.h"

#include "ScreenReport.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace vantrell {

ScriptPlayer::ScriptPlayer(const InputScript& script) : events_(script.Events()), origin_(script.Origin()) {}

namespace {

// "Root/Child/..." among the given roots.
engine::GameObject* FindBelowRoots(const std::vector<engine::GameObject*>& roots, std::string_view path) {
    const std::size_t slash = path.find('/');
    for (engine::GameObject* root : roots) {
        // Without a slash the count is npos and the whole path is compared with the root's name.
        if (root->GetName() != path.substr(0, slash)) {
            continue;
        }
        engine::GameObject* found =
            slash == std::string_view::npos ? root : root->FindChild(path.substr(slash + 1));
        // Several roots may share a name; if the child is missing below one of them, the search
        // goes on with the next.
        if (found != nullptr) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

engine::GameObject* ScriptPlayer::FindByPath(std::string_view path) {
    const std::size_t slash = path.find('/');
    // The first part may name a scene: with a scene "Menu" loaded, "Menu/Canvas/Play" looks for
    // "Canvas/Play" among its roots. Once a scene name matches, the result is final even if
    // nothing is found, so a root object with the same name as a loaded scene is reached only by
    // writing the scene first.
    if (slash != std::string_view::npos) {
        for (engine::Scene* scene : engine::SceneManager::LoadedScenesWithKept()) {
            if (scene->Name() == path.substr(0, slash)) {
                return FindBelowRoots(scene->RootObjects(), path.substr(slash + 1));
            }
        }
    }
    for (engine::Scene* scene : engine::SceneManager::LoadedScenesWithKept()) {
        if (engine::GameObject* found = FindBelowRoots(scene->RootObjects(), path)) {
            return found;
        }
    }
    return nullptr;
}

engine::Status ScriptPlayer::ApplyDue(double now) {
    // A tap is held from one call to the next, so the press and the release do not arrive
    // together. The releases go out before the new events: when the same key is tapped again now,
    // its old release is queued ahead of the new press.
    for (const ScriptEvent& release : releases_) {
        if (release.verb == ScriptEvent::Verb::Key) {
            engine::Input::QueueKey(release.key, false);
        } else if (release.verb == ScriptEvent::Verb::Pad) {
            engine::Input::QueueJoystickButton(0, release.padButton, false);
        } else {
            engine::Input::QueueMouseButton(release.mouseButton, false);
        }
    }
    releases_.clear();
    // The tolerance absorbs rounding in a summed clock: ten steps of 0.1 add up to
    // 0.9999999999999999, which must still reach an event at 1.0. One call can apply several
    // events if their times have passed.
    while (next_ < events_.size() && events_[next_].time <= now + 1e-9) {
        // A failed event is not stepped over: next_ still points at it, and another call would
        // apply it again.
        if (engine::Status s = Apply(events_[next_]); !s) {
            return s;
        }
        ++next_;
    }
    return engine::Status::Ok();
}

void ScriptPlayer::ApplyPad(const ScriptEvent& e) {
    using Verb = ScriptEvent::Verb;
    switch (e.verb) {
        case Verb::Pad:
            // Tap and Down both press; only Up lets go.
            engine::Input::QueueJoystickButton(0, e.padButton, e.action != ScriptEvent::Action::Up);
            if (e.action == ScriptEvent::Action::Tap) {
                // The copy keeps its verb and button, from which ApplyDue picks the kind of
                // release to queue.
                releases_.push_back(e);
            }
            break;
        case Verb::PadConnect: {
            engine::JoystickDevice device;
            device.name = "Gamepad 0";
            device.hardwareTypeGuid = e.path;
            device.hasTouchPad = e.flag;
            engine::Input::QueueJoystickConnection(0, device, true);
            break;
        }
        case Verb::PadDisconnect:
            engine::Input::QueueJoystickConnection(0, {}, false);
            break;
        case Verb::PadTouch:
            // An empty optional means that no finger is on the pad; otherwise the position is
            // passed on.
            engine::Input::QueueJoystickTouch(0, e.action == ScriptEvent::Action::Up
                                                     ? std::nullopt
                                                     : std::optional<engine::Vector2>(e.position));
            break;
        case Verb::Stick:
            // One stick event sets both axes of the stick, so an axis left at 0 in the script is
            // centred and does not keep its earlier value.
            engine::Input::QueueJoystickAxis(
                0, e.flag ? engine::JoystickAxis::RightStickX : engine::JoystickAxis::LeftStickX,
                e.position.x);
            engine::Input::QueueJoystickAxis(
                0, e.flag ? engine::JoystickAxis::RightStickY : engine::JoystickAxis::LeftStickY,
                e.position.y);
            break;
        default:
            break;
    }
}

engine::Status ScriptPlayer::Apply(const ScriptEvent& e) {
    const std::string where = origin_ + " line " + engine::FormatInt(e.line) + ": ";
    using Verb = ScriptEvent::Verb;
    using Action = ScriptEvent::Action;
    switch (e.verb) {
        case Verb::Key:
            engine::Input::QueueKey(e.key, e.action != Action::Up);
            if (e.action == Action::Tap) {
                releases_.push_back(e);
            }
            break;
        case Verb::Mouse:
            // The position is queued ahead of the button, so a click lands at the new place and
            // not where the pointer was before.
            engine::Input::QueueMousePosition(e.position);
            if (e.action != Action::Move) {
                engine::Input::QueueMouseButton(e.mouseButton, e.action != Action::Up);
            }
            if (e.action == Action::Tap) {
                releases_.push_back(e);
            }
            break;
        case Verb::Button: {
            engine::GameObject* object = FindByPath(e.path);
            if (object == nullptr) {
                return engine::Status::Error(where + "no object at path '" + e.path + "'");
            }
            bool clicked = false;
            // An object with both components is pressed as a button. A press that is refused is
            // only logged, since a script may click a disabled control; a missing object or
            // component is an error.
            if (auto* button = object->GetComponent<engine::Button>()) {
                clicked = button->Press();
            } else if (auto* toggle = object->GetComponent<engine::Toggle>()) {
                clicked = toggle->Press();
            } else {
                return engine::Status::Error(where + "object '" + e.path + "' has no button");
            }
            engine::Log::Info("Input script: clicked " + e.path +
                              (clicked ? std::string() : std::string(" (not interactable, ignored)")));
            break;
        }
        case Verb::Slider: {
            engine::GameObject* object = FindByPath(e.path);
            if (object == nullptr) {
                return engine::Status::Error(where + "no object at path '" + e.path + "'");
            }
            auto* slider = object->GetComponent<engine::Slider>();
            if (slider == nullptr) {
                return engine::Status::Error(where + "object '" + e.path + "' has no slider");
            }
            // As the player drags it: only an active, interactable slider moves.
            const bool moved = slider->IsActiveAndEnabled() && slider->IsInteractable();
            if (moved) {
                slider->SetValue(e.value);
            }
            engine::Log::Info("Input script: set " + e.path + " to " + engine::FormatShortest(e.value) +
                              (moved ? std::string() : std::string(" (not interactable, ignored)")));
            break;
        }
        case Verb::Axis:
            engine::Input::SetAxis(e.path, e.value);
            break;
        case Verb::Focus:
            engine::Application::SendFocus(e.flag);
            break;
        case Verb::Pause:
            engine::Application::SendPause(e.flag);
            break;
        case Verb::Quit:
            engine::Log::Info("Input script: quit requested");
            engine::Application::Quit();
            break;
        case Verb::Screen:
            ScreenReport::LogPicture();
            break;
        case Verb::Resolution: {
            // As the window or the display changes size: nothing is told of it.
            const int width = static_cast<int>(e.position.x);
            const int height = static_cast<int>(e.position.y);
            engine::Screen::SetResolution(width, height);
            engine::Log::Info("Input script: screen resolution " + engine::FormatInt(width) + "x" +
                              engine::FormatInt(height));
            break;
        }
        case Verb::Expect: {
            // A null object is passed on deliberately: a missing object satisfies "active false",
            // and for other properties Actual gives the reason.
            const std::string actual = ScreenReport::Actual(e, FindByPath(e.path));
            if (actual != ScreenReport::Wanted(e)) {
                // Set beside the returned error so that an expectation that did not hold can be
                // told from a script that could not be carried out, such as one with a wrong
                // button path.
                expectationFailed_ = true;
                return engine::Status::Error(where + "expected " + ScreenReport::Describe(e) + ", found " +
                                             actual);
            }
            engine::Log::Info("Input script: expect " + ScreenReport::Describe(e) + " holds");
            break;
        }
        case Verb::Pad:
        case Verb::PadConnect:
        case Verb::PadDisconnect:
        case Verb::PadTouch:
        case Verb::Stick:
            ApplyPad(e);
            break;
    }
    return engine::Status::Ok();
}

}  // namespace vantrell
