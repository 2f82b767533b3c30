#pragma once

#include <string>

#include "InputScript.h"

namespace engine {
class GameObject;
}

namespace vantrell {

// The screen as the runner reports it: the picture written to the log, and the checks of `expect`.
class ScreenReport {
public:
    // "Screen:" (or "Screen: nothing shown"), then one log line "| <line>" for each line of the picture.
    static void LogPicture();

    // The expectation as the script writes it: "<path> <property> <value>".
    static std::string Describe(const ScriptEvent& expect);
    // What the property reads as on the object (nullptr: no object at the path), in the form the script
    // writes values: a quoted text, true or false, or why it cannot be read.
    static std::string Actual(const ScriptEvent& expect, const engine::GameObject* object);
    // The value the expectation wants, in the same form.
    static std::string Wanted(const ScriptEvent& expect);
};

}  // namespace vantrell
