/*
 * Carries a message from request to button press. DisplayMessage stores it in _pending and starts
 * a routine, which waits out the gap since the last close, pauses the framework, fills in the
 * texts and shows the container. While the box is shown, Update watches for it being hidden from
 * outside and keeps a button selected. Both buttons and CloseMessage end in CloseUI and
 * ResumeAdventureFramework, so the pause request is given back on each of these ways out. A set
 * _checkAndDisplayRoutine means an opening is still pending, and _isMessageShown means the box is
 * open.
 */
#include "ui/UIMessageDisplay.h"

#include <tuple>

#include "core/ApplicationManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Waits.h"
#include "engine/ui/EventSystem.h"

namespace {

// Does nothing for a missing object or one already in the wanted state, so callers can pass
// optional parts and repeat a state freely.
void ShowObject(engine::GameObject* object, bool shown) {
    if (object != nullptr && object->ActiveSelf() != shown) {
        object->SetActive(shown);
    }
}

// Lets an unset component reference pass through as a null object, which ShowObject and
// UpdateSelection accept.
engine::GameObject* ObjectOf(const engine::Component* component) {
    return component != nullptr ? component->GetGameObject() : nullptr;
}

void Localize(const engine::Ref<LocalizationUITextAssign>& text, const std::string& key) {
    if (LocalizationUITextAssign* assign = text.Get()) {
        assign->SetupKeyAndLocalize(key, {}, false);
    }
}

}  // namespace

void UIMessageDisplay::Awake() {
    // The listeners capture a Ref instead of the raw pointer and check it on each call, so a call
    // that comes after the display is gone does nothing.
    const engine::Ref<UIMessageDisplay> self(this);
    if (engine::Button* yes = _yesButton.Get()) {
        yes->onClick.AddListener([self] {
            if (UIMessageDisplay* display = self.Get()) {
                display->OnYesButtonClicked();
            }
        });
    }
    if (engine::Button* no = _noButton.Get()) {
        no->onClick.AddListener([self] {
            if (UIMessageDisplay* display = self.Get()) {
                display->OnNoButtonClicked();
            }
        });
    }
    _sceneLoadedListener =
        engine::SceneManager::SceneLoaded().AddListener([self](engine::Scene&, engine::LoadSceneMode) {
            if (UIMessageDisplay* display = self.Get()) {
                display->OnSceneLoaded();
            }
        });
}

void UIMessageDisplay::OnDestroy() {
    // The scene event does not belong to this object, so the listener has to be taken off by its
    // id.
    engine::SceneManager::SceneLoaded().RemoveListener(_sceneLoadedListener);
}

void UIMessageDisplay::OnSceneLoaded() {
    engine::GameObject* object = GetGameObject();
    if (!object->ActiveSelf()) {
        return;
    }
    // Read before the handle is cleared below, which would make every opening look as if it were
    // not pending.
    const bool wasPending = IsOpeningPending();
    object->SetActive(false);
    object->SetActive(true);
    // Switching the object off stops its routines; a message waiting out the gap is not lost to it.
    _checkAndDisplayRoutine = {};
    if (wasPending) {
        // The actions are still in _pending, since SetState moves them out only after the wait.
        // The new routine measures the gap afresh from the last close, so time already waited
        // counts.
        _checkAndDisplayRoutine = StartRoutine(CheckAndDisplayMessage());
    }
}

void UIMessageDisplay::DisplayMessage(
    const std::string& title, const std::string& message, Action onYesCallback, Action onNoCallback,
    const std::string& yes, const std::string& no,
    const MessageDataManager::TypeMessagePairTextWithIconData& textIconData) {
    // Stopped before _pending is overwritten, so that just one routine is left to open the newest
    // message. The actions of a replaced pending message are dropped without running.
    StopRoutine(_checkAndDisplayRoutine);
    _checkAndDisplayRoutine = {};
    _pending =
        Message{title, message, std::move(onYesCallback), std::move(onNoCallback), yes, no, textIconData};
    _checkAndDisplayRoutine = StartRoutine(CheckAndDisplayMessage());
}

engine::Routine UIMessageDisplay::CheckAndDisplayMessage() {
    // With the default gap of 0.6, a message asked for 0.2 seconds after a close waits another
    // 0.4, and one asked for after 0.6 or more does not wait. Both the clock and the wait ignore
    // the time scale, so slowed or stopped game time does not stretch the gap. The last close time
    // starts at 0, so a message in the first 0.6 seconds waits too.
    const double gap = engine::Time::UnscaledTime() - _lastCloseMessageTime;
    if (gap < _minTimeBetweenCloseAndDsplayMessage) {
        co_await engine::WaitForSecondsRealtime(_minTimeBetweenCloseAndDsplayMessage - gap);
    }
    InterruptAdventureFramework();
    SetState(_pending);
    OpenUI();
}

void UIMessageDisplay::InterruptAdventureFramework() {
    // When message B replaces a shown message A, the request made for A is kept, so the single
    // close that follows balances it.
    if (_holdsPauseRequest) {
        return;
    }
    engine::Log::Error("UIMessageDisplay :- Pause Qv Called");
    ApplicationManager::PauseAdventureFramework(true);
    _holdsPauseRequest = true;
}

