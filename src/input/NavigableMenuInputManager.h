#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/ClassState.h"
#include "engine/Component.h"
#include "engine/EventList.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Navigation.h"
#include "input/InputModeManager.h"

namespace engine {
class GameObject;
class Selectable;
}  // namespace engine

// Controller navigation of one menu. Enabling a menu makes it the current one: the menu it covers is
// suspended on a class-wide stack, the Menu mouse mode is pushed on the input layer, and in Gamepad
// mode a start element is selected (retrying until one can be found). Disabling the current menu
// returns to the last suspended menu that is still shown. The links the menu was authored with are
// kept, so that a rebake can restore them and repair them around hidden elements.
class NavigableMenuInputManager : public engine::Component {
public:
    // Seconds of real time between start-selection attempts.
    static constexpr double CHECK_START_SELECT_PERIOD = 0.1;
    // While false, no start selection is begun (a cinematic clears it while it plays).
    static inline engine::ClassState<bool> CanUseNavigableMenuInput{true};

    engine::Ref<engine::Selectable> _onStartSelect;
    bool _shouldRebakeNavigationOnActivate = false;
    // Raised during a rebake after the links were restored and before they are repaired.
    engine::EventList<> OnBeforeRecheckNavigation;

    virtual void Activate();
    virtual void Deactivate();

    // Stops a running rebake of this menu's navigation and starts it again one frame later.
    void StartRebakeAfterFrame();
    // Restarts the start selection, unless navigable menu input is switched off.
    void SelectStartSelected();
    void SetOnStartSelect(engine::Selectable* selectable);

    // The suspended managers still alive, oldest first.
    static std::vector<NavigableMenuInputManager*> GetManagerStack();
    static NavigableMenuInputManager* GetCurrentManager() { return _currentlyActiveManager.Get(); }
    // The current manager and the stack, one line each, for developer displays.
    static void DebugDrawLayout();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool IsActive() const { return _isActive; }

private:
    void OnInputModeChanged(InputModeManager::InputMode mode);
    engine::Routine SelectOnStart();
    engine::Routine RebakeAfterFrame();
    engine::GameObject* GetOnStartSelect() const;

    static inline engine::ClassState<std::vector<engine::Ref<NavigableMenuInputManager>>> _managerStack;
    static inline engine::Ref<NavigableMenuInputManager> _currentlyActiveManager;

    bool _isActive = false;
    std::map<std::uint64_t, engine::Navigation> _initialNavigationCache;
    engine::RoutineHandle _rebakeRoutine;
    engine::RoutineHandle _selectRoutine;
    bool _destroyInvoked = false;
    engine::Ref<InputModeManager> _modes;
};
