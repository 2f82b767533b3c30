#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ClassState.h"
#include "engine/DataAsset.h"
#include "ui/MessageSystemMessageType.h"

// The message data asset: for each message kind its title, text and button labels, all localization
// keys. Loaded silently by its name on first use and kept.
class MessageDataManager : public engine::DataAsset {
public:
    static constexpr std::string_view ResourcePath = "MessageDataManager";

    struct TypeMessagePair {
        MessageSystemMessageType Type = MessageSystemMessageType::None;
        std::string Title;
        std::string Message;
        // An empty label key hides that button.
        std::string YesString;
        std::string NoString;
    };

    std::vector<TypeMessagePair> _typeMessagePair;

    static MessageDataManager* Instance();
    // The first entry of that kind, or nothing.
    const TypeMessagePair* GetMessageForMessageType(MessageSystemMessageType type) const;
    static void RegisterType();

private:
    static inline engine::ClassState<std::shared_ptr<MessageDataManager>> _instance;
};