void UIMessageDisplay::ResumeAdventureFramework() {
    if (!_holdsPauseRequest) {
        return;
    }
    engine::Log::Error("UIMessageDisplay :- Resume Qv Called");
    _holdsPauseRequest = false;
    ApplicationManager::PauseAdventureFramework(false);
}

// Moves the actions out of the message, so it can be applied only once with them. When it replaces
// a shown message, that message's actions are overwritten without running.
void UIMessageDisplay::SetState(Message& message) {
    Localize(_titleText, message.title);
    Localize(_messageText, message.message);
    _onYesCallback = std::move(message.onYes);
    _onNoCallback = std::move(message.onNo);
    for (const auto& [button, caption, key] :
         {std::tuple{_yesButton, _yesText, message.yes}, std::tuple{_noButton, _noText, message.no}}) {
        engine::GameObject* object = ObjectOf(button.Get());
        // An empty key means the message does not have this button.
        if (key.empty()) {
            ShowObject(object, false);
            continue;
        }
        ShowObject(object, true);
        Localize(caption, key);
    }
    const auto& icon = message.textIcon;
    if (icon.UseTextWithIcon) {
        // PreLineText only decides whether the line is shown; its value is not put on screen.
        if (!icon.PreLineText.empty()) {
            ShowObject(ObjectOf(_preIconLineText.Get()), true);
        }
        if (!icon.PreText.empty()) {
            Localize(_preIconText, icon.PreText);
        }
        if (!icon.PostTexts.empty()) {
            Localize(_postIconText, icon.PostTexts);
        }
        if (engine::Image* image = _iconImage.Get()) {
            image->sprite = icon.GetIcon();
        }
        ShowObject(_iconComponentParent.Get(), true);
    } else {
        ShowObject(_iconComponentParent.Get(), false);
        ShowObject(ObjectOf(_preIconLineText.Get()), false);
    }
}

void UIMessageDisplay::OpenUI() {
    // Forgotten so that a button remembered from the message before is not selected again in this
    // one.
    _lastSelectedButtonObject.Reset();
    ShowObject(_container.Get(), true);
    OnMessageDisplayVisibleChanged.Invoke(true);
    _isMessageShown = true;
    // Marks the opening as done: from here IsOpeningPending is false and a scene load does not
    // open the message again.
    _checkAndDisplayRoutine = {};
}

void UIMessageDisplay::CloseUI() {
    _isMessageShown = false;
    _lastSelectedButtonObject.Reset();
    // Stored before the listeners are told, so a message requested by one of them, or by a
    // button's action after this, is held back by the full gap.
    _lastCloseMessageTime = engine::Time::UnscaledTime();
    ShowObject(_container.Get(), false);
    OnMessageDisplayVisibleChanged.Invoke(false);
}

void UIMessageDisplay::OnYesButtonClicked() {
    // The box is closed and the framework resumed before the action runs, so the action finds the
    // display ready for a new message.
    CloseUI();
    ResumeAdventureFramework();
    // Taken out before it runs, so that a message it asks for keeps its own actions.
    Action action = std::move(_onYesCallback);
    _onYesCallback = nullptr;
    if (action) {
        action();
    }
}

void UIMessageDisplay::OnNoButtonClicked() {
    CloseUI();
    ResumeAdventureFramework();
    if (Action action = _onNoCallback) {
        action();
    }
}

void UIMessageDisplay::CloseMessage() {
    // Without this a message still waiting out its gap would open after the close.
    StopRoutine(_checkAndDisplayRoutine);
    _checkAndDisplayRoutine = {};
    CloseUI();
    ResumeAdventureFramework();
    _onYesCallback = nullptr;
    _onNoCallback = nullptr;
}

void UIMessageDisplay::Update() {
    if (!_isMessageShown) {
        return;
    }
    // The box is also a menu: the back key closes the current menu by hiding it. A box hidden so is closed
    // as by CloseMessage, or the framework would stay paused behind nothing.
    if (engine::GameObject* container = _container.Get(); container != nullptr && !container->ActiveSelf()) {
        engine::Log::Info("UIMessageDisplay :- hidden from outside, closing the message");
        CloseMessage();
        return;
    }
    UpdateSelection();
}

// Returns the selection to the box when it is on nothing or on another object. The last selected
// button comes first, then No, then Yes. Right after opening nothing is remembered, so a message
// with both buttons starts on No unless one of them is already selected.
void UIMessageDisplay::UpdateSelection() {
    engine::EventSystem* events = engine::EventSystem::Current();
    if (events == nullptr) {
        return;
    }
    engine::GameObject* yes = ObjectOf(_yesButton.Get());
    engine::GameObject* no = ObjectOf(_noButton.Get());
    engine::GameObject* selected = events->CurrentSelectedGameObject();
    if (selected != nullptr && (selected == yes || selected == no)) {
        _lastSelectedButtonObject = selected;
        return;
    }
    engine::GameObject* remembered = _lastSelectedButtonObject.Get();
    engine::Log::Error(std::string("UIMessageDisplay :- Selecting ") +
                       (remembered != nullptr ? "Last Selected" : " Yes/No"));
    if (remembered != nullptr) {
        events->SetSelectedGameObject(remembered);
    } else if (no != nullptr && no->ActiveInHierarchy()) {
        events->SetSelectedGameObject(no);
    } else if (yes != nullptr && yes->ActiveInHierarchy()) {
        events->SetSelectedGameObject(yes);
    }
}
