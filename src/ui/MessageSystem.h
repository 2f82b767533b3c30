#pragma once

#include <functional>
#include <string>

#include "engine/ClassState.h"
#include "engine/EventList.h"
#include "ui/MessageSystemMessageType.h"

// The one modal message box: shows a message of a kind with what its yes and no buttons do, pauses
// the active episode's framework while it is shown, and closes it.
class MessageSystem {
public:
    using Action = std::function<void()>;

    // A message asked for while another is shown replaces it; the box holds one pause request however
    // many messages replace each other.
    static void ShowMessage(MessageSystemMessageType type, Action onYes, Action onNo);
    // Closes the box without running either action and resumes the framework.
    static void CloseCurrentMessage();

    static bool IsMessageWindowShown() { return _isMessageWindowShown; }
    // The kind last asked for, also after it was closed.
    static MessageSystemMessageType GetCurrentMessageType() { return _lastMessageType; }
    // Whether the shown message has that button (its label key is not empty).
    static bool IsYesButtonShown() { return _isMessageWindowShown && !_yesKey.empty(); }
    static bool IsNoButtonShown() { return _isMessageWindowShown && !_noKey.empty(); }
    // The localization keys of the shown message.
    static const std::string& TitleKey() { return _titleKey; }
    static const std::string& MessageKey() { return _messageKey; }
    static const std::string& YesKey() { return _yesKey; }
    static const std::string& NoKey() { return _noKey; }

    // The buttons: close the box, resume the framework, then run that button's action once. A hidden
    // button does nothing.
    static void OnYesButtonClicked();
    static void OnNoButtonClicked();

    // Raised with true when the box opens (also when a new message replaces a shown one) and false when
    // it closes.
    static inline engine::ClassState<engine::EventList<bool>> OnMessageSystemMessageDisplayChanged;

private:
    static void CloseUI();

    static inline engine::ClassState<MessageSystemMessageType> _lastMessageType{
        MessageSystemMessageType::None};
    static inline engine::ClassState<bool> _isMessageWindowShown;
    static inline engine::ClassState<bool> _holdsPauseRequest;
    static inline engine::ClassState<std::string> _titleKey;
    static inline engine::ClassState<std::string> _messageKey;
    static inline engine::ClassState<std::string> _yesKey;
    static inline engine::ClassState<std::string> _noKey;
    static inline engine::ClassState<Action> _onYesCallback;
    static inline engine::ClassState<Action> _onNoCallback;
};
