#pragma once

#include <string>

#include "adventure/InputDelegate.h"
#include "engine/Component.h"
#include "engine/Vector2.h"

// The one type through which global code reaches the player input of whichever framework copy
// is present: each copy's player input derives from it. It is the system's own base class; it
// lives in the framework layer because the copies must derive from it and the framework never
// includes the system's code. Every input query of a copy asks the matching delegate first and
// answers with its last listener's result when the delegate has any.
class FrameworkPlayerInputBase : public engine::Component {
public:
    using InputButtonDelegate = adventure::InputDelegate<bool(const std::string& buttonName)>;
    using InputAxisDelegate = adventure::InputDelegate<float(const std::string& axisName)>;
    using InputMouseButtonDelegate = adventure::InputDelegate<bool(int button)>;
    using InputMouseDelegate = adventure::InputDelegate<engine::Vector2(bool cusorIsLocked)>;

    InputButtonDelegate InputGetButtonDownDelegate;
    InputButtonDelegate InputGetButtonUpDelegate;
    InputButtonDelegate InputGetButtonDelegate;
    InputAxisDelegate InputGetAxisDelegate;
    InputMouseButtonDelegate InputGetMouseButtonDelegate;
    InputMouseButtonDelegate InputGetMouseButtonDownDelegate;
    InputMouseDelegate InputMousePositionDelegate;

    virtual void ResetDoubleClick() = 0;
    virtual void OverrideMousePositionGlobal(engine::Vector2 screenSpacePosition) = 0;

protected:
    FrameworkPlayerInputBase() = default;
};
