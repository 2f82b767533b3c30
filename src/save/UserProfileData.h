#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A user profile of the platform: id, display name and the controllers paired with it.
class UserProfileData {
public:
    UserProfileData(int id, std::string name, std::optional<std::vector<std::uint64_t>> connectedControllers)
        : Id(id), Name(std::move(name)), ConnectedControllers(std::move(connectedControllers)) {}

    bool IsControllerConnected() const { return ConnectedControllers && !ConnectedControllers->empty(); }

    int Id;
    std::string Name;
    std::optional<std::vector<std::uint64_t>> ConnectedControllers;
};
