/*
 * Loads the message asset on demand and answers lookups in it by linear search. Instance registers
 * the asset's types before the load, so callers need no set-up of their own. Both searches return
 * the first match, so the order of authored entries decides between duplicates.
 */
#include "ui/MessageDataManager.h"

#include "core/ApplicationManager.h"
#include "engine/Resources.h"
#include "engine/TypeBuilder.h"

MessageDataManager* MessageDataManager::Instance() {
    if (_instance == nullptr) {
        // Comes before the load because the loader needs the described fields to fill the asset.
        RegisterType();
        // A failed load leaves the pointer null, so the next call tries again.
        _instance = engine::Resources::Load<MessageDataManager>(ResourcePath);
    }
    return _instance.get();
}

const MessageDataManager::TypeMessagePair* MessageDataManager::GetMessageForMessageType(
    MessageSystemMessageType type) const {
    for (const TypeMessagePair& pair : _typeMessagePair) {
        if (pair.Type == type) {
            // Points into the asset's own vector: the caller does not own it, and changing the
            // vector can invalidate it.
            return &pair;
        }
    }
    return nullptr;
}

std::string MessageDataManager::TypeMessagePairTextWithIconData::GetIcon() const {
    const ::TargetPlatform platform = ApplicationManager::Instance().CurrentTargetPlatform();
    for (const TypeMessagePairTextWithIconIconData& entry : IconsPerPlatform) {
        if (entry.TargetPlatform == platform) {
            return entry.Icon;
        }
    }
    // An empty name stands for no icon.
    return {};
}

void MessageDataManager::RegisterType() {
    // Outlives the run's instance, so a reload in a later run does not describe the types twice.
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    using engine::TypeRegistry;
    using IconData = TypeMessagePairTextWithIconIconData;
    // Described from the inside out: icon entries, the text line that holds them, the message that
    // holds the line, and last the asset.
    TypeRegistry::Struct<IconData>("MessageDataManager.TypeMessagePairTextWithIconIconData")
        .Field("TargetPlatform", &IconData::TargetPlatform)
        .Field("Icon", &IconData::Icon);
    using TextIcon = TypeMessagePairTextWithIconData;
    TypeRegistry::Struct<TextIcon>("MessageDataManager.TypeMessagePairTextWithIconData")
        .Field("UseTextWithIcon", &TextIcon::UseTextWithIcon)
        .Field("PreLineText", &TextIcon::PreLineText)
        .Field("PreText", &TextIcon::PreText)
        .Field("PostTexts", &TextIcon::PostTexts)
        .Field("IconsPerPlatform", &TextIcon::IconsPerPlatform);
    TypeRegistry::Struct<TypeMessagePair>("MessageDataManager.TypeMessagePair")
        .Field("Type", &TypeMessagePair::Type)
        .Field("Title", &TypeMessagePair::Title)
        .Field("Message", &TypeMessagePair::Message)
        .Field("YesString", &TypeMessagePair::YesString)
        .Field("NoString", &TypeMessagePair::NoString)
        .Field("TextIcon", &TypeMessagePair::TextIcon);
    TypeRegistry::Asset<MessageDataManager>("MessageDataManager")
        .Field("_uiMessageDisplayTemplate", &MessageDataManager::_uiMessageDisplayTemplate)
        .Field("_typeMessagePair", &MessageDataManager::_typeMessagePair);
}
