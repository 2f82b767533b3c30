#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace engine {

enum class MoveDirection { Left, Up, Right, Down, None };

// What a component implements to take one kind of user-interface event. The input module of the
// event system sends them to the selected object (move, submit, cancel) or to the object under the
// pointer (enter, exit, end of a drag); every active component of the object that implements the
// handler gets the event, in component order.
class IMoveHandler {
public:
    virtual ~IMoveHandler() = default;
    virtual void OnMove(MoveDirection direction) = 0;
};

class ISubmitHandler {
public:
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit() = 0;
};

class ICancelHandler {
public:
    virtual ~ICancelHandler() = default;
    virtual void OnCancel() = 0;
};

class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter() = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit() = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag() = 0;
};

class ExecuteEvents {
public:
    // Sends the event to every active and enabled component of target that implements Handler;
    // returns whether one took it.
    template <class Handler, class Send>
    static bool Execute(GameObject* target, Send send) {
        if (target == nullptr) {
            return false;
        }
        bool handled = false;
        for (std::size_t i = 0; i < target->ComponentCount(); ++i) {
            Component* component = target->ComponentAt(i);
            auto* handler = dynamic_cast<Handler*>(component);
            if (handler != nullptr && component->IsActiveAndEnabled()) {
                send(*handler);
                handled = true;
            }
        }
        return handled;
    }
};

}  // namespace engine
