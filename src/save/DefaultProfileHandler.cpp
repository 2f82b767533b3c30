/*
 * Builds a fixed list of four users and answers sign-in and establishment requests at once with
 * user 0. Setup fills the list that the lookups read, and Unsetup empties it.
 */
#include "save/DefaultProfileHandler.h"

#include <charconv>

// Both change callbacks are dropped. Users are appended, so Unsetup has to come before another
// Setup.
void DefaultProfileHandler::Setup(std::function<void()>, std::function<void()>) {
    for (int id = 0; id < 4; ++id) {
        char digits[8];
        const auto end = std::to_chars(digits, digits + sizeof digits, id + 1).ptr;
        // Ids start at 0 and names at 1: id 0 is "User 1", id 3 is "User 4".
        _currentUsers.push_back(
            std::make_shared<UserProfileData>(id, "User " + std::string(digits, end), std::nullopt));
    }
}

void DefaultProfileHandler::Unsetup() {
    _currentUsers.clear();
}

std::vector<std::shared_ptr<UserProfileData>> DefaultProfileHandler::GatherUsers() {
    return _currentUsers;
}

bool DefaultProfileHandler::RequestSignIn(std::function<void(int)> onDone) {
    if (onDone) {
        onDone(0);
    }
    return true;
}

std::shared_ptr<UserProfileData> DefaultProfileHandler::GetUserById(int id) {
    for (const auto& user : _currentUsers) {
        if (user->Id == id) {
            return user;
        }
    }
    return nullptr;
}

void DefaultProfileHandler::RequestUserEstablishment(std::function<void(int)> onDone) {
    if (onDone) {
        onDone(0);
    }
}
