/*
 * Holds one player's saved state as a plain value that can be copied and compared whole. A scene
 * is stored as both a number and a name, and the copy methods replace the two together so they
 * stay in step.
 */
#pragma once

#include <cstdint>
#include <string>

namespace adventure {

// Saved record of one player character: where it is and what it carries.
template <class E>
struct FrameworkPlayerData {
    std::int32_t playerID = 0;
    std::int32_t currentScene = 0;
    std::int32_t previousScene = 0;
    std::string currentSceneName;
    std::string previousSceneName;
    float playerLocX = 0.0f;
    float playerLocY = 0.0f;
    float playerLocZ = 0.0f;
    std::string inventoryData;
    bool playerUpLock = false;

    // The conversion of transferred saves rebuilds records with this edition's
    // scene numbers and names.
    void CopyDataAndOverwriteSceneNumberAndName(const FrameworkPlayerData& source,
                                                std::int32_t newCurrentScene,
                                                const std::string& newCurrentSceneName) {
        *this = source;
        // Follows the whole-record copy, which would otherwise put the source's scene back. With
        // source scenes 4 (current) and 2 (previous) and a new scene 7, the result holds 7 and
        // still 2.
        currentScene = newCurrentScene;
        currentSceneName = newCurrentSceneName;
    }

    void CopyDataAndOverwriteSceneNumberAndName(const FrameworkPlayerData& source,
                                                std::int32_t newCurrentScene,
                                                const std::string& newCurrentSceneName,
                                                std::int32_t newPreviousScene,
                                                const std::string& newPreviousSceneName) {
        // Must run first, because it assigns every field, including the previous scene set below.
        CopyDataAndOverwriteSceneNumberAndName(source, newCurrentScene, newCurrentSceneName);
        previousScene = newPreviousScene;
        previousSceneName = newPreviousSceneName;
    }

    // Compares every field, so positions must match exactly, without tolerance.
    bool operator==(const FrameworkPlayerData&) const = default;
};

}  // namespace adventure
