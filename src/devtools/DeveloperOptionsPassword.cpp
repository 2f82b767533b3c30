/*
 * Rebuilds the key sequence of the password asset from its text, and logs an error when no key
 * comes out of it.
 */
#include "devtools/DeveloperOptionsPassword.h"

#include <cctype>

#include "engine/Log.h"

void DeveloperOptionsPassword::ConvertStringPasswordToKeycodeList() {
    // Clearing first makes a repeated conversion replace the sequence instead of appending to it.
    PasswordKeyCodeList.clear();
    for (const char c : StringPasswordToKeycodeList) {
        const std::string name(1, static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
        if (const std::optional<engine::KeyCode> key = engine::KeyCodeFromName(name)) {
            PasswordKeyCodeList.push_back(*key);
        } else {
            engine::Log::Exception("DeveloperOptionsPassword :- '" + name + "' names no key");
        }
    }
    if (PasswordKeyCodeList.empty()) {
        engine::Log::Error("The password is empty! Please re-enter it.");
    }
}
