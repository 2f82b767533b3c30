#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/TargetPlatform.h"
#include "engine/ClassState.h"
#include "engine/DataAsset.h"
#include "engine/Template.h"
#include "ui/MessageSystemMessageType.h"

// The message data asset: the message box's display template and, for each message kind, its title, text
// and button labels (all localization keys) and an optional line with a platform's button icon. Loaded
// silently by its name on first use and kept.
class MessageDataManager : public engine::DataAsset {
public:
    static constexpr std::string_view ResourcePath = "MessageDataManager";

    struct TypeMessagePairTextWithIconIconData {
        ::TargetPlatform TargetPlatform = ::TargetPlatform::Unknown;
        // A sprite by name.
        std::string Icon;
    };

    struct TypeMessagePairTextWithIconData {
        bool UseTextWithIcon = false;
        std::string PreLineText;
        std::string PreText;
        std::string PostTexts;
        std::vector<TypeMessagePairTextWithIconIconData> IconsPerPlatform;

        // The icon of the application's current target platform; none without an entry for it.
        std::string GetIcon() const;
    };

    struct TypeMessagePair {
        MessageSystemMessageType Type = MessageSystemMessageType::None;
        std::string Title;
        std::string Message;
        // An empty label key hides that button.
        std::string YesString;
        std::string NoString;
        TypeMessagePairTextWithIconData TextIcon;
    };

    std::shared_ptr<engine::Template> _uiMessageDisplayTemplate;
    std::vector<TypeMessagePair> _typeMessagePair;

    static MessageDataManager* Instance();
    // The display object's template; its root carries a UIMessageDisplay.
    const engine::Template* UIMessageDisplayTemplate() const { return _uiMessageDisplayTemplate.get(); }
    // The first entry of that kind, or nothing.
    const TypeMessagePair* GetMessageForMessageType(MessageSystemMessageType type) const;
    static void RegisterType();

private:
    static inline engine::ClassState<std::shared_ptr<MessageDataManager>> _instance;
};
