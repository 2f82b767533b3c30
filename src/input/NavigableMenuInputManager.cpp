/*
 * Keeps one menu current for gamepad selection and passes that role on as menus open and close.
 * OnEnable leads to Activate, which suspends the previous menu on the shared stack; OnDisable
 * leads to Deactivate, which takes entries off it until one is still shown. The order in which
 * _currentlyActiveManager changes decides how far a Deactivate goes. Selection and rebaking run as
 * routines over later frames, and in Gamepad mode a rebake ends by restarting the selection.
 */
#include "input/NavigableMenuInputManager.h"

#include <string>

#include "engine/GUILayout.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/Waits.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "input/CrossPlatformInputManager.h"
#include "input/RuntimeNavRebakeUtilities.h"

namespace {

void ClearSelection() {
    if (engine::EventSystem* events = engine::EventSystem::Current()) {
        events->SetSelectedGameObject(nullptr);
    }
}

std::string Describe(const NavigableMenuInputManager* manager) {
    return manager != nullptr ? manager->GetGameObject()->GetName() + " (NavigableMenuInputManager)" : "null";
}

}  // namespace

// Destroyed managers are left out, so the result can be shorter than the count DebugDrawLayout
// prints.
std::vector<NavigableMenuInputManager*> NavigableMenuInputManager::GetManagerStack() {
    std::vector<NavigableMenuInputManager*> stack;
    for (const engine::Ref<NavigableMenuInputManager>& manager : _managerStack) {
        if (NavigableMenuInputManager* live = manager.Get()) {
            stack.push_back(live);
        }
    }
    return stack;
}

void NavigableMenuInputManager::DebugDrawLayout() {
    engine::GUILayout::Label("Current active manager: " + Describe(_currentlyActiveManager.Get()));
    engine::GUILayout::Label("Stack: " + engine::FormatInt(static_cast<std::int64_t>(_managerStack.size())));
    for (auto it = _managerStack.rbegin(); it != _managerStack.rend(); ++it) {
        engine::GUILayout::Label(Describe(it->Get()));
    }
}

void NavigableMenuInputManager::SetOnStartSelect(engine::Selectable* selectable) {
    _onStartSelect = selectable;
}

void NavigableMenuInputManager::Awake() {
    for (engine::Selectable* selectable :
         GetGameObject()->GetComponentsInChildren<engine::Selectable>(true)) {
        // Hidden elements are included, so one that is shown later can get its authored links back
        // too. An element added after Awake has no entry, and a rebake starts from the links it
        // has then.
        _initialNavigationCache.emplace(selectable->InstanceId(), selectable->navigation);
    }
}

void NavigableMenuInputManager::OnEnable() {
    Activate();
}

void NavigableMenuInputManager::Start() {
    // Activate may have begun a selection already; SelectStartSelected stops that routine first,
    // so this second call does not leave two running.
    if (const InputModeManager* modes = InputModeManager::Instance();
        modes != nullptr && modes->CurrentInputMode() == InputModeManager::InputMode::Gamepad) {
        SelectStartSelected();
    }
}

void NavigableMenuInputManager::OnDisable() {
    Deactivate();
    StopRoutine(_rebakeRoutine);
    StopRoutine(_selectRoutine);
    _rebakeRoutine = {};
    _selectRoutine = {};
}

void NavigableMenuInputManager::OnDestroy() {
    _destroyInvoked = true;
}

void NavigableMenuInputManager::Activate() {
    if (_isActive) {
        return;
    }
    _isActive = true;
    // The instance is remembered so that Deactivate unsubscribes from the same one, even if
    // Instance() returns another by then.
    _modes = InputModeManager::Instance();
    if (InputModeManager* modes = _modes.Get()) {
        modes->SubscribeToInputModeChange(
            InputModeManager::Listener::Bind<&NavigableMenuInputManager::OnInputModeChanged>(this));
    }
    if (CrossPlatformInputManager* layer = CrossPlatformInputManager::Instance()) {
        layer->PushMouseMode(CrossPlatformInputManager::MouseMode::Menu);
    }
    if (NavigableMenuInputManager* covered = _currentlyActiveManager.Get();
        covered != nullptr && covered != this) {
        // Cleared first so that the covered menu's Deactivate stops at its check for being
        // current. Otherwise it would pop its own new entry and, if still shown, activate itself
        // again. With A current, opening B leaves the stack at [A] and B current.
        _currentlyActiveManager.Reset();
        _managerStack.emplace_back(covered);
        covered->Deactivate();
    }
    _currentlyActiveManager = this;
    if (const InputModeManager* modes = _modes.Get();
        modes != nullptr && modes->CurrentInputMode() == InputModeManager::InputMode::Gamepad) {
        SelectStartSelected();
    }
    if (_shouldRebakeNavigationOnActivate) {
        StartRebakeAfterFrame();
    }
}

