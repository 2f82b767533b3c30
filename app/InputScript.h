#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Joystick.h"
#include "engine/KeyCode.h"
#include "engine/Status.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace vantrell {

// One timed event of an input script.
struct ScriptEvent {
    enum class Verb {
        Key,
        Mouse,
        Button,
        Slider,
        Axis,
        Focus,
        Pause,
        Quit,
        Screen,
        Resolution,
        Expect,
        Pad,
        PadConnect,
        PadDisconnect,
        PadTouch,
        Stick
    };
    enum class Action { Tap, Down, Up, Move };
    enum class Property { Text, Sprite, Interactable, Active, Selected, Size, At, Position, Rotation, State };

    double time = 0.0;
    int line = 0;
    Verb verb = Verb::Quit;
    Action action = Action::Tap;
    engine::KeyCode key = engine::KeyCode::None;
    // pointer or stick position; the width and height of a resolution; the screen position an expect wants
    engine::Vector2 position;
    engine::Vector3 point;  // the world position an expect wants
    int mouseButton = 0;
    std::string path;  // button, slider or expect object path, axis name, or gamepad model GUID
    engine::JoystickButton padButton = engine::JoystickButton::A;
    float value = 0.0f;
    bool flag = false;  // focus / pause value; the connected gamepad has a touch pad
    Property property = Property::Text;
    std::string text;  // the text (or sprite name) an expect wants

    bool WantsText() const {
        return property == Property::Text || property == Property::Sprite || property == Property::State;
    }

    // The property's word in a script.
    static std::string_view PropertyName(Property property);
};

// The runner's input script: one timed event a line, "<seconds> <verb> <arguments>", '#' starts a
// comment. Verbs: key NAME [down|up]; mouse X Y [press|down|up BUTTON]; button OBJECT/PATH;
// slider OBJECT/PATH VALUE; axis NAME VALUE; focus true|false; pause true|false; quit; screen;
// resolution WIDTH HEIGHT; expect OBJECT/PATH text|sprite|interactable|active|selected|size|at|rotation|
// state VALUE (size: a camera's orthographic size, to two decimals; at: X,Y on the screen, to two decimals;
// rotation: the angle about the axis into the screen, to two decimals; state: the animator's state), expect
// OBJECT/PATH position X Y Z (in the world, to two decimals); gamepad 0: pad BUTTON [press|down|up], pad
// connect [GUID] [touchpad], pad disconnect, pad touch X Y|off, stick left|right X Y.
class InputScript {
public:
    // A longer line is refused (and not shown in the error).
    static constexpr std::size_t kMaxLineBytes = 4096;
    // A script is a few hundred events; a larger file (a device that never ends) is refused unread.
    static constexpr std::size_t kMaxScriptBytes = 1024 * 1024;

    // Errors name the file and the line.
    static engine::Status Parse(std::string_view text, const std::string& origin, InputScript& out);
    static engine::Status Read(const std::string& file, InputScript& out);

    // In time order; events of one time keep their order in the file.
    const std::vector<ScriptEvent>& Events() const { return events_; }
    // The file the script was read from, for the errors of its events at run time.
    const std::string& Origin() const { return origin_; }

private:
    std::vector<ScriptEvent> events_;
    std::string origin_;
};

}  // namespace vantrell
