#pragma once

namespace engine {

// Registers the engine's own reflected types (game object operations, UI components); the
// runtime calls it, more calls do nothing.
void RegisterEngineTypes();

}  // namespace engine
