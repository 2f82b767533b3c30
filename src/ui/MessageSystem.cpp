#include "ui/MessageSystem.h"

#include "core/ApplicationManager.h"
#include "core/CompositeFormat.h"
#include "engine/Log.h"
#include "ui/MessageDataManager.h"

void MessageSystem::ShowMessage(MessageSystemMessageType type, Action onYes, Action onNo) {
    const std::string name = MessageSystemMessageTypeName(type);
    engine::Log::Error("MessageSystem :- Show Message " + name);
    _lastMessageType = type;
    const MessageDataManager* data = MessageDataManager::Instance();
    const MessageDataManager::TypeMessagePair* entry =
        data != nullptr ? data->GetMessageForMessageType(type) : nullptr;
    if (entry == nullptr) {
        engine::Log::Error(CompositeFormat::Of(
            "Couldn't find a message of type {0}, check if you added it to MessageDataManager!", name));
        return;
    }
    if (!_holdsPauseRequest) {
        engine::Log::Error("UIMessageDisplay :- Pause Qv Called");
        ApplicationManager::PauseAdventureFramework(true);
        _holdsPauseRequest = true;
    }
    _titleKey = entry->Title;
    _messageKey = entry->Message;
    _yesKey = entry->YesString;
    _noKey = entry->NoString;
    _onYesCallback = std::move(onYes);
    _onNoCallback = std::move(onNo);
    _isMessageWindowShown = true;
    OnMessageSystemMessageDisplayChanged.Invoke(true);
}

void MessageSystem::CloseUI() {
    const bool wasShown = _isMessageWindowShown;
    _isMessageWindowShown = false;
    if (wasShown) {
        OnMessageSystemMessageDisplayChanged.Invoke(false);
    }
    if (_holdsPauseRequest) {
        engine::Log::Error("UIMessageDisplay :- Resume Qv Called");
        _holdsPauseRequest = false;
        ApplicationManager::PauseAdventureFramework(false);
    }
}

void MessageSystem::CloseCurrentMessage() {
    CloseUI();
    _onYesCallback = nullptr;
    _onNoCallback = nullptr;
}

void MessageSystem::OnYesButtonClicked() {
    if (!IsYesButtonShown()) {
        return;
    }
    Action action = std::move(_onYesCallback.Held());
    _onYesCallback = nullptr;
    _onNoCallback = nullptr;
    CloseUI();
    if (action) {
        action();
    }
}

void MessageSystem::OnNoButtonClicked() {
    if (!IsNoButtonShown()) {
        return;
    }
    Action action = std::move(_onNoCallback.Held());
    _onYesCallback = nullptr;
    _onNoCallback = nullptr;
    CloseUI();
    if (action) {
        action();
    }
}
