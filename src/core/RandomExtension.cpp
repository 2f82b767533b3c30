/*
 * Draws one float from the engine, using x and y as the bounds.
 */
#include "core/RandomExtension.h"

#include "engine/Random.h"

namespace VTL_Episode01 {

float RandomExtension::RandomValue(engine::Vector2 v) {
    return engine::Random::Range(v.x, v.y);
}

}  // namespace VTL_Episode01
