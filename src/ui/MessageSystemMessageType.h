#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/EnumRange.h"

// Kinds of the modal message box; each kind's texts are keys in the message data asset.
enum class MessageSystemMessageType : std::int32_t {
    None = 0,
    OutOfStorageSpaceError = 1,
    UknownSaveError = 2,
    ActiveAccountSignedOut = 3,
    ActiveAccountChangeRequest = 4,
    NotSignedIn = 5,
    ActiveAccountControllerSignedOut = 6,
    ActiveAccountControllerSignedOutWithOtherGamepadsActive = 7,
    ActiveAccountWaitForContextChange = 8,
    SaveConfirmationNotification = 9,
};
constexpr engine::EnumRange<MessageSystemMessageType> EnumRangeOf(MessageSystemMessageType) {
    return {MessageSystemMessageType::None, MessageSystemMessageType::SaveConfirmationNotification};
}

// The kind's name as log lines show it; a value outside the kinds shows as its number.
inline std::string MessageSystemMessageTypeName(MessageSystemMessageType type) {
    constexpr std::string_view names[] = {
        "None",
        "OutOfStorageSpaceError",
        "UknownSaveError",
        "ActiveAccountSignedOut",
        "ActiveAccountChangeRequest",
        "NotSignedIn",
        "ActiveAccountControllerSignedOut",
        "ActiveAccountControllerSignedOutWithOtherGamepadsActive",
        "ActiveAccountWaitForContextChange",
        "SaveConfirmationNotification",
    };
    const auto index = static_cast<std::int32_t>(type);
    return index >= 0 && index < 10 ? std::string(names[index]) : std::to_string(index);
}
