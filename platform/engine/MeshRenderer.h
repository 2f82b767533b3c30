#pragma once

#include "engine/Renderer.h"

namespace engine {

// Draws its object's mesh in the world with its material.
class MeshRenderer : public Renderer {};

}  // namespace engine
