#pragma once

#include <cstdint>
#include <memory>

#include "adventure/Episode01.h"
#include "engine/AsyncOperation.h"
#include "engine/Component.h"
#include "engine/Routine.h"

namespace VTL_Episode01 {

// Preloads the next scene (named by a global text variable) additively in the background, runs a list
// once it has loaded, and lets it become active when the scene allows it.
class AsyncLoadingScene : public engine::Component {
public:
    // The progress at which a load with its activation held has finished loading.
    static constexpr float ASYNC_DISALLOW_SCENE_ACTIVATION_PROGRESS_LIMIT = 0.9f;

    std::int32_t NextSceneGlobalVariableID = 0;
    std::shared_ptr<engine::AsyncOperation> _operation;
    std::shared_ptr<Qv_Episode01::FrameworkActionListAsset> ActionListToCall;

    static void RegisterType();

    void StartAsyncLoading();
    void AllowLoading();

private:
    engine::Routine Preload();
};

}  // namespace VTL_Episode01
