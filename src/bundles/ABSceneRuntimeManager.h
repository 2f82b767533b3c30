#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/AsyncOperation.h"
#include "engine/Component.h"
#include "engine/SceneManager.h"

// Scene loads by name or number that open the scene's bundle first when the scene is not in the build list.
class ABSceneRuntimeManager : public engine::Component {
public:
    static ABSceneRuntimeManager* Instance();

    void LoadScene(const std::string& sceneName, engine::LoadSceneMode mode);
    void LoadScene(int sceneNumber, engine::LoadSceneMode mode);
    // Never empty: a load the engine refuses comes back as an operation that is done without having
    // reached full progress.
    std::shared_ptr<engine::AsyncOperation> LoadSceneAsync(const std::string& sceneName,
                                                           engine::LoadSceneMode mode);
    std::shared_ptr<engine::AsyncOperation> LoadSceneAsync(int sceneNumber, engine::LoadSceneMode mode);
    void ReloadActiveScene();
    std::int32_t GetCurrentSceneNumber();
    void UnloadScene(const std::string& sceneName);
    void UnloadScene(int sceneNumber);

    // True for the finished operation that stands for a refused load.
    static bool IsFailedOperation(const engine::AsyncOperation& operation);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void SetInstance(ABSceneRuntimeManager* manager);
    // Opens the scene's bundle when the scene is a bundle scene; false, with the error logged, when the
    // scene cannot be loaded from any bundle.
    bool PrepareBundleScene(const std::string& sceneName);
    static std::shared_ptr<engine::AsyncOperation> OrFailed(
        std::shared_ptr<engine::AsyncOperation> operation);
};
