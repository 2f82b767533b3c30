#include "ui/MessageDataManager.h"

#include "engine/Resources.h"
#include "engine/TypeBuilder.h"

MessageDataManager* MessageDataManager::Instance() {
    if (_instance == nullptr) {
        RegisterType();
        _instance = engine::Resources::Load<MessageDataManager>(ResourcePath);
    }
    return _instance.get();
}

const MessageDataManager::TypeMessagePair* MessageDataManager::GetMessageForMessageType(
    MessageSystemMessageType type) const {
    for (const TypeMessagePair& pair : _typeMessagePair) {
        if (pair.Type == type) {
            return &pair;
        }
    }
    return nullptr;
}

void MessageDataManager::RegisterType() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    engine::TypeRegistry::Struct<TypeMessagePair>("MessageDataManager.TypeMessagePair")
        .Field("Type", &TypeMessagePair::Type)
        .Field("Title", &TypeMessagePair::Title)
        .Field("Message", &TypeMessagePair::Message)
        .Field("YesString", &TypeMessagePair::YesString)
        .Field("NoString", &TypeMessagePair::NoString);
    engine::TypeRegistry::Asset<MessageDataManager>("MessageDataManager")
        .Field("_typeMessagePair", &MessageDataManager::_typeMessagePair);
}