void NavigableMenuInputManager::Deactivate() {
    // A suspended menu is inactive already, so disabling it returns here: the mouse mode is not
    // popped a second time, and its stack entry stays until the loop below drops it.
    if (_destroyInvoked || !_isActive) {
        return;
    }
    _isActive = false;
    if (InputModeManager* modes = _modes.Get()) {
        modes->UnsubscribeFromInputModeChange(
            InputModeManager::Listener::Bind<&NavigableMenuInputManager::OnInputModeChanged>(this));
    }
    if (CrossPlatformInputManager* layer = CrossPlatformInputManager::Instance()) {
        layer->PopMouseMode();
    }
    if (_currentlyActiveManager.Get() != this) {
        return;
    }
    _currentlyActiveManager.Reset();
    ClearSelection();
    // Entries that are destroyed or hidden are dropped on the way. With the stack at [A, B] and B
    // hidden, B is discarded and A becomes current; if the stack runs empty, no menu is current.
    while (!_managerStack.empty()) {
        NavigableMenuInputManager* next = _managerStack.back().Get();
        _managerStack.pop_back();
        if (next != nullptr && next->GetGameObject()->ActiveInHierarchy()) {
            _currentlyActiveManager = next;
            next->Activate();
            return;
        }
    }
}

void NavigableMenuInputManager::OnInputModeChanged(InputModeManager::InputMode mode) {
    if (mode == InputModeManager::InputMode::Cursor) {
        ClearSelection();
    } else {
        SelectStartSelected();
    }
}

void NavigableMenuInputManager::SelectStartSelected() {
    // Read when a selection is requested; clearing the switch does not stop a routine that is
    // already running.
    if (!CanUseNavigableMenuInput) {
        return;
    }
    StopRoutine(_selectRoutine);
    _selectRoutine = StartRoutine(SelectOnStart());
}

engine::Routine NavigableMenuInputManager::SelectOnStart() {
    ClearSelection();
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    // Another menu may have become current during the two frames, and being suspended does not
    // stop a menu's routines. Without this check a covered menu could take the selection.
    if (_currentlyActiveManager.Get() != this) {
        engine::Log::Info(
            "Tarnwick Exception - SelectOnStart calling selection wrong _currentlyActiveManager on " +
                GetGameObject()->GetName(),
            GetGameObject());
        co_return;
    }
    while (true) {
        engine::EventSystem* events = engine::EventSystem::Current();
        if (events != nullptr && events->CurrentSelectedGameObject() != nullptr) {
            co_return;
        }
        if (engine::GameObject* start = GetOnStartSelect(); start != nullptr && events != nullptr) {
            events->SetSelectedGameObject(start);
            co_return;
        }
        co_await engine::WaitForSecondsRealtime(CHECK_START_SELECT_PERIOD);
    }
}

// Returns the start element if it is usable, otherwise tries the down, up, right and left links in
// that order. If the start and the element B below it are hidden and B leads down to a usable C,
// the result is C. With nothing below the start the result is null, and SelectOnStart tries again
// later.
engine::GameObject* NavigableMenuInputManager::GetOnStartSelect() const {
    engine::Selectable* start = _onStartSelect.Get();
    if (start == nullptr) {
        return nullptr;
    }
    if (!RuntimeNavRebakeUtilities::IsInactive(start)) {
        return start->GetGameObject();
    }
    // Every walk starts at the element below the start element, not at the start element itself.
    engine::Selectable* below = start->navigation.selectOnDown.Get();
    using Link = engine::Ref<engine::Selectable> engine::Navigation::*;
    for (Link link : {&engine::Navigation::selectOnDown, &engine::Navigation::selectOnUp,
                      &engine::Navigation::selectOnRight, &engine::Navigation::selectOnLeft}) {
        engine::Selectable* found = RuntimeNavRebakeUtilities::DFS(
            below, [link](engine::Selectable* s) { return (s->navigation.*link).Get(); });
        if (found != nullptr) {
            return found->GetGameObject();
        }
    }
    return nullptr;
}

void NavigableMenuInputManager::StartRebakeAfterFrame() {
    StopRoutine(_rebakeRoutine);
    _rebakeRoutine = StartRoutine(RebakeAfterFrame());
}

engine::Routine NavigableMenuInputManager::RebakeAfterFrame() {
    co_await engine::NextFrame{};
    std::vector<engine::Selectable*> shown;
    for (engine::Selectable* selectable : GetGameObject()->GetComponentsInChildren<engine::Selectable>()) {
        shown.push_back(selectable);
    }
    // The authored links come back before the repair because an earlier repair may have bypassed
    // elements. If A led down to B while B was hidden, A may now lead to C; restoring puts B back
    // in the chain once it is shown.
    for (engine::Selectable* selectable : shown) {
        if (auto cached = _initialNavigationCache.find(selectable->InstanceId());
            cached != _initialNavigationCache.end()) {
            selectable->navigation = cached->second;
        }
    }
    OnBeforeRecheckNavigation.Invoke();
    RuntimeNavRebakeUtilities::RecheckNavigation(shown);
    // _modes is unset until the first Activate, and StartRebakeAfterFrame can be called before
    // that.
    if (const InputModeManager* modes = _modes.Get() != nullptr ? _modes.Get() : InputModeManager::Instance();
        modes != nullptr && modes->CurrentInputMode() == InputModeManager::InputMode::Gamepad) {
        SelectStartSelected();
    }
    _rebakeRoutine = {};
}
