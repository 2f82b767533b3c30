#pragma once

#include <functional>

#include "engine/ClassState.h"
#include "engine/EventList.h"
#include "engine/Ref.h"
#include "ui/MessageSystemMessageType.h"

class UIMessageDisplay;

// The one modal message box of the application: shows the message of a kind, with what its yes and no
// buttons do, closes it and tells whether one is shown. The display is made from the message data's
// template at the first message and kept for the run.
class MessageSystem {
public:
    using Action = std::function<void()>;

    // Either action may be empty. A kind without an entry in the message data is reported and shows
    // nothing.
    static void ShowMessage(MessageSystemMessageType type, Action onYes, Action onNo);
    // Closes the visible or pending message without running either action.
    static void CloseCurrentMessage();

    static bool IsMessageWindowShown() { return _isMessageWindowShown; }
    // The kind last asked for, also after it was closed.
    static MessageSystemMessageType GetCurrentMessageType() { return _lastMessageType; }

    // Raised with true when the box opens (also when a new message replaces a shown one) and false when
    // it closes.
    static inline engine::ClassState<engine::EventList<bool>> OnMessageSystemMessageDisplayChanged;

private:
    static UIMessageDisplay* CreateDisplay();
    static void OnMessageDisplayVisibleChanged(bool shown);

    static inline engine::ClassState<engine::Ref<UIMessageDisplay>> _messageDisplay;
    static inline engine::ClassState<MessageSystemMessageType> _lastMessageType{
        MessageSystemMessageType::None};
    static inline engine::ClassState<bool> _isMessageWindowShown;
};
