#pragma once

#include <vector>

#include "engine/ClassState.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

// Controller navigation of one menu. The manager enabled last is the current one; the one it covered
// waits on a class-wide stack and becomes current again when the newer one goes away.
class NavigableMenuInputManager : public engine::Component {
public:
    // Stops a running rebuild of this menu's navigation and starts it again one frame later.
    void StartRebakeAfterFrame();

    // The suspended managers, oldest first; destroyed ones are left out.
    static std::vector<NavigableMenuInputManager*> GetManagerStack();
    static NavigableMenuInputManager* GetCurrentManager() { return _currentManager.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine RebakeAfterFrame();

    static inline engine::Ref<NavigableMenuInputManager> _currentManager;
    static inline engine::ClassState<std::vector<engine::Ref<NavigableMenuInputManager>>> _managerStack;

    engine::RoutineHandle _rebakeRoutine;
};
