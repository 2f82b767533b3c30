#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/EventList.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "localization/LocalizationUITextAssign.h"
#include "ui/MessageDataManager.h"

// The message box on the display object: lays out one message from its localization keys, opens it no
// sooner than a least gap after the last close, pauses the active episode's framework while it is shown
// (one pause request however many messages replace each other), keeps one of its buttons selected and
// runs the button's action after closing.
class UIMessageDisplay : public engine::Component {
public:
    using Action = std::function<void()>;

    // The visible part, switched on and off.
    engine::Ref<engine::GameObject> _container;
    float _minTimeBetweenCloseAndDsplayMessage = 0.6f;
    engine::Ref<engine::Button> _yesButton;
    engine::Ref<engine::Button> _noButton;
    engine::Ref<LocalizationUITextAssign> _yesText;
    engine::Ref<LocalizationUITextAssign> _noText;
    engine::Ref<LocalizationUITextAssign> _titleText;
    engine::Ref<LocalizationUITextAssign> _messageText;
    // A line above the icon line, with its authored text.
    engine::Ref<LocalizationUITextAssign> _preIconLineText;
    engine::Ref<engine::GameObject> _iconComponentParent;
    engine::Ref<LocalizationUITextAssign> _preIconText;
    engine::Ref<LocalizationUITextAssign> _postIconText;
    engine::Ref<engine::Image> _iconImage;

    // Raised with true when a message opens (also one that replaces a shown one) and false on every close.
    engine::EventList<bool> OnMessageDisplayVisibleChanged;

    // Schedules the opening of a message; a pending opening is replaced.
    void DisplayMessage(const std::string& title, const std::string& message, Action onYesCallback,
                        Action onNoCallback, const std::string& yes, const std::string& no,
                        const MessageDataManager::TypeMessagePairTextWithIconData& textIconData);
    // Closes without running an action; a pending opening is cancelled.
    void CloseMessage();

    bool IsMessageShown() const { return _isMessageShown; }
    bool IsOpeningPending() const { return static_cast<bool>(_checkAndDisplayRoutine); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Message {
        std::string title;
        std::string message;
        Action onYes;
        Action onNo;
        std::string yes;
        std::string no;
        MessageDataManager::TypeMessagePairTextWithIconData textIcon;
    };

    engine::Routine CheckAndDisplayMessage();
    void SetState(Message& message);
    void OpenUI();
    void CloseUI();
    void OnYesButtonClicked();
    void OnNoButtonClicked();
    void InterruptAdventureFramework();
    void ResumeAdventureFramework();
    void UpdateSelection();
    void OnSceneLoaded();

    Action _onYesCallback;
    Action _onNoCallback;
    double _lastCloseMessageTime = 0.0;
    engine::RoutineHandle _checkAndDisplayRoutine;
    Message _pending;
    engine::Ref<engine::GameObject> _lastSelectedButtonObject;
    bool _isMessageShown = false;
    bool _holdsPauseRequest = false;
    engine::ListenerId _sceneLoadedListener = 0;
};
