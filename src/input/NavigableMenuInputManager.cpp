#include "input/NavigableMenuInputManager.h"

#include "engine/GameObject.h"
#include "engine/Waits.h"
#include "engine/ui/Selectable.h"
#include "input/RuntimeNavRebakeUtilities.h"

void NavigableMenuInputManager::StartRebakeAfterFrame() {
    StopRoutine(_rebakeRoutine);
    _rebakeRoutine = StartRoutine(RebakeAfterFrame());
}

engine::Routine NavigableMenuInputManager::RebakeAfterFrame() {
    co_await engine::NextFrame{};
    std::vector<engine::Selectable*> selectables;
    for (engine::Selectable* selectable : GetGameObject()->GetComponentsInChildren<engine::Selectable>()) {
        if (selectable->IsActiveAndEnabled()) {
            selectables.push_back(selectable);
        }
    }
    RuntimeNavRebakeUtilities::RecheckNavigation(selectables);
}

std::vector<NavigableMenuInputManager*> NavigableMenuInputManager::GetManagerStack() {
    std::vector<NavigableMenuInputManager*> stack;
    for (const engine::Ref<NavigableMenuInputManager>& manager : _managerStack) {
        if (NavigableMenuInputManager* live = manager.Get()) {
            stack.push_back(live);
        }
    }
    return stack;
}

void NavigableMenuInputManager::OnEnable() {
    NavigableMenuInputManager* current = _currentManager.Get();
    if (current == this) {
        return;
    }
    if (current != nullptr && current->IsActiveAndEnabled()) {
        _managerStack.emplace_back(current);
    }
    _currentManager = this;
}

void NavigableMenuInputManager::OnDisable() {
    std::erase_if(_managerStack,
                  [this](const engine::Ref<NavigableMenuInputManager>& m) { return m.Get() == this; });
    if (_currentManager.Get() != this) {
        return;
    }
    _currentManager.Reset();
    while (!_managerStack.empty()) {
        NavigableMenuInputManager* last = _managerStack.back().Get();
        _managerStack.pop_back();
        if (last != nullptr && last->IsActiveAndEnabled()) {
            _currentManager = last;
            return;
        }
    }
}
