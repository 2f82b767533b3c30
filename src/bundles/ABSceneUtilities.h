#pragma once

#include <cstdint>

namespace engine {
class Scene;
}

// Scene numbers as the framework copies store them: the scene's number in the bundle scene table.
class ABSceneUtilities {
public:
    // The engine's build index, with an error, for a scene the table does not list.
    static std::int32_t ABbuildIndex(const engine::Scene& scene);
};
