/*
 * Joins the message data to one display object. ShowMessage reuses the display or creates it,
 * looks up the entry for the kind and hands over its texts with the two actions. The display
 * reports its visibility back through a listener, which updates the shown flag and passes the
 * change on to outside listeners.
 */
#include "ui/MessageSystem.h"

#include "core/CompositeFormat.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "ui/MessageDataManager.h"
#include "ui/UIMessageDisplay.h"

UIMessageDisplay* MessageSystem::CreateDisplay() {
    const MessageDataManager* data = MessageDataManager::Instance();
    const engine::Template* display = data != nullptr ? data->UIMessageDisplayTemplate() : nullptr;
    if (display == nullptr) {
        return nullptr;
    }
    engine::GameObject* object = display->Instantiate();
    if (object == nullptr) {
        return nullptr;
    }
    auto* created = object->GetComponent<UIMessageDisplay>();
    if (created == nullptr) {
        engine::Log::Error("MessageSystem :- the message display template holds no UIMessageDisplay");
        // The instance is of no use without the component, so it is destroyed rather than left in
        // the scene.
        engine::Object::Destroy(object);
        return nullptr;
    }
    // Lets the display survive scene loads, so that later messages can reuse it.
    engine::Object::KeepAcrossLoads(object);
    created->OnMessageDisplayVisibleChanged.AddListener(&MessageSystem::OnMessageDisplayVisibleChanged);
    return created;
}

void MessageSystem::OnMessageDisplayVisibleChanged(bool shown) {
    // Set before the event is raised, so a listener that asks IsMessageWindowShown gets the new
    // state.
    _isMessageWindowShown = shown;
    OnMessageSystemMessageDisplayChanged.Invoke(shown);
}

void MessageSystem::ShowMessage(MessageSystemMessageType type, Action onYes, Action onNo) {
    UIMessageDisplay* display = _messageDisplay.Get();
    if (display == nullptr) {
        // A display that is gone can no longer report its closing, so the flag is reset here.
        _isMessageWindowShown = false;
        display = CreateDisplay();
        // If creation failed this stays empty, and the next message tries again.
        _messageDisplay = display;
    }
    const std::string name = MessageSystemMessageTypeName(type);
    engine::Log::Error("MessageSystem :- Show Message " + name);
    // Recorded before the lookup, so a kind without an entry also counts as the last one asked
    // for.
    _lastMessageType = type;
    const MessageDataManager* data = MessageDataManager::Instance();
    const MessageDataManager::TypeMessagePair* entry =
        data != nullptr ? data->GetMessageForMessageType(type) : nullptr;
    if (entry == nullptr) {
        engine::Log::Error(CompositeFormat::Of(
            "Couldn't find a message of type {0}, check if you added it to MessageDataManager!", name));
        return;
    }
    if (display == nullptr) {
        return;
    }
    display->DisplayMessage(entry->Title, entry->Message, std::move(onYes), std::move(onNo), entry->YesString,
                            entry->NoString, entry->TextIcon);
}

void MessageSystem::CloseCurrentMessage() {
    // Without a live display there is nothing to close, and none is created for it.
    if (UIMessageDisplay* display = _messageDisplay.Get()) {
        display->CloseMessage();
    }
}
